#include "JapaneseText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using Converter = int (*)(const char*, char*, int);

// Indexed by source and target encoding number.
const Converter kConverters[4][4] = {
    {},
    {nullptr, Jis_JisToJis, Jis_JisToSjis, Jis_JisToEuc},
    {nullptr, Jis_SjisToJis, Jis_SjisToSjis, Jis_SjisToEuc},
    {nullptr, Jis_EucToJis, Jis_EucToSjis, Jis_EucToEuc},
};

const char* const kEncodingNames[4] = {"none", "ISO-2022-JP", "Shift_JIS", "EUC-JP"};

std::string Hex(const std::string& bytes)
{
    std::string text;
    char part[4];
    for (unsigned char byte : bytes) {
        snprintf(part, sizeof(part), "%02X ", byte);
        text += part;
    }
    return text;
}

const size_t kGuardBytes = 16;
const char kGuard = '\x5A';

// Runs a conversion into exactly the room Jis_ConvertedSize asks for, with
// guard bytes behind it that must stay untouched.
std::string RunInRoom(const std::string& source, int target, const std::function<void(char*)>& convert)
{
    const size_t room = Jis_ConvertedSize(source.size(), target);
    std::vector<char> output(room + kGuardBytes, kGuard);
    convert(output.data());
    for (size_t i = room; i < output.size(); ++i) {
        if (output[i] != kGuard) {
            ADD_FAILURE() << "wrote past the " << room << " bytes of room for " << Hex(source);
            break;
        }
    }
    const size_t length = strnlen(output.data(), room);
    EXPECT_LT(length, room) << "no terminator within the room for " << Hex(source);
    return std::string(output.data(), length);
}

std::string Convert(int from, int to, const std::string& source, int fold = 0)
{
    return RunInRoom(source, to, [&](char* output) { kConverters[from][to](source.c_str(), output, fold); });
}

std::string ConvertText(const std::string& source, int flags)
{
    return RunInRoom(source, flags, [&](char* output) { EXPECT_EQ(0, Jis_ConvertText(source.c_str(), output, flags)); });
}

struct Sentence {
    const char* text;         // what it says, for failure messages
    const char* forms[4];     // by encoding number
};

