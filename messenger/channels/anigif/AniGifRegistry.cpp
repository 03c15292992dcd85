// The program-wide registry of animated-image objects that other modules
// made through the main window's commands.
#include "AniGifWnd.h"

#include <algorithm>
#include <new>
#include <vector>

namespace {

std::vector<CAniGifWnd*> g_Objects;

std::vector<CAniGifWnd*>::iterator FindIn(HWND parent, HWND window, int controlId)
{
    if (!parent && !window && !controlId)
        return g_Objects.end();
    return std::find_if(g_Objects.begin(), g_Objects.end(), [&](CAniGifWnd* object) {
        return (!parent || object->GetParent() == parent) && (!window || object->GetWindow() == window) &&
               (!controlId || object->GetControlId() == controlId);
    });
}

}  // namespace

void AniGif_Register(CAniGifWnd* object)
{
    if (object && std::find(g_Objects.begin(), g_Objects.end(), object) == g_Objects.end())
        g_Objects.push_back(object);
}

CAniGifWnd* AniGif_Find(HWND parent, HWND window, int controlId)
{
    auto found = FindIn(parent, window, controlId);
    return found == g_Objects.end() ? nullptr : *found;
}

void AniGif_Destroy(HWND parent, HWND window, int controlId)
{
    auto found = FindIn(parent, window, controlId);
    if (found == g_Objects.end())
        return;
    CAniGifWnd* object = *found;
    g_Objects.erase(found);
    delete object;
}

void AniGif_DestroyAll(void)
{
    std::vector<CAniGifWnd*> objects;
    objects.swap(g_Objects);
    for (CAniGifWnd* object : objects)
        delete object;
}

HWND AniGif_CreateFromStruct(const AniGif_CreateStruct* record)
{
    if (!record || !record->Parent)
        return nullptr;
    if (CAniGifWnd* known = AniGif_Find(record->Parent, nullptr, record->ControlId)) {
        // Its window went with an earlier parent of the same handle: it is
        // made again rather than moved.
        if (known->GetWindow()) {
            known->Move(record->X, record->Y, record->Width, record->Height);
            return known->GetWindow();
        }
        AniGif_Destroy(record->Parent, nullptr, record->ControlId);
    }
    CAniGifWnd* object = new (std::nothrow) CAniGifWnd;
    if (!object)
        return nullptr;
    HWND window = object->Create(record->Parent, record->X, record->Y, record->Width, record->Height,
                                 record->ControlId, record->AutoSize);
    if (!window) {
        delete object;
        return nullptr;
    }
    AniGif_Register(object);
    return window;
}
