// The custom state of a buddy as its tooltip and label show it.
#include "CustomPresence.h"
#include "UserDefined.h"

#include "Contact.h"
#include "SkinColors.h"
#include "SkinGeometry.h"

const char* Presence_GetStateName(CContact* contact, std::string* out)
{
    out->clear();
    std::string state;
    if (contact)
        Presence_GetUserDefined(contact->GetResource(), "State", &state);
    if (!state.empty())
        *out = Presence_GetItemName("State", state.c_str());
    return out->c_str();
}

const char* Presence_GetContactStateText(CContact* contact, std::string* out)
{
    out->clear();
    if (!contact)
        return out->c_str();
    if (contact->IsOnline() && *Presence_GetStateName(contact, out))
        return out->c_str();
    char row[64] = "";
    Presence_GetStatusRowText(contact, row, sizeof row);
    *out = row;
    return out->c_str();
}

COLORREF Presence_GetTextColor(RDF_Resource resource, COLORREF fallback)
{
    std::string text;
    Presence_GetStateText(resource, &text);
    if (text.empty())
        return fallback;
    std::string color;
    Presence_GetStateColor(resource, &color);
    if (!color.empty())
        return static_cast<COLORREF>(Banner_ParseColorText(color.c_str(), fallback));
    return Skin_GetMemoColor(0x0D55BB);
}