// Encoded forms made independently of this code.
const Sentence kSentences[] = {
    {"今日は良い天気ですね。明日も晴れるでしょう。",
     {nullptr,
      "\x1B\x24\x42\x3A\x23\x46\x7C\x24\x4F\x4E\x49\x24\x24\x45\x37\x35\x24\x24\x47\x24\x39\x24\x4D\x21\x23\x4C\x40\x46\x7C\x24\x62\x40\x32\x24\x6C\x24\x6B\x24\x47\x24\x37\x24\x67\x24\x26\x21\x23\x1B\x28\x42",
      "\x8D\xA1\x93\xFA\x82\xCD\x97\xC7\x82\xA2\x93\x56\x8B\x43\x82\xC5\x82\xB7\x82\xCB\x81\x42\x96\xBE\x93\xFA\x82\xE0\x90\xB0\x82\xEA\x82\xE9\x82\xC5\x82\xB5\x82\xE5\x82\xA4\x81\x42",
      "\xBA\xA3\xC6\xFC\xA4\xCF\xCE\xC9\xA4\xA4\xC5\xB7\xB5\xA4\xA4\xC7\xA4\xB9\xA4\xCD\xA1\xA3\xCC\xC0\xC6\xFC\xA4\xE2\xC0\xB2\xA4\xEC\xA4\xEB\xA4\xC7\xA4\xB7\xA4\xE7\xA4\xA6\xA1\xA3"}},
    {"Quillで「こんにちは」と送りました。Version 2.0",
     {nullptr,
      "\x51\x75\x69\x6C\x6C\x1B\x24\x42\x24\x47\x21\x56\x24\x33\x24\x73\x24\x4B\x24\x41\x24\x4F\x21\x57\x24\x48\x41\x77\x24\x6A\x24\x5E\x24\x37\x24\x3F\x21\x23\x1B\x28\x42\x56\x65\x72\x73\x69\x6F\x6E\x20\x32\x2E\x30",
      "\x51\x75\x69\x6C\x6C\x82\xC5\x81\x75\x82\xB1\x82\xF1\x82\xC9\x82\xBF\x82\xCD\x81\x76\x82\xC6\x91\x97\x82\xE8\x82\xDC\x82\xB5\x82\xBD\x81\x42\x56\x65\x72\x73\x69\x6F\x6E\x20\x32\x2E\x30",
      "\x51\x75\x69\x6C\x6C\xA4\xC7\xA1\xD6\xA4\xB3\xA4\xF3\xA4\xCB\xA4\xC1\xA4\xCF\xA1\xD7\xA4\xC8\xC1\xF7\xA4\xEA\xA4\xDE\xA4\xB7\xA4\xBF\xA1\xA3\x56\x65\x72\x73\x69\x6F\x6E\x20\x32\x2E\x30"}},
    {"メッセンジャーを起動します。ファイルを受け取りましたか？",
     {nullptr,
      "\x1B\x24\x42\x25\x61\x25\x43\x25\x3B\x25\x73\x25\x38\x25\x63\x21\x3C\x24\x72\x35\x2F\x46\x30\x24\x37\x24\x5E\x24\x39\x21\x23\x25\x55\x25\x21\x25\x24\x25\x6B\x24\x72\x3C\x75\x24\x31\x3C\x68\x24\x6A\x24\x5E\x24\x37\x24\x3F\x24\x2B\x21\x29\x1B\x28\x42",
      "\x83\x81\x83\x62\x83\x5A\x83\x93\x83\x57\x83\x83\x81\x5B\x82\xF0\x8B\x4E\x93\xAE\x82\xB5\x82\xDC\x82\xB7\x81\x42\x83\x74\x83\x40\x83\x43\x83\x8B\x82\xF0\x8E\xF3\x82\xAF\x8E\xE6\x82\xE8\x82\xDC\x82\xB5\x82\xBD\x82\xA9\x81\x48",
      "\xA5\xE1\xA5\xC3\xA5\xBB\xA5\xF3\xA5\xB8\xA5\xE3\xA1\xBC\xA4\xF2\xB5\xAF\xC6\xB0\xA4\xB7\xA4\xDE\xA4\xB9\xA1\xA3\xA5\xD5\xA5\xA1\xA5\xA4\xA5\xEB\xA4\xF2\xBC\xF5\xA4\xB1\xBC\xE8\xA4\xEA\xA4\xDE\xA4\xB7\xA4\xBF\xA4\xAB\xA1\xA9"}},
    {"東京都の会議は午後三時から、大阪支社は四時です。",
     {nullptr,
      "\x1B\x24\x42\x45\x6C\x35\x7E\x45\x54\x24\x4E\x32\x71\x35\x44\x24\x4F\x38\x61\x38\x65\x3B\x30\x3B\x7E\x24\x2B\x24\x69\x21\x22\x42\x67\x3A\x65\x3B\x59\x3C\x52\x24\x4F\x3B\x4D\x3B\x7E\x24\x47\x24\x39\x21\x23\x1B\x28\x42",
      "\x93\x8C\x8B\x9E\x93\x73\x82\xCC\x89\xEF\x8B\x63\x82\xCD\x8C\xDF\x8C\xE3\x8E\x4F\x8E\x9E\x82\xA9\x82\xE7\x81\x41\x91\xE5\x8D\xE3\x8E\x78\x8E\xD0\x82\xCD\x8E\x6C\x8E\x9E\x82\xC5\x82\xB7\x81\x42",
      "\xC5\xEC\xB5\xFE\xC5\xD4\xA4\xCE\xB2\xF1\xB5\xC4\xA4\xCF\xB8\xE1\xB8\xE5\xBB\xB0\xBB\xFE\xA4\xAB\xA4\xE9\xA1\xA2\xC2\xE7\xBA\xE5\xBB\xD9\xBC\xD2\xA4\xCF\xBB\xCD\xBB\xFE\xA4\xC7\xA4\xB9\xA1\xA3"}},
};

