#include "GifDecoder.h"

#include <algorithm>

namespace {

const uint32_t kOpaque = 0xFF000000u;

struct CClipRect {
    size_t Left, Top, Right, Bottom;
};

CClipRect Gif_ClipToScreen(const CGifFrame& frame, const CGifFile& file)
{
    CClipRect r;
    r.Left = std::min<size_t>(frame.Left, file.Width);
    r.Top = std::min<size_t>(frame.Top, file.Height);
    r.Right = std::min<size_t>(static_cast<size_t>(frame.Left) + frame.Width, file.Width);
    r.Bottom = std::min<size_t>(static_cast<size_t>(frame.Top) + frame.Height, file.Height);
    return r;
}

void Gif_DrawFrame(const CGifFrame& frame, const CClipRect& clip, size_t screenWidth,
                   std::vector<uint32_t>* canvas)
{
    if (clip.Left >= clip.Right)
        return;
    for (size_t y = clip.Top; y < clip.Bottom; ++y) {
        const uint8_t* src = frame.Indices.data() + (y - frame.Top) * frame.Width;
        uint32_t* dst = canvas->data() + y * screenWidth;
        for (size_t x = clip.Left; x < clip.Right; ++x) {
            uint8_t index = src[x - frame.Left];
            if (index != frame.Transparent)
                dst[x] = kOpaque | frame.Palette[index];
        }
    }
}

} // namespace

void Gif_ComposeFrames(const CGifFile& file, std::vector<uint32_t>* strip)
{
    const size_t screen = static_cast<size_t>(file.Width) * file.Height;
    strip->assign(screen * file.Frames.size(), 0);
    // Viewers start from, and restore to, a see-through screen rather than
    // the background index, as GIF89a practice settled.
    std::vector<uint32_t> canvas(screen, 0);
    std::vector<uint32_t> saved;
    for (size_t i = 0; i < file.Frames.size(); ++i) {
        const CGifFrame& frame = file.Frames[i];
        CClipRect clip = Gif_ClipToScreen(frame, file);
        if (frame.Disposal == GIF_DISPOSE_PREVIOUS)
            saved = canvas;
        Gif_DrawFrame(frame, clip, file.Width, &canvas);
        std::copy(canvas.begin(), canvas.end(), strip->begin() + static_cast<ptrdiff_t>(screen * i));
        if (frame.Disposal == GIF_DISPOSE_BACKGROUND) {
            for (size_t y = clip.Top; y < clip.Bottom; ++y)
                std::fill_n(canvas.begin() + static_cast<ptrdiff_t>(y * file.Width + clip.Left),
                            clip.Right - clip.Left, 0u);
        } else if (frame.Disposal == GIF_DISPOSE_PREVIOUS) {
            canvas.swap(saved);
        }
    }
}
