#include "ScriptedMember.h"

#include "PPCPParser.h"

CScriptedMember::CScriptedMember(const char* host, u_short port)
{
    TestLoop_Start();
    m_Client.reset(new CPPClient(host, port, 0, Owner.Window(), TEST_CLIENT_MESSAGE,
                                 GetModuleHandleA(nullptr), 1, nullptr));
    Owner.OnNotice = [this](const TestNotice& notice) {
        if (notice.Code != PPN_LINE)
            return;
        std::vector<char> line(static_cast<size_t>(notice.Value) + 1);
        if (m_Client->ReadData(line.data(), line.size()) && line[0])
            Lines.push_back(line.data());
    };
}

bool CScriptedMember::WaitConnected()
{
    return TestLoop_PumpUntil([&] { return Owner.Has(PPN_CONNECTED); }, 5000);
}

bool CScriptedMember::Send(const std::string& line)
{
    std::string text = line + "\r\n";
    // Sent at once or queued: the test keeps the text alive until the end.
    static std::vector<std::unique_ptr<std::string>> kept;
    kept.emplace_back(new std::string(text));
    int result = m_Client->SendData(&(*kept.back())[0], kept.back()->size());
    return result == 0 || result == WSAEWOULDBLOCK;
}

bool CScriptedMember::Received(const std::string& text) const
{
    for (const std::string& line : Lines) {
        if (line.find(text) != std::string::npos)
            return true;
    }
    return false;
}

bool CScriptedMember::WaitFor(const std::string& text, DWORD ms)
{
    return TestLoop_PumpUntil([&] { return Received(text); }, ms);
}

bool CScriptedMember::Announce(const char* userId, const char* nick, const char* port)
{
    return Send(Ppcp("userenter", {{"qpn", userId}, {"nickname", nick}, {"ipaddress", "127.0.0.1"},
                                   {"port", port}, {"flag", "C"}, {"iptype", "0"}}));
}

std::string Ppcp(const char* command, std::initializer_list<std::pair<const char*, std::string>> items)
{
    CPPCPParser parser(command, nullptr, 0);
    for (const auto& item : items)
        parser.AddValue(item.first, item.second.c_str(), static_cast<int>(item.second.size()));
    char* text = nullptr;
    int length = 0;
    parser.GetURL(&text, &length, 0);
    std::string line(text, static_cast<size_t>(length));
    return line.substr(0, line.size() - 2);
}