TEST(JapaneseText, DetectsSentencesInEachEncoding)
{
    for (const auto& sentence : kSentences) {
        for (int encoding = 1; encoding <= 3; ++encoding)
            EXPECT_EQ(encoding, Jis_DetectEncoding(sentence.forms[encoding]))
                << sentence.text << " in " << kEncodingNames[encoding];
    }
}

TEST(JapaneseText, ConvertsSentencesBetweenEveryPair)
{
    for (const auto& sentence : kSentences) {
        for (int from = 1; from <= 3; ++from) {
            for (int to = 1; to <= 3; ++to) {
                const std::string out = Convert(from, to, sentence.forms[from]);
                EXPECT_EQ(sentence.forms[to], out) << sentence.text << ": " << kEncodingNames[from] << " to "
                                                   << kEncodingNames[to] << ", got " << Hex(out);
            }
        }
    }
}

TEST(JapaneseText, ConvertTextDetectsTheSource)
{
    for (const auto& sentence : kSentences) {
        for (int from = 1; from <= 3; ++from) {
            for (int to = 1; to <= 3; ++to) {
                const std::string out = ConvertText(sentence.forms[from], to);
                EXPECT_EQ(sentence.forms[to], out)
                    << sentence.text << ": " << kEncodingNames[from] << " to " << kEncodingNames[to];
            }
        }
    }
}

TEST(JapaneseText, TargetZeroLeavesOutputUntouched)
{
    for (int flags : {0, static_cast<int>(kJisFold)}) {
        char output[8] = "keep";
        EXPECT_EQ(flags, Jis_ConvertText(kSentences[0].forms[kJisShiftJis], output, flags)) << "flags " << flags;
        EXPECT_STREQ("keep", output) << "flags " << flags;
    }
}

// Every half-width katakana (JIS X 0201 0x21 to 0x5F) in order; no pair in
// this run combines, as ﾝ takes no mark.
const char kAllHalfSjis[] =
    "\xA1\xA2\xA3\xA4\xA5\xA6\xA7\xA8\xA9\xAA\xAB\xAC\xAD\xAE\xAF\xB0\xB1\xB2\xB3\xB4\xB5\xB6\xB7\xB8\xB9\xBA\xBB"
    "\xBC\xBD\xBE\xBF\xC0\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF\xD0\xD1\xD2\xD3\xD4\xD5\xD6"
    "\xD7\xD8\xD9\xDA\xDB\xDC\xDD\xDE\xDF";
const char kAllHalfEuc[] =
    "\x8E\xA1\x8E\xA2\x8E\xA3\x8E\xA4\x8E\xA5\x8E\xA6\x8E\xA7\x8E\xA8\x8E\xA9\x8E\xAA\x8E\xAB\x8E\xAC\x8E\xAD\x8E"
    "\xAE\x8E\xAF\x8E\xB0\x8E\xB1\x8E\xB2\x8E\xB3\x8E\xB4\x8E\xB5\x8E\xB6\x8E\xB7\x8E\xB8\x8E\xB9\x8E\xBA\x8E\xBB"
    "\x8E\xBC\x8E\xBD\x8E\xBE\x8E\xBF\x8E\xC0\x8E\xC1\x8E\xC2\x8E\xC3\x8E\xC4\x8E\xC5\x8E\xC6\x8E\xC7\x8E\xC8\x8E"
    "\xC9\x8E\xCA\x8E\xCB\x8E\xCC\x8E\xCD\x8E\xCE\x8E\xCF\x8E\xD0\x8E\xD1\x8E\xD2\x8E\xD3\x8E\xD4\x8E\xD5\x8E\xD6"
    "\x8E\xD7\x8E\xD8\x8E\xD9\x8E\xDA\x8E\xDB\x8E\xDC\x8E\xDD\x8E\xDE\x8E\xDF";
const char kAllHalfIso[] =
    "\x1B\x28\x49\x21\x22\x23\x24\x25\x26\x27\x28\x29\x2A\x2B\x2C\x2D\x2E\x2F\x30\x31\x32\x33\x34\x35\x36\x37\x38"
    "\x39\x3A\x3B\x3C\x3D\x3E\x3F\x40\x41\x42\x43\x44\x45\x46\x47\x48\x49\x4A\x4B\x4C\x4D\x4E\x4F\x50\x51\x52\x53"
    "\x54\x55\x56\x57\x58\x59\x5A\x5B\x5C\x5D\x5E\x5F\x1B\x28\x42";
