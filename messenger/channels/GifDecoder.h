// GIF87a/GIF89a decoding into colour indices, and composition of the frames
// into full-screen pictures. Inputs come from peers and servers, so every
// size is bounded and every read checked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

enum Gif_Result {
    GIF_OK = 0,
    GIF_BAD_SIGNATURE,
    GIF_TRUNCATED,      // data ended inside a block, or without the trailer
    GIF_BAD_BLOCK,      // unknown block, or a malformed extension
    GIF_TOO_LARGE,      // a size or count over its limit
    GIF_BAD_CODE_SIZE,
    GIF_BAD_LZW
};

// Disposal values as the frame record keeps them: the control block's
// packed byte AND 0x1C.
enum {
    GIF_DISPOSE_NONE = 0,
    GIF_DISPOSE_KEEP = 4,
    GIF_DISPOSE_BACKGROUND = 8,
    GIF_DISPOSE_PREVIOUS = 12,
    GIF_NO_TRANSPARENCY = 0xFFFF
};

struct Gif_Limits {
    size_t MaxFileSize;
    uint32_t MaxSide;        // screen and frame width or height
    size_t MaxScreenPixels;  // also the bound of one frame's pixels
    size_t MaxFrames;
    size_t MaxStripPixels;   // screen pixels x frame count, and all frames' pixels together
};

// Limits fit for banners, icons and skin pictures.
Gif_Limits Gif_DefaultLimits();

struct CGifFrame {
    uint16_t Left = 0;
    uint16_t Top = 0;
    uint16_t Width = 0;
    uint16_t Height = 0;
    uint16_t Delay = 10;   // 1/100 s
    uint16_t Transparent = GIF_NO_TRANSPARENCY;
    uint16_t Disposal = GIF_DISPOSE_NONE;
    bool Interlaced = false;
    uint32_t Palette[256] = {}; // 0x00RRGGBB; entries past the file's table stay black
    std::vector<uint8_t> Indices; // Width x Height, top row first
};

struct CGifFile {
    uint16_t Width = 0;
    uint16_t Height = 0;
    bool HasGlobalTable = false;
    uint32_t BackgroundRgb = 0; // only with a global table
    std::vector<CGifFrame> Frames;
};

Gif_Result Gif_Decode(const uint8_t* data, size_t size, const Gif_Limits& limits, CGifFile* out);

// LZW data of one image (sub-blocks already joined) into out: strings past
// the end of out are cut off; a short stream leaves the rest untouched.
Gif_Result Gif_DecodeLzw(int minCodeSize, const uint8_t* data, size_t size, uint8_t* out,
                         size_t outSize);

// Every frame as the whole screen shows it, frame under frame, as 0xAARRGGBB
// with alpha 0 where nothing has been drawn; disposal as GIF89a defines it.
void Gif_ComposeFrames(const CGifFile& file, std::vector<uint32_t>* strip);
