// xecureweb.dll: the XecureWeb security component, an in-process COM server
// (registered with regsvr32 or DllRegisterServer; apartment threaded).
//
// BlockEnc seals a text into a block: base64 of a random IV, the text's
// UTF-8 bytes under AES-128-CBC, and an HMAC-SHA-256 over both. BlockDec
// opens a block sealed with the same key. The key is the setting `BlockKey`
// of section `Cipher` of xecureweb.ini beside the library, with a built-in
// default. The gateway must have the form host:port:port.
//
// Wrong input (a malformed gateway, a damaged block, a block of another
// key) is no COM error: the call succeeds with the empty text and the
// LastErrMsg property says what went wrong; a successful call empties it.
// COM errors mean the call itself failed (no memory, no crypto provider).
//
// The interface is dual: late binding through IDispatch uses the names
// BlockEnc, BlockDec (methods) and LastErrMsg (property).
#ifndef XECUREWEB_H
#define XECUREWEB_H

#include <windows.h>
#include <oaidl.h>

// {7E9FDB80-5316-11D4-B02C-00C04F0CD404}
inline constexpr CLSID CLSID_XecureWeb = {
    0x7e9fdb80, 0x5316, 0x11d4, {0xb0, 0x2c, 0x00, 0xc0, 0x4f, 0x0c, 0xd4, 0x04}};
// {7E9FDB7F-5316-11D4-B02C-00C04F0CD404}
inline constexpr IID IID_IXecureWeb = {
    0x7e9fdb7f, 0x5316, 0x11d4, {0xb0, 0x2c, 0x00, 0xc0, 0x4f, 0x0c, 0xd4, 0x04}};

enum XecureWebDispId {
    DISPID_XECURE_BLOCKENC = 1,
    DISPID_XECURE_BLOCKDEC = 2,
    DISPID_XECURE_LASTERRMSG = 3
};

struct IXecureWeb : public IDispatch {
    // The block of `plainText` for a request of `method` on `path` through
    // the gateway; the caller frees *block.
    virtual HRESULT STDMETHODCALLTYPE BlockEnc(BSTR gateway, BSTR path, BSTR plainText,
                                               BSTR method, BSTR* block) = 0;
    // The text of a block; the caller frees *plainText.
    virtual HRESULT STDMETHODCALLTYPE BlockDec(BSTR gateway, BSTR block, BSTR* plainText) = 0;
    // The message of the last call's failure, empty after a success.
    virtual HRESULT STDMETHODCALLTYPE get_LastErrMsg(BSTR* message) = 0;
};

#endif
