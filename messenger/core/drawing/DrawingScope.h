// Device contexts, objects and selections that undo themselves, so every
// drawing path, early returns included, hands the caller's device context
// back as it found it and frees what it made.
#pragma once

#include <windows.h>

// Selects and realises a palette, and selects the previous one back. A null
// palette does nothing.
class CPaletteScope {
public:
    CPaletteScope(HDC dc, HPALETTE palette) : m_Dc(dc), m_Old(nullptr)
    {
        if (dc && palette) {
            m_Old = SelectPalette(dc, palette, FALSE);
            RealizePalette(dc);
        }
    }
    ~CPaletteScope()
    {
        if (m_Old)
            SelectPalette(m_Dc, m_Old, FALSE);
    }
    CPaletteScope(const CPaletteScope&) = delete;
    CPaletteScope& operator=(const CPaletteScope&) = delete;

private:
    HDC m_Dc;
    HPALETTE m_Old;
};

// Selects a font, pen, brush or bitmap, and the previous one back.
class CSelectScope {
public:
    CSelectScope(HDC dc, HGDIOBJ object) : m_Dc(dc), m_Old(dc && object ? SelectObject(dc, object) : nullptr) {}
    ~CSelectScope()
    {
        if (m_Old)
            SelectObject(m_Dc, m_Old);
    }
    CSelectScope(const CSelectScope&) = delete;
    CSelectScope& operator=(const CSelectScope&) = delete;

private:
    HDC m_Dc;
    HGDIOBJ m_Old;
};

// Owns a GDI object until it is handed out with Release.
class CGdiObject {
public:
    explicit CGdiObject(HGDIOBJ object) : m_Object(object) {}
    ~CGdiObject()
    {
        if (m_Object)
            DeleteObject(m_Object);
    }
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    HGDIOBJ Get() const { return m_Object; }
    HGDIOBJ Release()
    {
        HGDIOBJ object = m_Object;
        m_Object = nullptr;
        return object;
    }

private:
    HGDIOBJ m_Object;
};

// A memory device context compatible with another (null: the screen).
class CMemoryDc {
public:
    explicit CMemoryDc(HDC compatible) : m_Dc(CreateCompatibleDC(compatible)) {}
    ~CMemoryDc()
    {
        if (m_Dc)
            DeleteDC(m_Dc);
    }
    CMemoryDc(const CMemoryDc&) = delete;
    CMemoryDc& operator=(const CMemoryDc&) = delete;

    HDC Get() const { return m_Dc; }

private:
    HDC m_Dc;
};

// The screen's device context, released at the end of the scope.
class CScreenDc {
public:
    CScreenDc() : m_Dc(GetDC(nullptr)) {}
    ~CScreenDc()
    {
        if (m_Dc)
            ReleaseDC(nullptr, m_Dc);
    }
    CScreenDc(const CScreenDc&) = delete;
    CScreenDc& operator=(const CScreenDc&) = delete;

    HDC Get() const { return m_Dc; }

private:
    HDC m_Dc;
};

// Gives the device context back its text colour, background colour and
// background mode.
class CTextStateScope {
public:
    explicit CTextStateScope(HDC dc)
        : m_Dc(dc), m_TextColor(GetTextColor(dc)), m_BkColor(GetBkColor(dc)), m_BkMode(GetBkMode(dc))
    {
    }
    ~CTextStateScope()
    {
        SetTextColor(m_Dc, m_TextColor);
        SetBkColor(m_Dc, m_BkColor);
        SetBkMode(m_Dc, m_BkMode);
    }
    CTextStateScope(const CTextStateScope&) = delete;
    CTextStateScope& operator=(const CTextStateScope&) = delete;

private:
    HDC m_Dc;
    COLORREF m_TextColor;
    COLORREF m_BkColor;
    int m_BkMode;
};