// 。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン゛゜
const char kAllFullSjis[] =
    "\x81\x42\x81\x75\x81\x76\x81\x41\x81\x45\x83\x92\x83\x40\x83\x42\x83\x44\x83\x46\x83\x48\x83\x83\x83\x85\x83"
    "\x87\x83\x62\x81\x5B\x83\x41\x83\x43\x83\x45\x83\x47\x83\x49\x83\x4A\x83\x4C\x83\x4E\x83\x50\x83\x52\x83\x54"
    "\x83\x56\x83\x58\x83\x5A\x83\x5C\x83\x5E\x83\x60\x83\x63\x83\x65\x83\x67\x83\x69\x83\x6A\x83\x6B\x83\x6C\x83"
    "\x6D\x83\x6E\x83\x71\x83\x74\x83\x77\x83\x7A\x83\x7D\x83\x7E\x83\x80\x83\x81\x83\x82\x83\x84\x83\x86\x83\x88"
    "\x83\x89\x83\x8A\x83\x8B\x83\x8C\x83\x8D\x83\x8F\x83\x93\x81\x4A\x81\x4B";
const char kAllFullEuc[] =
    "\xA1\xA3\xA1\xD6\xA1\xD7\xA1\xA2\xA1\xA6\xA5\xF2\xA5\xA1\xA5\xA3\xA5\xA5\xA5\xA7\xA5\xA9\xA5\xE3\xA5\xE5\xA5"
    "\xE7\xA5\xC3\xA1\xBC\xA5\xA2\xA5\xA4\xA5\xA6\xA5\xA8\xA5\xAA\xA5\xAB\xA5\xAD\xA5\xAF\xA5\xB1\xA5\xB3\xA5\xB5"
    "\xA5\xB7\xA5\xB9\xA5\xBB\xA5\xBD\xA5\xBF\xA5\xC1\xA5\xC4\xA5\xC6\xA5\xC8\xA5\xCA\xA5\xCB\xA5\xCC\xA5\xCD\xA5"
    "\xCE\xA5\xCF\xA5\xD2\xA5\xD5\xA5\xD8\xA5\xDB\xA5\xDE\xA5\xDF\xA5\xE0\xA5\xE1\xA5\xE2\xA5\xE4\xA5\xE6\xA5\xE8"
    "\xA5\xE9\xA5\xEA\xA5\xEB\xA5\xEC\xA5\xED\xA5\xEF\xA5\xF3\xA1\xAB\xA1\xAC";
const char kAllFullIso[] =
    "\x1B\x24\x42\x21\x23\x21\x56\x21\x57\x21\x22\x21\x26\x25\x72\x25\x21\x25\x23\x25\x25\x25\x27\x25\x29\x25\x63"
    "\x25\x65\x25\x67\x25\x43\x21\x3C\x25\x22\x25\x24\x25\x26\x25\x28\x25\x2A\x25\x2B\x25\x2D\x25\x2F\x25\x31\x25"
    "\x33\x25\x35\x25\x37\x25\x39\x25\x3B\x25\x3D\x25\x3F\x25\x41\x25\x44\x25\x46\x25\x48\x25\x4A\x25\x4B\x25\x4C"
    "\x25\x4D\x25\x4E\x25\x4F\x25\x52\x25\x55\x25\x58\x25\x5B\x25\x5E\x25\x5F\x25\x60\x25\x61\x25\x62\x25\x64\x25"
    "\x66\x25\x68\x25\x69\x25\x6A\x25\x6B\x25\x6C\x25\x6D\x25\x6F\x25\x73\x21\x2B\x21\x2C\x1B\x28\x42";

