// The installed TrueType families a font list offers: the program's one
// small class, a list of names with their fonts. The Quality page's font
// dialog fills one while it builds its list; the watermark page keeps one
// per sheet.
#pragma once
#include <windows.h>
#include <stddef.h>

#pragma pack(push, 1)
struct FONTNAMENODE {
    WCHAR szName[66];
    LOGFONTW lf;
    FONTNAMENODE* pNext;
};
#pragma pack(pop)
static_assert(sizeof(FONTNAMENODE) == 228, "FONTNAMENODE");
static_assert(offsetof(FONTNAMENODE, lf) == 132, "FONTNAMENODE.lf");
static_assert(offsetof(FONTNAMENODE, pNext) == 224, "FONTNAMENODE.pNext");

class FontNameList {
public:
    FontNameList() : m_pHead(NULL) {}
    // Deletes every node; delete on a list kept on the heap frees it too.
    virtual ~FontNameList() { FontNameListFree(); }
    // Appends a font under a name not yet listed (exact comparison); names
    // are kept to 64 characters. Out of memory adds nothing.
    void FontNameListAdd(const WCHAR* pszName, const LOGFONTW* pLogFont);
    void FontNameListFree(void);
    const FONTNAMENODE* Head(void) const { return m_pHead; }

private:
    FontNameList(const FontNameList&);
    FontNameList& operator=(const FontNameList&);
    FONTNAMENODE* m_pHead;
};
