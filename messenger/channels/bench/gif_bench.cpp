// Decoding speed of the GIF decoder: a 100-frame 320x240 animation, a
// 1024x768 picture, and the time a hostile stream of clear codes costs.
#include "GifBuilder.h"
#include "GifDecoder.h"

#include <chrono>
#include <cstdio>

namespace {

double Seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::vector<uint8_t> Picture(int width, int height, int phase)
{
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int dx = x - (phase * 3) % width, dy = y - height / 2;
            int inBall = dx * dx + dy * dy < 900;
            pixels[static_cast<size_t>(y) * width + x] =
                static_cast<uint8_t>(inBall ? 255 : ((x / 4 + y / 8 + phase) & 0x7F));
        }
    return pixels;
}

void Measure(const char* what, const std::vector<uint8_t>& gif, int rounds)
{
    CGifFile file;
    std::vector<uint32_t> strip;
    double decode = 0, compose = 0;
    size_t pixels = 0;
    for (int r = 0; r < rounds; ++r) {
        auto start = std::chrono::steady_clock::now();
        Gif_Result result = Gif_Decode(gif.data(), gif.size(), Gif_DefaultLimits(), &file);
        decode += Seconds(start);
        if (result != GIF_OK) {
            printf("%s: decode failed (%d)\n", what, result);
            return;
        }
        start = std::chrono::steady_clock::now();
        Gif_ComposeFrames(file, &strip);
        compose += Seconds(start);
        pixels = strip.size();
    }
    double mb = pixels * 4.0 * rounds / 1e6;
    printf("%s: %zu bytes, %zu frames, %.1f Mpixel\n", what, gif.size(), file.Frames.size(), pixels / 1e6);
    printf("  decode  %8.2f ms  %8.1f MB/s of 32-bit pixels\n", decode * 1000 / rounds, mb / decode);
    printf("  +compose %7.2f ms  %8.1f MB/s overall\n", (decode + compose) * 1000 / rounds,
           mb / (decode + compose));
}

} // namespace

int main()
{
    CGifBuilder animation;
    animation.Screen(320, 240, 8);
    for (int i = 0; i < 100; ++i)
        animation.Control(0x04, 5, 0).Image(0, 0, 320, 240, Picture(320, 240, i), 0, 8, true);
    Measure("100 frames 320x240", animation.Trailer().Data, 5);

    CGifBuilder still;
    still.Screen(1024, 768, 8).Image(0, 0, 1024, 768, Picture(1024, 768, 0), 0, 8, true);
    Measure("1 frame 1024x768", still.Trailer().Data, 10);

    // Nothing but clear codes, 3 bits each, up to the file-size cap.
    size_t cap = Gif_DefaultLimits().MaxFileSize;
    std::vector<uint8_t> clears;
    const uint8_t cycle[3] = {0x24, 0x49, 0x92}; // eight 3-bit codes of 4
    while (clears.size() + 3 < cap - cap / 200)
        clears.insert(clears.end(), cycle, cycle + 3);
    CGifBuilder hostile;
    hostile.Screen(64, 64, 2).Data.insert(hostile.Data.end(), {0x2C, 0, 0, 0, 0, 64, 0, 64, 0, 0, 2});
    hostile.SubBlocks(clears).Trailer();
    CGifFile file;
    auto start = std::chrono::steady_clock::now();
    Gif_Result r = Gif_Decode(hostile.Data.data(), hostile.Data.size(), Gif_DefaultLimits(), &file);
    printf("hostile: %zu bytes, %.1f million clear codes: result %d in %.1f ms\n", hostile.Data.size(),
           clears.size() * 8 / 3 / 1e6, r, Seconds(start) * 1000);
    return 0;
}
