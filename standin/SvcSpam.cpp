// Spam reports: a logged-in user names the users whose messages were
// unwanted. The service keeps the report with the caller as its reporter
// and tells each reported user itself; no client writes that notice.
#include "Services.h"

#include "TextCodec.h"

#include <cstdio>

namespace {

// The notice's text, base64 of the code-page 949 "스팸 신고가 접수되었습니다."
const char kNoticeContent[] = "vbrG1CC9xbDtsKEgwaK89rXHvvq9wLTPtNku";

}  // namespace

void Svc_SpamReport(CStandinState* state, const CServiceRequest& request, CServiceReply* reply)
{
    std::map<std::string, std::string> lines = Text_ParseColonLines(request.Body);
    CSpamReport report;
    report.Reporter = request.User;
    report.Type = Text_Trim(lines["spamtype"]);
    report.Content = Text_Trim(lines["content"]);
    report.Reason = Text_Trim(lines["reason"]);
    for (const std::string& id : Text_SplitIds(Text_Trim(lines["from"]))) {
        const std::string qualified = state->Users.Qualify(id);
        if (!state->Users.Find(qualified)) {
            reply->Status = 404;
            return;
        }
        if (Text_EqualNoCase(qualified, request.User)) {
            reply->Status = 400;
            return;
        }
        report.Reported.push_back(qualified);
    }
    if (report.Reported.empty() || report.Reason.empty()) {
        reply->Status = 400;
        return;
    }
    const unsigned int now = state->Clock ? state->Clock() : 0;
    for (const std::string& id : report.Reported) {
        CUser* user = state->Users.Find(id);
        CResultItem notice;
        notice.Href = "00000000" + std::to_string(now);
        notice.Add("Fromid", "system").Add("Toid", id).Add("From", "system").Add("To", id.substr(0, id.find('@')));
        notice.Add("MsgType", "SYSTEMMESSAGE").Add("MStatus", "0").Add("Content", kNoticeContent).Add("Attach", "");
        user->OfflineQueue.push_back(notice);
    }
    state->SpamReports.push_back(report);
    reply->SetList({});
}