TEST(JapaneseText, WidensEveryHalfWidthKatakana)
{
    const char* const half[4] = {nullptr, kAllHalfIso, kAllHalfSjis, kAllHalfEuc};
    const char* const full[4] = {nullptr, kAllFullIso, kAllFullSjis, kAllFullEuc};
    for (int from = 1; from <= 3; ++from) {
        for (int to = 1; to <= 3; ++to) {
            const std::string out = Convert(from, to, half[from]);
            EXPECT_EQ(full[to], out) << kEncodingNames[from] << " to " << kEncodingNames[to] << ", got " << Hex(out);
        }
    }
    EXPECT_EQ(kJisShiftJis, Jis_DetectEncoding(kAllHalfSjis));
    EXPECT_EQ(kJisEucJp, Jis_DetectEncoding(kAllHalfEuc));
}

TEST(JapaneseText, JoinsKatakanaWithTheirMarks)
{
    const struct {
        const char* name;
        int from;
        const char* source;
        const char* sjis;
    } cases[] = {
        // ガギグゲゴ パピプペポ ヴア゛ン゛
        {"voiced and semi-voiced, Shift_JIS", kJisShiftJis,
         "\xB6\xDE\xB7\xDE\xB8\xDE\xB9\xDE\xBA\xDE\x20\xCA\xDF\xCB\xDF\xCC\xDF\xCD\xDF\xCE\xDF\x20\xB3\xDE\xB1\xDE\xDD\xDE",
         "\x83\x4B\x83\x4D\x83\x4F\x83\x51\x83\x53\x20\x83\x70\x83\x73\x83\x76\x83\x79\x83\x7C\x20\x83\x94\x83\x41\x81"
         "\x4A\x83\x93\x81\x4A"},
        {"voiced and semi-voiced, EUC-JP", kJisEucJp,
         "\x8E\xB6\x8E\xDE\x8E\xB7\x8E\xDE\x8E\xB8\x8E\xDE\x8E\xB9\x8E\xDE\x8E\xBA\x8E\xDE\x20\x8E\xCA\x8E\xDF\x8E\xCB"
         "\x8E\xDF\x8E\xCC\x8E\xDF\x8E\xCD\x8E\xDF\x8E\xCE\x8E\xDF\x20\x8E\xB3\x8E\xDE\x8E\xB1\x8E\xDE\x8E\xDD\x8E\xDE",
         "\x83\x4B\x83\x4D\x83\x4F\x83\x51\x83\x53\x20\x83\x70\x83\x73\x83\x76\x83\x79\x83\x7C\x20\x83\x94\x83\x41\x81"
         "\x4A\x83\x93\x81\x4A"},
        // In the katakana mode a space is a katakana code too: 　
        {"voiced, ISO-2022-JP katakana mode", kJisIso2022, "\x1B(I\x36\x5E\x20\x4A\x5F\x31\x5E\x1B(B",
         "\x83\x4B\x81\x40\x83\x70\x83\x41\x81\x4A"},
        // ハ゜ゼ: a semi-voiced mark after サ行 does not join; ゼ joins.
        {"mark that does not join", kJisShiftJis, "\xCA\xDF\xBE\xDF\xBE\xDE", "\x83\x70\x83\x5A\x81\x4B\x83\x5B"},
        {"circumflex after katakana", kJisShiftJis, "\xB6^", "\x83\x4A^"},
        {"mark alone at the start", kJisShiftJis, "\xDE\xDF", "\x81\x4A\x81\x4B"},
        {"katakana at the very end", kJisEucJp, "a\x8E\xB6", "a\x83\x4A"},
    };
    for (const auto& c : cases) {
        const std::string out = Convert(c.from, kJisShiftJis, c.source);
        EXPECT_EQ(c.sjis, out) << c.name << ": got " << Hex(out);
    }
}

