// The two composed titles the built-in layouts and the branding readers
// share. Each copies into (buffer, size), never more than fits, and returns
// the length copied.
#pragma once

#include <cstddef>

// The product title, " - " and text 376.
size_t Skin_GetLoginTitle(char* buffer, size_t size);
// config.ini [String] SearchTitle, else text 6190.
size_t Skin_GetSearchTitle(char* buffer, size_t size);
