#include "PointerArray.h"

#include <gtest/gtest.h>

namespace {

int a, b, c, d;

TEST(PointerArray, GrowsInStepsOfFive)
{
    CPointerArray array;
    EXPECT_EQ(0, array.Add(&a));
    EXPECT_EQ(5, array.GetCapacity());
    for (int i = 1; i < 5; ++i)
        array.Add(&b);
    EXPECT_EQ(5, array.GetCapacity());
    EXPECT_EQ(5, array.Add(&c));
    EXPECT_EQ(10, array.GetCapacity());
    EXPECT_EQ(&a, array.GetAt(0));
    EXPECT_EQ(&c, array.GetAt(5));

    CPointerArray fresh;
    EXPECT_TRUE(fresh.Grow(7));
    EXPECT_EQ(10, fresh.GetCapacity());
}

TEST(PointerArray, RemoveAtShiftsAndClearsTail)
{
    CPointerArray array;
    array.Add(&a);
    array.Add(&b);
    array.Add(&c);
    ASSERT_TRUE(array.RemoveAt(0, 1));
    EXPECT_EQ(1, array.GetLast());
    EXPECT_EQ(&b, array.GetAt(0));
    EXPECT_EQ(&c, array.GetAt(1));
    EXPECT_EQ(nullptr, array.GetAt(2));
    EXPECT_EQ(nullptr, array.ElementAt(2));
}

TEST(PointerArray, OutOfRangeFailsCleanly)
{
    CPointerArray array;
    EXPECT_EQ(nullptr, array.GetAt(0));
    EXPECT_EQ(nullptr, array.ElementAt(0));
    EXPECT_FALSE(array.RemoveAt(0, 1));
    array.Add(&a);
    array.Add(&b);
    struct Case { int index, count; } cases[] = {{-1, 1}, {2, 1}, {0, 3}, {1, 2}, {0, -1}};
    for (const Case& k : cases) {
        EXPECT_FALSE(array.RemoveAt(k.index, k.count)) << k.index << "," << k.count;
        EXPECT_EQ(1, array.GetLast());
    }
    EXPECT_EQ(nullptr, array.GetAt(-1));
    EXPECT_EQ(nullptr, array.ElementAt(-5));
    EXPECT_EQ(nullptr, array.ElementAt(1000));
    EXPECT_FALSE(array.Grow(-1));
    EXPECT_TRUE(array.RemoveAt(0, 2));
    EXPECT_EQ(-1, array.GetLast());
}

TEST(PointerList, AddRemoveKeepsHeadLinks)
{
    PointerList* list = Util_ListNew();
    ASSERT_NE(nullptr, list);
    Util_ListAddHead(list, &a);
    Util_ListAddHead(list, &b);
    Util_ListAddHead(list, &c);
    EXPECT_EQ(&c, list->Next->Data);
    EXPECT_EQ(&a, list->Prev->Data);
    EXPECT_EQ(nullptr, list->Next->Prev);
    EXPECT_EQ(nullptr, list->Prev->Next);

    EXPECT_EQ(0, Util_ListRemove(list, &d));
    EXPECT_EQ(1, Util_ListRemove(list, &b));
    EXPECT_EQ(&a, list->Next->Next->Data);
    EXPECT_EQ(&c, list->Prev->Prev->Data);
    EXPECT_EQ(1, Util_ListRemove(list, &c));
    EXPECT_EQ(nullptr, list->Next->Prev);
    EXPECT_EQ(1, Util_ListRemove(list, &a));
    EXPECT_EQ(nullptr, list->Next);
    EXPECT_EQ(nullptr, list->Prev);
    EXPECT_EQ(0, Util_ListRemove(list, &a));
    Util_ListFree(list);
}

} // namespace
