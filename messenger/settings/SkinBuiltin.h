// The layouts built into the program, used for every window kind the skin
// document does not describe.
#pragma once

#include "SkinLayout.h"

enum SkinKindIndex {
    SKIN_INDEX_MAIN,
    SKIN_INDEX_LOGIN,
    SKIN_INDEX_AUTHCHECK,
    SKIN_INDEX_TICKER,
    SKIN_INDEX_DIALOG1,
    SKIN_INDEX_DIALOG2,
    SKIN_INDEX_COUNT
};

// Where the text of a row comes from when the table is handed out.
enum SkinTextSource {
    SKIN_TEXT_RESOURCE,     // numbered text, product name expanded
    SKIN_TEXT_TITLE,        // the product title
    SKIN_TEXT_LOGIN_TITLE,  // the title, " - " and text 376
    SKIN_TEXT_SEARCH_TITLE  // config.ini [String] SearchTitle, else text 6190
};

struct SkinTextFill {
    int Row;
    int Source;
    unsigned Id;
};

struct SkinBuiltinTable {
    SkinItem* Rows;
    int Count;
    const SkinTextFill* Texts;
    int TextCount;
};

// The table of a window kind for the own edition or for the others.
const SkinBuiltinTable* Skin_GetBuiltinTable(int kindIndex, int ownEdition);
// The wider tab buttons of other editions in Japanese; the count of rows
// and the first row of the main table they replace.
const SkinItem* Skin_GetJapaneseTabRows(int* count, int* firstRow);
// 1 when items points into one of the built-in tables.
int Skin_IsBuiltinLayout(const SkinItem* items);

// The built-in table of a kind with its texts written in: the count, and
// the table in *items.
int Skin_LoadBuiltinLayout(int kindIndex, SkinItem** items);
