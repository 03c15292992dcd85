#include "StockAddress.h"

#include "UrlCoding.h"

namespace {

const size_t kBaseLimit = 199;
const size_t kCodeLimit = 19;

}  // namespace

std::string StockAddress_Build(const char* base, const char* code)
{
    if (!base || !*base || !code || !*code)
        return std::string();
    const std::string cutCode = std::string(code).substr(0, kCodeLimit);
    return std::string(base).substr(0, kBaseLimit) + "?Code=" + Util_UrlEncodeString(cutCode.c_str());
}
