// The texts of a file offer: sizes as people read them and the attributes
// that list the offered files. Pure computation.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// "%dB" below 1024 bytes, "%.1fKB" below 1048576, else "%.1fMB".
std::string FileXfer_SizeText(uint64_t size);

struct COfferedFile {
    std::string Path;  // full local path
    uint64_t Size = 0;
};

// The offer's extra attributes: the main file's size (`FileSize`), then,
// when files are listed, `MFCnt` and for each file its URL on the own peer
// server (own URL + "/File/" + base64 of the path) and size, then the font
// attributes. An empty list leaves the size and the font.
std::string FileXfer_OfferAttrs(uint64_t mainSize, const std::vector<COfferedFile>& files, const std::string& ownUrl,
                                const std::string& fontAttrs);

// The URL a buddy fetches the file from.
std::string FileXfer_OfferUrl(const std::string& ownUrl, const std::string& path);
