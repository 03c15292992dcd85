// How an "added you as a buddy" notice reads in the receiver's lists: the
// receiver writes the text from its own resources, so the adder's words
// never reach the row or the preview.
#pragma once

#include <string>

// The notice text for the adder's id: text 167 (the adder twice) when the
// adder is already in the buddy list; else in the Japanese interface text
// 148 with the adder alone, in the partner edition text 147, elsewhere text
// 148 with the adder and the download address, the product name filled in.
std::string Msg_AddedNoticeText(const char* adder);