// What a damaged ISO-2022-JP text turns into when read for Shift_JIS.
TEST(JapaneseText, ReadsBrokenIso2022Safely)
{
    const struct {
        const char* name;
        const char* source;
        int detected;
        const char* sjis;
    } cases[] = {
        // 日本 and a cut-off escape: the stray bytes stay as they are.
        {"truncated ESC $ at the end", "\x1B$B\x46\x7C\x4B\x5C\x1B$", 1, "\x93\xFA\x96\x7B\x1B$"},
        {"lone ESC at the end", "\x1B$B\x46\x7C\x1B", 1, "\x93\xFA\x1B"},
        {"ESC ( at the end", "abc\x1B$B\x46\x7C\x1B(", 1, "abc\x93\xFA\x1B("},
        {"odd byte at the end of two-byte mode", "\x1B$B\x46\x7C\x4B", 1, "\x93\xFA\x4B"},
        // Unknown sequences are copied whole, whatever the mode.
        // ESC ( J is no escape here: "ab" stays a two-byte code.
        {"ESC ( J does not leave two-byte mode", "\x1B$B\x46\x7C\x1B(Jab", 1, "\x93\xFA\x1B(J\xE1\x82"},
        {"ESC $ ( D", "x\x1B$(D\x1B$B\x46\x7C", 1, "x\x1B$(D\x93\xFA"},
        {"ESC ( J alone is no ISO-2022-JP", "\x1B(Jabc", 3, "\x1B(Jabc"},
        {"line break inside two-byte mode", "\x1B$B\x46\x7C\r\n\x4B\x5C\x1B(B", 1, "\x93\xFA\r\n\x96\x7B"},
        {"8-bit bytes inside two-byte mode", "\x1B$B\xC6\xFC\x46\x7C", 1, "\xC6\xFC\x93\xFA"},
        {"control and high bytes in katakana mode", "\x1B(I\x31\x0A\x7F\x60\x1B(B", 1, "\x83\x41\x0A\x7F\x60"},
        {"katakana mode with the high bit", "\x1B(I\xB1\xB6\x1B(B", 1, "\x83\x41\x83\x4A"},
        {"escapes only", "\x1B$B\x1B(I\x1B(B", 1, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.detected, Jis_DetectEncoding(c.source)) << c.name;
        const std::string out = Convert(kJisIso2022, kJisShiftJis, c.source);
        EXPECT_EQ(c.sjis, out) << c.name << ": got " << Hex(out);
    }
}

TEST(JapaneseText, WritesIso2022ModeChanges)
{
    const struct {
        const char* name;
        int from;
        const char* source;
        const char* iso;
    } cases[] = {
        {"plain ASCII writes no escape", kJisShiftJis, "Hello, world", "Hello, world"},
        {"ends in two-byte mode", kJisIso2022, "\x1B$B\x46\x7C\x4B\x5C", "\x1B$B\x46\x7C\x4B\x5C\x1B(B"},
        {"ESC $ @ is read, ESC $ B written", kJisIso2022, "\x1B$@\x46\x7C\x1B(Bx", "\x1B$B\x46\x7C\x1B(Bx"},
        {"katakana mode becomes two-byte mode", kJisIso2022, "a\x1B(I\x31\x1B(Bb", "a\x1B$B\x25\x22\x1B(Bb"},
        {"ASCII between characters", kJisEucJp, "\xC6\xFC" "1\xCB\xDC", "\x1B$B\x46\x7C\x1B(B1\x1B$B\x4B\x5C\x1B(B"},
    };
    for (const auto& c : cases) {
        const std::string out = Convert(c.from, kJisIso2022, c.source);
        EXPECT_EQ(c.iso, out) << c.name << ": got " << Hex(out);
    }
}

