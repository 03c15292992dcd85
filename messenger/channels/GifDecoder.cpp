#include "GifDecoder.h"

#include <cstring>

namespace {

const uint8_t kExtension = 0x21;
const uint8_t kImage = 0x2C;
const uint8_t kTrailer = 0x3B;
const uint8_t kGraphicControl = 0xF9;

class CGifReader {
public:
    CGifReader(const uint8_t* data, size_t size) : m_Data(data), m_Size(size) {}

    size_t Remaining() const { return m_Size - m_Pos; }

    bool Bytes(size_t count, const uint8_t** bytes)
    {
        if (count > Remaining())
            return false;
        *bytes = m_Data + m_Pos;
        m_Pos += count;
        return true;
    }

    // A sequence of length-prefixed sub-blocks up to its 0 terminator;
    // collected into out when out is given, else skipped.
    bool SubBlocks(std::vector<uint8_t>* out)
    {
        for (;;) {
            const uint8_t* length;
            const uint8_t* block;
            if (!Bytes(1, &length))
                return false;
            if (*length == 0)
                return true;
            if (!Bytes(*length, &block))
                return false;
            if (out != nullptr)
                out->insert(out->end(), block, block + *length);
        }
    }

private:
    const uint8_t* m_Data;
    size_t m_Size;
    size_t m_Pos = 0;
};

uint16_t Gif_ReadU16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

bool Gif_FitsLimits(uint32_t width, uint32_t height, const Gif_Limits& limits)
{
    return width <= limits.MaxSide && height <= limits.MaxSide &&
           static_cast<size_t>(width) * height <= limits.MaxScreenPixels;
}

// A colour table of 2^((packed & 7) + 1) entries, into a full 256-entry
// palette so that no index can read past it.
bool Gif_ReadColorTable(CGifReader* in, uint8_t packed, uint32_t palette[256])
{
    size_t entries = static_cast<size_t>(2) << (packed & 7);
    const uint8_t* rgb;
    if (!in->Bytes(entries * 3, &rgb))
        return false;
    for (size_t i = 0; i < entries; ++i)
        palette[i] = (static_cast<uint32_t>(rgb[3 * i]) << 16) | (rgb[3 * i + 1] << 8) | rgb[3 * i + 2];
    return true;
}

// Interlaced images send rows in four passes: every 8th from 0, every 8th
// from 4, every 4th from 2, every 2nd from 1.
void Gif_Deinterlace(const std::vector<uint8_t>& sent, uint16_t width, uint16_t height,
                     std::vector<uint8_t>* rows)
{
    static const int kStart[4] = {0, 4, 2, 1};
    static const int kStep[4] = {8, 8, 4, 2};
    size_t source = 0;
    for (int pass = 0; pass < 4; ++pass) {
        for (int row = kStart[pass]; row < height; row += kStep[pass], ++source)
            memcpy(rows->data() + static_cast<size_t>(row) * width, sent.data() + source * width, width);
    }
}

class CGifParser {
public:
    CGifParser(const uint8_t* data, size_t size, const Gif_Limits& limits, CGifFile* out)
        : m_In(data, size), m_Limits(limits), m_File(out)
    {
    }

    Gif_Result Parse()
    {
        const uint8_t* header;
        if (!m_In.Bytes(6, &header) ||
            (memcmp(header, "GIF87a", 6) != 0 && memcmp(header, "GIF89a", 6) != 0))
            return GIF_BAD_SIGNATURE;
        const uint8_t* screen;
        if (!m_In.Bytes(7, &screen))
            return GIF_TRUNCATED;
        m_File->Width = Gif_ReadU16(screen);
        m_File->Height = Gif_ReadU16(screen + 2);
        if (m_File->Width == 0 || m_File->Height == 0)
            return GIF_BAD_BLOCK;
        if (!Gif_FitsLimits(m_File->Width, m_File->Height, m_Limits))
            return GIF_TOO_LARGE;
        if (screen[4] & 0x80) {
            if (!Gif_ReadColorTable(&m_In, screen[4], m_GlobalPalette))
                return GIF_TRUNCATED;
            m_File->HasGlobalTable = true;
            m_File->BackgroundRgb = m_GlobalPalette[screen[5]];
        }
        for (;;) {
            const uint8_t* kind;
            if (!m_In.Bytes(1, &kind))
                return GIF_TRUNCATED;
            Gif_Result r;
            switch (*kind) {
            case kTrailer:
                return GIF_OK;
            case kExtension:
                r = ReadExtension();
                break;
            case kImage:
                r = ReadImage();
                break;
            default:
                return GIF_BAD_BLOCK;
            }
            if (r != GIF_OK)
                return r;
        }
    }

private:
    Gif_Result ReadExtension()
    {
        const uint8_t* label;
        if (!m_In.Bytes(1, &label))
            return GIF_TRUNCATED;
        if (*label != kGraphicControl)
            return m_In.SubBlocks(nullptr) ? GIF_OK : GIF_TRUNCATED;
        std::vector<uint8_t> control;
        if (!m_In.SubBlocks(&control))
            return GIF_TRUNCATED;
        if (control.size() != 4)
            return GIF_BAD_BLOCK;
        memcpy(m_Control, control.data(), 4);
        return GIF_OK;
    }

