#include "AddedNotice.h"

#include "BuddyPresenceIds.h"

#include "Contact.h"
#include "ResString.h"
#include "SkinBranding.h"
#include "TextReplace.h"
#include "XecureLogin.h"
#include "rdflib.h"

namespace {

// As long as the sender's own text may be.
const size_t kNoticeLimit = 999;
const size_t kUrlLimit = 1023;

}  // namespace

std::string Msg_AddedNoticeText(const char* adder)
{
    if (Contact_IsInBuddyList(RDF_GetBuddyResource(adder, 0)))
        return Util_FillTwoTexts(Util_GetResString(IDS_NOTICE_ADDED_BY_BUDDY, 1), adder, adder, kNoticeLimit);
    if (Util_IsJapaneseInterface())
        return Util_FillTwoTexts(Util_GetResString(IDS_NOTICE_ADDED_FORMAT, 1), adder, "", kNoticeLimit);
    if (Config_IsTalvoEdition())
        return Util_FillTwoTexts(Util_GetResString(IDS_NOTICE_ADDED_PARTNER, 1), adder, "", kNoticeLimit);
    char download[kUrlLimit + 1] = "";
    Skin_GetDownloadUrl(download, sizeof download);
    return Util_FillTwoTexts(Util_GetResString(IDS_NOTICE_ADDED_FORMAT, 1), adder, download, kNoticeLimit);
}
