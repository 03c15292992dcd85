#include "Gateway.h"

#include <gtest/gtest.h>

namespace {

TEST(XecureGateway, AcceptsHostPortPortOnly)
{
    const struct {
        const wchar_t* text;
        bool valid;
    } cases[] = {
        {L"gw.example.com:443:7443", true},
        {L"127.0.0.1:1:65535", true},
        {L"", false},
        {L"gw.example.com", false},
        {L"gw.example.com:443", false},
        {L":443:7443", false},
        {L"gw.example.com::7443", false},
        {L"gw.example.com:443:", false},
        {L"gw.example.com:0:7443", false},
        {L"gw.example.com:443:65536", false},
        {L"gw.example.com:44x:7443", false},
        {L"gw example.com:443:7443", false},
        {L"gw.example.com:443:7443:1", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.valid, Xecure_IsGatewayText(c.text))
            << "gateway " << testing::PrintToString(std::wstring(c.text));
}

}  // namespace
