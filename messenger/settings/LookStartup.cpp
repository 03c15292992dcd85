#include "LookStartup.h"

#include "FrameDrawing.h"
#include "SkinBrandImages.h"
#include "SkinCallbacks.h"
#include "SkinColors.h"
#include "SkinImages.h"
#include "SkinLayout.h"

#include "CaptionBarLook.h"

namespace {

const COLORREF kDefaultCaptionColor = 0xBAAB30;

} // namespace

int Look_Initialize(void)
{
    // First, so that the dialog and frame skins read at start-up find
    // their GIF pictures too.
    Skin_InstallDrawingLink();
    Skin_Initialize();
    const COLORREF captionColor = Skin_GetCaptionBgColor(kDefaultCaptionColor);
    CaptionBar_SetFaceColor(captionColor);
    // Missing when the web library is not loaded yet; nothing else depends
    // on the answer.
    Skin_SetWebDlgFunc(Skin_SetDialog1Region, Look_PaintDialog1NonClient, Skin_SetDialog2Region,
                       Look_PaintDialog2NonClient, Skin_LoadBitmap, captionColor);
    return 1;
}
