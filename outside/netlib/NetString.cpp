#include "nsCore.h"

#include <cstdlib>
#include <cstring>

nsString::nsString(const char* aText)
{
    mLength = aText ? strlen(aText) : 0;
    mData = (char*)malloc(mLength + 1);
    if (!mData) {
        mLength = 0;
        return;
    }
    if (mLength)
        memcpy(mData, aText, mLength);
    mData[mLength] = '\0';
}

nsString::~nsString()
{
    free(mData);
}

const char* nsString::GetBuffer() const
{
    return mData ? mData : "";
}

size_t nsString::Length() const
{
    return mLength;
}
