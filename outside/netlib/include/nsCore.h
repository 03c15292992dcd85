// The component basics of netlib: result codes, interface ids, the
// reference-counted interface base, the netlib string and the component
// registry. Interfaces are plain C++ classes with virtual methods; their slot
// order is part of the contract, so methods are never reordered.
#pragma once

#include <cstddef>
#include <cstdint>

#ifdef NETLIB_BUILDING
#define NETLIB_API __declspec(dllexport)
#else
#define NETLIB_API __declspec(dllimport)
#endif

typedef uint32_t nsresult;

#define NS_OK                      ((nsresult)0)
#define NS_ERROR_NO_INTERFACE      ((nsresult)0x80004002)
#define NS_ERROR_NULL_POINTER      ((nsresult)0x80004003)
#define NS_ERROR_FAILURE           ((nsresult)0x80004005)
#define NS_ERROR_OUT_OF_MEMORY     ((nsresult)0x8007000E)
#define NS_ERROR_ILLEGAL_VALUE     ((nsresult)0x80070057)
#define NS_ERROR_NOT_INITIALIZED   ((nsresult)0xC1F30001)
#define NS_ERROR_ALREADY_OPENED    ((nsresult)0xC1F30002)
#define NS_ERROR_FACTORY_NOT_REGISTERED ((nsresult)0x80040154)
#define NS_FAILED(r) (((r) & 0x80000000u) != 0)
#define NS_SUCCEEDED(r) (!NS_FAILED(r))

struct nsID {
    uint32_t m0;
    uint16_t m1;
    uint16_t m2;
    uint8_t m3[8];

    bool Equals(const nsID& other) const
    {
        if (m0 != other.m0 || m1 != other.m1 || m2 != other.m2)
            return false;
        for (int i = 0; i < 8; ++i)
            if (m3[i] != other.m3[i])
                return false;
        return true;
    }
};
typedef nsID nsIID;
typedef nsID nsCID;

// {00000000-0000-0000-C000-000000000046}
#define NS_ISUPPORTS_IID \
    { 0x00000000, 0x0000, 0x0000, { 0xc0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46 } }

class nsISupports {
public:
    virtual nsresult QueryInterface(const nsIID& aIID, void** aResult) = 0;
    virtual uint32_t AddRef() = 0;
    virtual uint32_t Release() = 0;

protected:
    ~nsISupports() = default;
};

// A text handed across the library boundary; the bytes are copied and kept
// as given (no code-page conversion).
class NETLIB_API nsString {
public:
    explicit nsString(const char* aText);
    ~nsString();
    nsString(const nsString&) = delete;
    nsString& operator=(const nsString&) = delete;

    // Never null; terminated.
    const char* GetBuffer() const;
    size_t Length() const;

private:
    char* mData;
    size_t mLength;
};

// The component registry: which library serves a class. netlib serves the
// network service class only, and NS_InitINetService refuses to start until
// that class is registered for this library.
class NETLIB_API nsRepository {
public:
    // Registering a class again replaces its library.
    static nsresult RegisterFactory(const nsCID& aClass, const char* aLibrary);
};
