// What a member does with a received "wbmsg".
#include "BackgroundFile.h"
#include "BoardWire.h"

#include <cstdlib>

namespace {

const int MaxMove = 2 * WB_MAX_COORD;

bool Number(const CPPCPParser& message, const char* key, int low, int high, int* out)
{
    return SRM_Number(message, key, out) && *out >= low && *out <= high;
}

bool Color(const CPPCPParser& message, const char* key, uint32_t* out)
{
    int value = 0;
    if (!Number(message, key, 0, 0xFFFFFF, &value))
        return false;
    *out = static_cast<uint32_t>(value);
    return true;
}

int Work(const std::string& word)
{
    static const char* const Words[] = {"createpage", "setpage", "pageowner", "createobj",
                                        "transobj",   "editobj", "deleteobj", "wbimgdown"};
    for (int i = 0; i < 8; ++i) {
        if (word == Words[i])
            return i + 1;
    }
    return 0;
}

// The kind's keys and the points of "createobj" and "transobj".
bool ReadObject(const CPPCPParser& message, int verticalDpi, WbIncoming* in)
{
    WbObject& object = in->Object;
    int more = 0;
    std::string points;
    if (!Number(message, "wbobj", WB_PEN, WB_CURVE, &object.Kind) || !SRM_Text(message, "wbpoints", &points) ||
        !WBW_ParsePoints(points, &object.Points))
        return false;
    if (object.Kind == WB_PEN && !Number(message, "wbcontinue", 0, 1, &more))
        return false;
    in->More = more != 0;
    if (object.Kind == WB_TEXT) {
        int size = 0, style = 0;
        if (!SRM_Text(message, "wbtext", &object.Text) || !SRM_Text(message, "wbfname", &object.Font.Face) ||
            !Number(message, "wbfsize", 1, WB_MAX_FONT_POINTS, &size) || !Number(message, "wbstyle", 0, 15, &style) ||
            !Color(message, "wbcolor", &object.Color))
            return false;
        object.Font.Height = WBW_FontHeight(size, verticalDpi);
        object.Font.Weight = style & 1 ? 700 : 400;
        object.Font.Italic = (style & 2) != 0;
        object.Font.Underline = (style & 4) != 0;
        object.Font.StrikeOut = (style & 8) != 0;
    } else {
        if (!Number(message, "wbthick", 1, WB_MAX_THICK, &object.Thick) || !Color(message, "wbcolor", &object.Color))
            return false;
        if (object.Kind == WB_ELLIPSE || object.Kind == WB_RECT || object.Kind == WB_POLYGON) {
            if (!Color(message, "wbfillcolor", &object.Fill) || !Number(message, "wbstyle", 0, 2, &object.Style))
                return false;
        }
    }
    return WB_IsSound(object);
}

}  // namespace

bool WBW_Read(const CPPCPParser& message, const std::string& ownUserId, int verticalDpi, WbIncoming* in)
{
    *in = WbIncoming();
    std::string userId, work, idTo;
    if (!SRM_Text(message, "userid", &userId) || !SRM_Text(message, "wbwork", &work))
        return false;
    in->Work = Work(work);
    const bool addressed = SRM_Text(message, "idto", &idTo);
    if (addressed && idTo != ownUserId)
        return false;
    // Every member loads a background, its sender too; anything else of
    // one's own is already on the own board.
    if (in->Work != WBW_IMGDOWN && userId == ownUserId)
        return false;
    switch (in->Work) {
    case WBW_IMGDOWN: {
        int page = 0;
        if (!Number(message, "wbpage", 1, WB_MAX_PAGES, &page) || !SRM_Text(message, "url", &in->Url) ||
            !WBB_FileName(in->Url, &in->FileName))
            return false;
        in->Page = page - 1;
        return true;
    }
    case WBW_CREATEPAGE:
        SRM_Text(message, "wbtitle", &in->Title);
        in->Title = WB_CutTitle(in->Title);
        return true;
    case WBW_SETPAGE:
        if (!Number(message, "wbpage", 0, WB_MAX_PAGES - 1, &in->Page) || !SRM_Text(message, "wbtitle", &in->Title))
            return false;
        in->Title = in->Title.empty() ? " " : WB_CutTitle(in->Title);
        return true;
    case WBW_PAGEOWNER:
        return Number(message, "wbpage", 0, WB_MAX_PAGES - 1, &in->Page) &&
               SRM_Text(message, "pageowner", &in->Owner) && in->Owner.size() <= 64;
    case WBW_EDITOBJ:
        if (!Number(message, "wbpage", 1, WB_MAX_PAGES, &in->Page) ||
            !Number(message, "wbobj", WB_PEN, WB_CURVE, &in->Object.Kind) ||
            !Number(message, "wbobjid", 0, 0x7FFFFFFF, &in->Object.Id) ||
            !Number(message, "wbmovex", -MaxMove, MaxMove, &in->Dx) ||
            !Number(message, "wbmovey", -MaxMove, MaxMove, &in->Dy) ||
            !SRM_Text(message, "creatorid", &in->Object.Creator))
            return false;
        --in->Page;
        return true;
    case WBW_DELETEOBJ:
        if (!Number(message, "wbpage", 1, WB_MAX_PAGES, &in->Page) ||
            !Number(message, "wbobjid", 0, 0x7FFFFFFF, &in->Object.Id) ||
            !SRM_Text(message, "creatorid", &in->Object.Creator))
            return false;
        --in->Page;
        return true;
    case WBW_CREATEOBJ:
    case WBW_TRANSOBJ: {
        const int low = in->Work == WBW_CREATEOBJ ? 1 : 0;
        if (!Number(message, "wbpage", low, WB_MAX_PAGES - 1 + low, &in->Page) ||
            !Number(message, "wbobjid", 0, 0x7FFFFFFF, &in->Object.Id))
            return false;
        in->Page -= low;
        if (!SRM_Text(message, "creatorid", &in->Object.Creator))
            in->Object.Creator = userId;
        return ReadObject(message, verticalDpi, in);
    }
    default:
        return false;
    }
}

bool WBW_Apply(CBoardDocument* board, const WbIncoming& in, WbEffect* effect)
{
    *effect = WbEffect();
    effect->Page = in.Page;
    effect->Repaint = in.Page + 1 == board->CurrentPage();
    WbPage* page = board->Page(in.Page);
    switch (in.Work) {
    case WBW_CREATEPAGE: {
        effect->Repaint = false;
        if (!board->AddPage(in.Title, false))
            return false;
        effect->PagesAdded = 1;
        return true;
    }
    case WBW_SETPAGE:
        if (!page)
            return false;
        page->Title = in.Title;
        effect->Repaint = false;
        return true;
    case WBW_PAGEOWNER:
        if (!page)
            return false;
        page->Owner = in.Owner;
        effect->Repaint = false;
        return true;
    case WBW_IMGDOWN:
        if (!page)
            return false;
        page->BackState = 2;
        page->BackUrl = in.Url;
        effect->Repaint = false;
        effect->Download = true;
        return true;
    case WBW_EDITOBJ:
        return board->MoveObject(in.Page, board->FindObject(in.Page, in.Object.Id, in.Object.Creator, in.Object.Kind),
                                 in.Dx, in.Dy);
    case WBW_DELETEOBJ:
        return board->RemoveObject(in.Page, board->FindObject(in.Page, in.Object.Id, in.Object.Creator));
    case WBW_CREATEOBJ:
    case WBW_TRANSOBJ:
        return board->AddReceived(in.Page, in.Object, in.More) >= 0;
    default:
        return false;
    }
}
