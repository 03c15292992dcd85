// What the download window decides from texts alone: whether an offered
// file's URL may be fetched, the name a peer chose made safe for the disk,
// and the progress texts. Pure computation.
#pragma once

#include <cstdint>
#include <string>

// Where a URL points: scheme, the part before the path, host, port (80
// when none is written) and the path with its query.
struct CUrlPlace {
    std::string Scheme;
    std::string Authority;
    std::string Host;
    int Port = 0;
    std::string Path;
};
// False when the URL has no "://", no host or a malformed port.
bool FileXfer_SplitUrl(const std::string& url, CUrlPlace* place);

// An offer is fetched only over http from the sender's own peer server
// (host and port of its known address) and only from a "/File/" path; a
// URL with credentials in it is never fetched.
bool FileXfer_IsOfferUrlAllowed(const std::string& url, const std::string& senderPeerUrl);

// The name a file arrives under: for an offer the last part of the decoded
// path after "/File/", else the last part of the URL's path; cleaned.
// "" when an offer's URL has no "/File/" path.
std::string FileXfer_DefaultName(const std::string& url, bool offer);

// The last path part with every character Windows refuses in a name
// (`: * ? " < > |`, control characters) replaced by '_', trailing dots and
// blanks dropped, and device names (CON, NUL, COM1, ...) prefixed by '_'.
std::string FileXfer_CleanName(const std::string& name);

// "%dKB of %dKB(%s: %dKB)" with the total known, else "%dKB (%s: %dKB)";
// the speed counts one second more than has passed. "" at 0 ms.
std::string FileXfer_ProgressText(uint64_t done, uint64_t total, uint64_t elapsedMs, const char* speedWord);
// "%02d:%02d:%02d" of the time left at the rate so far; "00:00:00" when
// nothing is known.
std::string FileXfer_RemainingText(uint64_t done, uint64_t total, uint64_t elapsedMs);