TEST(JapaneseText, FoldsFullWidthAscii)
{
    const struct {
        const char* name;
        const char* euc;
        const char* folded;
    } cases[] = {
        // ＡＢＣａｂｃ０１２９ＸＹＺｘｙｚ
        {"letters and digits", "\xA3\xC1\xA3\xC2\xA3\xC3\xA3\xE1\xA3\xE2\xA3\xE3\xA3\xB0\xA3\xB1\xA3\xB2\xA3\xB9\xA3\xD8"
                               "\xA3\xD9\xA3\xDA\xA3\xF8\xA3\xF9\xA3\xFA",
         "ABCabc0129XYZxyz"},
        // 　，．：；？！＾＿／～｜｀＇＂（）［］｛｝＋－＝＜＞＼＄％＃＆＊＠
        {"symbols", "\xA1\xA1\xA1\xA4\xA1\xA5\xA1\xA7\xA1\xA8\xA1\xA9\xA1\xAA\xA1\xB0\xA1\xB2\xA1\xBF\xA1\xC1\xA1\xC3"
                    "\xA1\xC6\xA1\xC7\xA1\xC9\xA1\xCA\xA1\xCB\xA1\xCE\xA1\xCF\xA1\xD0\xA1\xD1\xA1\xDC\xA1\xDD\xA1\xE1"
                    "\xA1\xE3\xA1\xE4\xA1\xEF\xA1\xF0\xA1\xF3\xA1\xF4\xA1\xF5\xA1\xF6\xA1\xF7",
         " ,.:;?!^_/~|`'\"()[]{}+-=<>\\$%#&*@"},
        // “あ、。ー: the left double quotation mark and the rest keep their width
        {"no fold", "\xA1\xC8\xA4\xA2\xA1\xA2\xA1\xA3\xA1\xBC", "\x81\x67\x82\xA0\x81\x41\x81\x42\x81\x5B"},
        // ｱ: katakana never folds
        {"half-width katakana", "\x8E\xB1", "\x83\x41"},
    };
    for (const auto& c : cases) {
        const std::string out = Convert(kJisEucJp, kJisShiftJis, c.euc, 1);
        EXPECT_EQ(c.folded, out) << c.name << ": got " << Hex(out);
        const std::string viaFlags = ConvertText(c.euc, kJisShiftJis | kJisFold);
        EXPECT_EQ(c.folded, viaFlags) << c.name << " through the flags";
    }
    // Folded text in ISO-2022-JP leaves the two-byte mode: Ａ日 1
    EXPECT_EQ("A\x1B$B\x46\x7C\x1B(B1", ConvertText("\xA3\xC1\xC6\xFC\xA3\xB1", kJisIso2022 | kJisFold));
}

TEST(JapaneseText, SjisCodeArithmeticIsExact)
{
    // Every JIS X 0208 code goes to a valid Shift_JIS pair and back.
    for (int row = 0x21; row <= 0x7E; ++row) {
        for (int column = 0x21; column <= 0x7E; ++column) {
            unsigned char lead = static_cast<unsigned char>(row);
            unsigned char trail = static_cast<unsigned char>(column);
            Jis_JisToSjisCode(&lead, &trail);
            const char pair[3] = {static_cast<char>(lead), static_cast<char>(trail), 0};
            ASSERT_EQ(kJisCharTwoByte, Jis_SjisCharKind(pair)) << std::hex << "JIS " << row << " " << column;
            Jis_SjisToJisCode(&lead, &trail);
            ASSERT_EQ(row, lead) << std::hex << "JIS " << row << " " << column;
            ASSERT_EQ(column, trail) << std::hex << "JIS " << row << " " << column;
        }
    }
    const struct {
        unsigned char lead, trail, row, column;
    } cases[] = {
        {0x81, 0x9E, 0x21, 0x7E},
        {0x81, 0x9F, 0x22, 0x21},
        {0x81, 0x40, 0x21, 0x21},
        {0x9F, 0xFC, 0x5E, 0x7E},
        {0xE0, 0x40, 0x5F, 0x21},
        {0xEF, 0xFC, 0x7E, 0x7E},
    };
    for (const auto& c : cases) {
        unsigned char row = c.lead;
        unsigned char column = c.trail;
        Jis_SjisToJisCode(&row, &column);
        EXPECT_EQ(c.row, row) << std::hex << "Shift_JIS " << +c.lead << " " << +c.trail;
        EXPECT_EQ(c.column, column) << std::hex << "Shift_JIS " << +c.lead << " " << +c.trail;
    }
}

