// Small files the skin tests write: 24-bit BMP images.
#pragma once

#include <stdint.h>

#include <functional>
#include <string>

// A width x height 24-bit BMP whose pixel (x, y), y from the top, is
// colour(x, y) as 0x00BBGGRR.
void Test_WriteBmp(const std::string& path, int width, int height, const std::function<uint32_t(int, int)>& colour);
