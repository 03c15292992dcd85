// Numbered texts of the language resources, for both halves of the library.
#pragma once

// A text in a ring of three slots: it stays valid for the next two calls.
const char* Chat_LoadText(int id);
