#include "FileServedNotice.h"

#include "Base64.h"
#include "PeerRecords.h"
#include "PeerTexts.h"
#include "ResString.h"
#include "rdflib.h"

#include <stdio.h>
#include <time.h>

#include <string>

namespace {

const char kNoticeBase[] = "http://127.0.0.1:7979/Message";

std::string LocalTime()
{
    char text[32];
    time_t now = time(nullptr);
    struct tm local;
    localtime_s(&local, &now);
    strftime(text, sizeof(text), "%Y-%m-%d %H:%M", &local);
    return text;
}

void Deliver(const std::string& record)
{
    const std::string text = HttpSvr_WrapResultList(record);
    HttpSvr_HandToManager(RDF_MakeResource(kNoticeBase, text.c_str(), static_cast<ptrdiff_t>(text.size())));
}

}  // namespace

void HttpSvr_NotifyFileServed(const char* path, int senderNumber, int served)
{
    char text[2048];
    snprintf(text, sizeof(text), Util_GetResString(served ? IDS_FILE_SERVED_BYNUMBER : IDS_FILE_FAILED_BYNUMBER, 1),
             senderNumber / 10000, senderNumber % 10000, path ? path : "");
    CStringPool pool;
    char record[4096];
    snprintf(record, sizeof(record),
             "<child href=\"%08d%lld\" From=\"System0\" To=\"%08d\" NickName=\"%s\" Time=\"%s\" "
             "MsgType=\"SYSTEMMESSAGE\" MStatus=\"0\" IsPrivateIP=\"0\" Content=\"%s\" Attach=\"\" />",
             senderNumber, static_cast<long long>(time(nullptr)), senderNumber,
             pool.Escape(Util_GetResString(IDS_NOTICE_SENDER, 1)), LocalTime().c_str(), Base64_ToString(text).c_str());
    Deliver(record);
}

void HttpSvr_NotifyFileServedById(const char* path, const char* senderId, int served)
{
    // Two notices within one second must not land on one record.
    static unsigned s_Serial;
    char text[2048];
    snprintf(text, sizeof(text), Util_GetResString(served ? IDS_FILE_SERVED_BYID : IDS_FILE_FAILED_BYID, 1),
             senderId ? senderId : "", path ? path : "");
    CStringPool pool;
    char record[4096];
    snprintf(record, sizeof(record),
             "<child href=\"00000000%lld-%u\" From=\"System\" Toid=\"%s\" NickName=\"%s\" Time=\"%s\" "
             "MsgType=\"SYSTEMMESSAGE\" MStatus=\"0\" IsPrivateIP=\"0\" Content=\"%s\" Attach=\"\" />",
             static_cast<long long>(time(nullptr)), ++s_Serial, pool.Escape(senderId),
             pool.Escape(Util_GetResString(IDS_NOTICE_SENDER, 1)), LocalTime().c_str(), Base64_ToString(text).c_str());
    Deliver(record);
}