TEST(JapaneseText, DetectionEdgeCases)
{
    const struct {
        const char* name;
        const char* text;
        int expected;
    } cases[] = {
        {"empty", "", kJisEucJp},
        {"plain ASCII", "just ASCII text", kJisEucJp},
        {"ESC ( J only", "\x1B(J", kJisEucJp},
        {"ESC $ @ anywhere", "abc\x1B$@", kJisIso2022},
        // 亜, or ｰ｡ in Shift_JIS: common in neither reading, a tie
        {"tie", "\xB0\xA1", kJisEucJp},
        // あい, or four katakana in Shift_JIS: the hiragana win
        {"EUC-JP hiragana", "\xA4\xA2\xA4\xA4", kJisEucJp},
        {"Shift_JIS hiragana", "\x82\xA0\x82\xA2", kJisShiftJis},
        // A trail byte below 0xA1 has no EUC-JP reading.
        {"byte only Shift_JIS allows", "\x88\x9F", kJisShiftJis},
        // 0xFD has no Shift_JIS reading.
        {"byte only EUC-JP allows", "\xFD\xFE", kJisEucJp},
        {"lead byte cut off at the end", "\xA4", kJisShiftJis},
        {"0x8E without katakana", "\x8E\x41", kJisShiftJis},
        // Both readings refuse 0x80; the cursors must stop at the zero.
        {"stray byte at the end", "a\x80", kJisEucJp},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, Jis_DetectEncoding(c.text)) << c.name << ": " << Hex(c.text);
}

TEST(JapaneseText, UnmappableSjisBecomesGeta)
{
    // 日, a user-defined character, 本
    const char source[] = "\x93\xFA\xF0\x40\x96\x7B";
    EXPECT_EQ("\xC6\xFC\xA2\xAE\xCB\xDC", Convert(kJisShiftJis, kJisEucJp, source));
    EXPECT_EQ("\x1B$B\x46\x7C\x22\x2E\x4B\x5C\x1B(B", Convert(kJisShiftJis, kJisIso2022, source));
    EXPECT_EQ(source, Convert(kJisShiftJis, kJisShiftJis, source));
}

TEST(JapaneseText, WorstCasesFitTheRoom)
{
    // Each input makes every byte as long as it can get for some target.
    const struct {
        const char* name;
        int from;
        std::string source;
    } cases[] = {
        {"katakana and ASCII alternating", kJisShiftJis, "\xB1" "a\xB1" "a\xB1" "a\xB1"},
        {"katakana and stray bytes alternating", kJisShiftJis, "\xB1\x80\xB1\xA0\xB1\xFD\xB1"},
        {"ISO katakana and line breaks", kJisIso2022, "\x1B(I\x31\n\x31\n\x31\n\x31"},
        {"ISO stray bytes in two-byte mode", kJisIso2022, "\x1B$B\x46\n\x46\n\x46\n\x46"},
        {"EUC katakana and ASCII", kJisEucJp, "\x8E\xB1" "a\x8E\xB1" "a\x8E\xB1"},
        {"single katakana", kJisShiftJis, "\xB1"},
        {"single byte", kJisShiftJis, "a"},
    };
    for (const auto& c : cases) {
        for (int to = 1; to <= 3; ++to) {
            SCOPED_TRACE(std::string(c.name) + " to " + kEncodingNames[to]);
            Convert(c.from, to, c.source);
            Convert(c.from, to, c.source, 1);
        }
    }
    // Random texts built from the bytes that steer the readers.
    const unsigned char alphabet[] = {0x1B, '$', '(', 'B', '@', 'I', 'J', 0x21, 0x5E, 0x5F, 0x7E, 0x0A, 0x80,
                                      0x81, 0x8E, 0x9F, 0xA0, 0xA1, 0xB6, 0xDE, 0xDF, 0xE0, 0xF0, 0xFC, 0xFD, 0xFE};
    uint32_t seed = 12345;
    for (int round = 0; round < 2000; ++round) {
        std::string source;
        for (size_t length = round % 23; length > 0; --length) {
            seed = seed * 1103515245u + 12345u;
            source += static_cast<char>(alphabet[(seed >> 16) % sizeof(alphabet)]);
        }
        for (int from = 1; from <= 3; ++from) {
            for (int to = 1; to <= 3; ++to) {
                SCOPED_TRACE(Hex(source) + kEncodingNames[from] + " to " + kEncodingNames[to]);
                Convert(from, to, source, round & 1);
            }
        }
        Jis_DetectEncoding(source.c_str());
    }
    EXPECT_EQ(0u, Jis_ConvertedSize(SIZE_MAX / 4, kJisIso2022));
    EXPECT_EQ(0u, Jis_ConvertedSize(SIZE_MAX / 2 + 1, kJisShiftJis));
    EXPECT_EQ(0u, Jis_ConvertedSize(10, 0));
}

}  // namespace
