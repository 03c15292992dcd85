// The compatibility views: the pair view (couple or friend form), the group
// view of many buddies, and the birth-date fetch for a person whose profile
// is not known yet. All modal, all from the language module.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "FortuneCompat.h"

#include <string>

// 1 at once for a person with a year, a gender and a name; else the fetch
// dialog's end: 1 when the profile filled them, 0 when not.
int Fortune_ShowBirthdateDialog(HWND owner, Fortune_PersonStruct* person);

// The pair view: the friend form when the genders are equal, else the
// couple form. Returns the dialog's end.
INT_PTR Fortune_ShowPairView(HWND owner, HINSTANCE resources, const Fortune_CompatRecord* user,
                             const Fortune_CompatRecord* other);

// The group view of count others against the user.
INT_PTR Fortune_ShowGroupDialog(HWND owner, HINSTANCE resources, const Fortune_CompatRecord* user,
                                const Fortune_CompatRecord* others, int count);

// The explanation of a pair: the headings of the form and the elements the
// pair lacks (level 0) or has in excess (level 2). text(n) is the numbered
// text n.
typedef const char* (*FORTUNETEXTPROC)(unsigned id);
std::string Fortune_ExplanationText(const Fortune_CompatResults* results, int couple, FORTUNETEXTPROC text);

// The grade pictures (62 x 16, 24 bits) of the six sets from the language
// module, image (set - 1) * 9 + grade; with the status pictures appended
// as images 54 to 60 when asked. Null when none loads.
HIMAGELIST Fortune_LoadGradeImages(HINSTANCE resources, int withStatus);
// The image of a graded value in bitmap set (1 to 6); -1 for a value
// outside 0 to 100, which has no picture.
int Fortune_GradeImage(int set, int value);