    Gif_Result ReadImage()
    {
        const uint8_t* d;
        if (!m_In.Bytes(9, &d))
            return GIF_TRUNCATED;
        if (m_File->Frames.size() >= m_Limits.MaxFrames ||
            static_cast<size_t>(m_File->Width) * m_File->Height * (m_File->Frames.size() + 1) >
                m_Limits.MaxStripPixels)
            return GIF_TOO_LARGE;
        m_File->Frames.emplace_back();
        CGifFrame& frame = m_File->Frames.back();
        frame.Left = Gif_ReadU16(d);
        frame.Top = Gif_ReadU16(d + 2);
        frame.Width = Gif_ReadU16(d + 4);
        frame.Height = Gif_ReadU16(d + 6);
        frame.Interlaced = (d[8] & 0x40) != 0;
        if (!Gif_FitsLimits(frame.Width, frame.Height, m_Limits))
            return GIF_TOO_LARGE;
        // Frames may be larger than the screen, so a few bytes of each could
        // otherwise claim the largest frame again and again.
        m_FramePixels += static_cast<size_t>(frame.Width) * frame.Height;
        if (m_FramePixels > m_Limits.MaxStripPixels)
            return GIF_TOO_LARGE;
        if (d[8] & 0x80) {
            if (!Gif_ReadColorTable(&m_In, d[8], frame.Palette))
                return GIF_TRUNCATED;
        } else {
            memcpy(frame.Palette, m_GlobalPalette, sizeof frame.Palette);
        }
        uint16_t delay = Gif_ReadU16(m_Control + 1);
        frame.Delay = delay != 0 ? delay : 10;
        if (m_Control[0] & 1)
            frame.Transparent = m_Control[3];
        frame.Disposal = m_Control[0] & 0x1C;
        // A control block belongs to the one image after it.
        memset(m_Control, 0, sizeof m_Control);

        const uint8_t* codeSize;
        std::vector<uint8_t> lzw;
        if (!m_In.Bytes(1, &codeSize) || !m_In.SubBlocks(&lzw))
            return GIF_TRUNCATED;
        size_t pixels = static_cast<size_t>(frame.Width) * frame.Height;
        frame.Indices.assign(pixels, 0);
        if (!frame.Interlaced)
            return Gif_DecodeLzw(*codeSize, lzw.data(), lzw.size(), frame.Indices.data(), pixels);
        std::vector<uint8_t> sent(pixels, 0);
        Gif_Result r = Gif_DecodeLzw(*codeSize, lzw.data(), lzw.size(), sent.data(), pixels);
        if (r == GIF_OK && pixels != 0)
            Gif_Deinterlace(sent, frame.Width, frame.Height, &frame.Indices);
        return r;
    }

    CGifReader m_In;
    const Gif_Limits& m_Limits;
    CGifFile* m_File;
    uint32_t m_GlobalPalette[256] = {};
    uint8_t m_Control[4] = {};
    size_t m_FramePixels = 0;
};

} // namespace

Gif_Limits Gif_DefaultLimits()
{
    Gif_Limits limits;
    limits.MaxFileSize = 8u << 20;
    limits.MaxSide = 4096;
    limits.MaxScreenPixels = 4u << 20;
    limits.MaxFrames = 1000;
    limits.MaxStripPixels = 16u << 20;
    return limits;
}

Gif_Result Gif_Decode(const uint8_t* data, size_t size, const Gif_Limits& limits, CGifFile* out)
{
    *out = CGifFile();
    if (size > limits.MaxFileSize)
        return GIF_TOO_LARGE;
    Gif_Result r = CGifParser(data, size, limits, out).Parse();
    if (r != GIF_OK)
        *out = CGifFile();
    return r;
}
