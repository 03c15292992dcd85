// The files of one offer as they stand on disk when it is sent: each must
// open for reading and hold at least one byte.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "OfferText.h"

enum OfferFileCheck {
    OFFER_FILE_OK,
    OFFER_FILE_UNREADABLE,
    OFFER_FILE_EMPTY,
};

// Opens the file for reading and takes its full path and 64-bit size.
OfferFileCheck FileXfer_CheckOfferFile(const std::string& path, COfferedFile* file);

struct COfferBuild {
    std::string MainPath;                  // the record's attachment
    std::string Attributes;                // the record's extra text
    std::vector<std::string> OfferedPaths; // what the recipient may fetch
};

// The offer of the listed files, the first being the main file. False with
// the failure text's number when the main file fails; true otherwise, and
// when another listed file fails the offer keeps the main file alone and
// *failure names why.
bool FileXfer_BuildOffer(const std::vector<std::string>& paths, const std::string& ownUrl,
                         const std::string& fontAttrs, COfferBuild* offer, UINT* failure);
