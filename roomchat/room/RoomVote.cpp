// Votes to expel a member: asked by any member, counted by the host, ended
// by the last opinion or by the vote timer.
#include "ChatRoom.h"

#include "ChatLibrary.h"
#include "PPCPParser.h"
#include "RoomProtoIds.h"

#include <string>
#include <vector>

namespace {

const char* const ExpelKeys[4] = {"expelqpn", "expelnickname", "expelipaddress", "expelport"};

bool ReadExpelKeys(const CPPCPParser& parser, std::string values[4])
{
    for (int i = 0; i < 4; ++i) {
        char* value = nullptr;
        int length = 0;
        if (!parser.GetValue(ExpelKeys[i], &value, &length) || !value)
            return false;
        values[i].assign(value, static_cast<size_t>(length));
    }
    return true;
}

bool ReadText(const CPPCPParser& parser, const char* key, std::string* out)
{
    char* value = nullptr;
    int length = 0;
    if (!parser.GetValue(key, &value, &length) || !value)
        return false;
    out->assign(value, static_cast<size_t>(length));
    return true;
}

void AddExpelKeys(CPPCPParser* parser, const std::string values[4])
{
    for (int i = 0; i < 4; ++i)
        parser->AddValue(ExpelKeys[i], values[i].c_str(), 0);
}

}  // namespace

int CChatRoom::SendVoteRequest(int memberIndex, const char* reason)
{
    const CChatMember* member = GetMember(memberIndex);
    if (!member)
        return 0;
    if (IsServerHosted())
        return SendServer(SRM_VoteRequest(ServerValues(), member->UserId, member->Nick, reason ? reason : ""),
                          IDS_ROOM_SEND_VOTEREQ);
    CPPCPParser parser("votereq", nullptr, 0);
    AddOwnIdentity(&parser);
    std::string expel[4] = {member->UserId, member->Nick, member->Address, member->Port};
    AddExpelKeys(&parser, expel);
    parser.AddValue("reason", reason ? reason : "", 0);
    parser.AddValue("votemembers", GetMemberCount());
    return SendOrReport(&parser, -1, IDS_ROOM_SEND_VOTEREQ);
}

void CChatRoom::OnVoteRequest(const CPPCPParser& parser)
{
    std::string asker[4], expel[4], reason;
    int voters = 0;
    if (!ReadText(parser, "qpn", &asker[0]) || !ReadText(parser, "nickname", &asker[1]) ||
        !ReadText(parser, "ipaddress", &asker[2]) || !ReadText(parser, "port", &asker[3]) ||
        !ReadExpelKeys(parser, expel) || !ReadText(parser, "reason", &reason) ||
        !parser.GetValue("votemembers", &voters)) {
        Report(IDS_ROOM_BAD_VOTEREQ);
        return;
    }
    // One vote at a time: a request during a vote would reset its count.
    if (m_Voting)
        return;
    m_Voting = true;
    m_VoteFinished = false;
    m_VoteMembers = voters;
    m_Opinions = 0;
    m_YesVotes = 0;
    for (int i = 0; i < 4; ++i)
        m_VoteExpel[i] = expel[i];
    if (m_HostFlag)
        SetTimer(m_Window, ROOM_VOTE_TIMER, static_cast<UINT>(m_VoteTimeout), nullptr);

    bool asked = asker[0] == m_UserId && asker[1] == m_Nick && asker[2] == m_OwnAddress &&
                 asker[3] == m_OwnPort;
    bool target = expel[0] == m_UserId && expel[1] == m_Nick && expel[2] == m_OwnAddress &&
                  expel[3] == m_OwnPort;
    bool yes;
    if (asked)
        yes = true;
    else if (target)
        yes = false;
    else
        yes = m_View && m_View->AskVote(asker[1].c_str(), expel[1].c_str(), reason.c_str()) == 1;
    CPPCPParser opinion("voteopinion", nullptr, 0);
    AddExpelKeys(&opinion, expel);
    opinion.AddValue("votemembers", voters);
    opinion.AddValue("opinion", yes ? "yes" : "no", 0);
    SendOrReport(&opinion, -1, IDS_ROOM_SEND_OPINION);
}

void CChatRoom::OnVoteOpinion(const CPPCPParser& parser)
{
    if (!m_HostFlag)
        return;
    std::string expel[4], opinion;
    int voters = 0;
    if (!ReadExpelKeys(parser, expel) || !parser.GetValue("votemembers", &voters) ||
        !ReadText(parser, "opinion", &opinion)) {
        Report(IDS_ROOM_BAD_OPINION);
        return;
    }
    if (!m_Voting || m_VoteFinished)
        return;
    for (int i = 0; i < 4; ++i) {
        if (expel[i] != m_VoteExpel[i])
            return;
    }
    ++m_Opinions;
    if (opinion == "yes")
        ++m_YesVotes;
    if (m_Opinions >= m_VoteMembers)
        FinishVote();
}

// Members that have not answered by now count as "no".
void CChatRoom::OnVoteTimer()
{
    KillTimer(m_Window, ROOM_VOTE_TIMER);
    if (m_HostFlag && m_Voting && !m_VoteFinished)
        FinishVote();
}

void CChatRoom::FinishVote()
{
    KillTimer(m_Window, ROOM_VOTE_TIMER);
    m_VoteFinished = true;
    bool expel = m_VoteMembers > 0 && m_YesVotes * 2 > m_VoteMembers;
    CPPCPParser parser("voteresult", nullptr, 0);
    AddExpelKeys(&parser, m_VoteExpel);
    parser.AddValue("votemembers", m_VoteMembers);
    parser.AddValue("yescount", m_YesVotes);
    parser.AddValue("voteresult", expel ? "expel" : "remain", 0);
    SendOrReport(&parser, -1, IDS_ROOM_SEND_RESULT);
}

void CChatRoom::OnVoteResult(const CPPCPParser& parser)
{
    // A result outside a vote, or about another member than the vote's, is
    // nobody's answer.
    if (!m_Voting)
        return;
    std::string expel[4], result;
    int voters = 0, yes = 0;
    if (!ReadExpelKeys(parser, expel) || !parser.GetValue("votemembers", &voters) ||
        !parser.GetValue("yescount", &yes) || !ReadText(parser, "voteresult", &result)) {
        Report(IDS_ROOM_BAD_RESULT);
        return;
    }
    for (int i = 0; i < 4; ++i) {
        if (expel[i] != m_VoteExpel[i])
            return;
    }
    m_Voting = false;
    KillTimer(m_Window, ROOM_VOTE_TIMER);
    bool expelled = result == "expel";
    if (expel[0] == m_UserId && expel[1] == m_Nick && expel[2] == m_OwnAddress &&
        expel[3] == m_OwnPort) {
        if (expelled) {
            CPPCPParser exit("userexit", nullptr, 0);
            AddOwnIdentity(&exit);
            exit.AddValue("kind", "expel", 0);
            m_Closing = true;
            SendOrReport(&exit, -1, IDS_ROOM_SEND_EXPEL);
        }
        return;
    }
    if (m_View)
        m_View->ShowVoteResult(yes, voters - yes, expel[1].c_str(), expelled ? 1 : 0);
}
