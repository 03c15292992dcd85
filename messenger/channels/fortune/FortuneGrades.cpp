#include "FortuneViews.h"

#include "FortuneIds.h"

#include <commctrl.h>

#include <cstdio>

namespace {

const int kSets = 6;
const int kGrades = 9;
const int kImageWidth = 62;
const int kImageHeight = 16;

// A bitmap wider than the list takes one image: its left part.
void AddBitmap(HIMAGELIST images, HINSTANCE resources, const char* name)
{
    HBITMAP bitmap = static_cast<HBITMAP>(
        LoadImageA(resources, name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (!bitmap) {
        // A missing picture keeps the later ones at their indexes.
        bitmap = CreateBitmap(kImageWidth, kImageHeight, 1, 32, nullptr);
    }
    ImageList_Add(images, bitmap, nullptr);
    DeleteObject(bitmap);
}

}  // namespace

HIMAGELIST Fortune_LoadGradeImages(HINSTANCE resources, int withStatus)
{
    HIMAGELIST images = ImageList_Create(kImageWidth, kImageHeight, ILC_COLOR24, kSets * kGrades + 7, 0);
    if (!images)
        return nullptr;
    for (int set = 1; set <= kSets; ++set)
        for (int grade = 1; grade <= kGrades; ++grade) {
            char name[32];
            snprintf(name, sizeof name, "IDB_GUNGHAP_%d%d", set, grade);
            AddBitmap(images, resources, name);
        }
    if (withStatus)
        for (int id = IDB_FORTUNE_STATUS_FIRST; id <= IDB_FORTUNE_STATUS_LAST; ++id)
            AddBitmap(images, resources, MAKEINTRESOURCEA(id));
    return images;
}

int Fortune_GradeImage(int set, int value)
{
    const int grade = Fortune_GradeOfScore(value);
    return grade < 0 ? -1 : (set - 1) * kGrades + grade;
}
