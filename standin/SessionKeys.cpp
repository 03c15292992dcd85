#include "SessionKeys.h"

#include "TextCodec.h"
#include "TokenCodec.h"

namespace {

const size_t kTokenBytes = 16;

std::string CookieLine(const std::string& name, const std::string& value)
{
    return "Set-Cookie: " + name + "=" + value + "; path=/\r\n";
}

}  // namespace

void CSessionKeys::Setup(const std::string& secret, RANDOMPROC random)
{
    m_Secret = secret;
    m_Random = random;
    m_Tokens.clear();
}

std::string CSessionKeys::Seal(int purpose, const std::string& payload)
{
    unsigned char nonce[kTokenNonceSize];
    if (m_Random == nullptr || !m_Random(nonce, sizeof nonce))
        return std::string();
    return Token_Seal(m_Secret, purpose, nonce, payload);
}

std::string CSessionKeys::IssueSession(const CUser& user, const std::string& serverHost, unsigned int now)
{
    unsigned char bytes[kTokenBytes];
    if (m_Random == nullptr || !m_Random(bytes, sizeof bytes))
        return std::string();
    static const char kHex[] = "0123456789abcdef";
    std::string token;
    for (unsigned char b : bytes) {
        token += kHex[b >> 4];
        token += kHex[b & 15];
    }
    const std::string timeKey = Seal(kTokenTime, std::to_string(now));
    if (timeKey.empty())
        return std::string();
    const std::string text = CookieLine("TM_ID", Text_FormEncode(user.Id)) + CookieLine("TM_SESSION", timeKey)
        + CookieLine("TM_SERVER", serverHost) + CookieLine("TM_KELONAME", Text_FormEncode(user.NickName))
        + CookieLine("TM_REALNAME", Text_FormEncode(user.NickName)) + CookieLine("TM_TOKEN", token);
    const std::string sealed = Seal(kTokenSession, text);
    if (sealed.empty())
        return std::string();
    End(user.Id);
    m_Tokens[token] = user.Id;
    return sealed;
}

std::string CSessionKeys::SealRefusal()
{
    // 500 would say the service itself failed; the client tells the user to
    // check the id and password only for another code.
    return Seal(kTokenSession, "X-Login-Error: 401\r\n");
}

int CSessionKeys::Check(const std::string& cookie, unsigned int now, std::string* userId) const
{
    userId->clear();
    const std::map<std::string, std::string> items = Text_ParseCookie(cookie);
    const auto token = items.find("TM_TOKEN");
    const auto key = items.find("TM_SESSION");
    if (token == items.end() || key == items.end())
        return 0;
    const auto session = m_Tokens.find(token->second);
    unsigned int seconds = 0;
    if (session == m_Tokens.end() || !Token_ReadTimeKey(m_Secret, key->second.c_str(), &seconds))
        return 0;
    const unsigned long long earliest = now > kSessionKeyBefore ? now - kSessionKeyBefore : 0;
    if (seconds < earliest || seconds > static_cast<unsigned long long>(now) + kSessionKeyAfter)
        return 0;
    *userId = session->second;
    return 1;
}

void CSessionKeys::End(const std::string& userId)
{
    for (auto it = m_Tokens.begin(); it != m_Tokens.end();) {
        if (Text_EqualNoCase(it->second, userId))
            it = m_Tokens.erase(it);
        else
            ++it;
    }
}
