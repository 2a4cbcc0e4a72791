// An in-memory dialog template with static texts and list boxes, and the
// modeless dialog made from it, destroyed with the object.
#pragma once
#include <windows.h>
#include <string>
#include <vector>

namespace dlg {

// Writes a dialog template into a vector of WORDs and makes a live dialog from it without a
// resource. Build puts down the header, the menu, class and caption, then one aligned item for
// each control. Dialog keeps that buffer, creates the window from it and destroys the window with
// itself.
enum Kind : WORD { kStatic = 0x0082, kListBox = 0x0083 };

struct Control {
    WORD id;
    Kind kind;
    std::wstring text;
};

inline void Put(std::vector<WORD>& t, const std::wstring& s) {
    t.insert(t.end(), s.begin(), s.end());
    t.push_back(0);
}

// The system expects each item header on a DWORD boundary, so an odd number of words gets one word
// of padding: 15 become 16.
inline void AlignDword(std::vector<WORD>& t) {
    if (t.size() % 2) t.push_back(0);
}

inline std::vector<WORD> Build(const std::wstring& caption, const std::vector<Control>& controls) {
    std::vector<WORD> t(sizeof(DLGTEMPLATE) / 2, 0);
    // Good only until the first push_back below, which may move the buffer, so the header is
    // filled in before it.
    DLGTEMPLATE* d = (DLGTEMPLATE*)t.data();
    d->style = WS_POPUP | WS_CAPTION;
    d->cdit = (WORD)controls.size();
    d->cx = 200;
    d->cy = 100;
    t.push_back(0);  // no menu
    t.push_back(0);  // default class
    Put(t, caption);
    short y = 0;
    for (const Control& c : controls) {
        AlignDword(t);
        size_t at = t.size();
        t.resize(at + sizeof(DLGITEMTEMPLATE) / 2, 0);
        DLGITEMTEMPLATE* it = (DLGITEMTEMPLATE*)(t.data() + at);
        it->style = WS_CHILD | WS_VISIBLE | (c.kind == kListBox ? LBS_NOTIFY : 0);
        it->x = 5;
        it->y = y;
        it->cx = 150;
        it->cy = c.kind == kListBox ? 30 : 10;
        it->id = c.id;
        y = (short)(y + it->cy + 2);
        // 0xFFFF says that the next word is a predefined class number and not the start of a class
        // name.
        t.push_back(0xFFFF);
        t.push_back(c.kind);
        Put(t, c.text);
        t.push_back(0);  // no creation data
    }
    return t;
}

inline INT_PTR CALLBACK NoProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

struct Dialog {
    std::vector<WORD> tmpl;
    HWND h = NULL;
    Dialog(const std::wstring& caption, const std::vector<Control>& controls)
        : tmpl(Build(caption, controls)) {
        h = CreateDialogIndirectParamW(GetModuleHandleW(NULL), (DLGTEMPLATE*)tmpl.data(), NULL, NoProc, 0);
    }
    ~Dialog() {
        if (h) DestroyWindow(h);
    }
    std::wstring Text(int id) const {
        WCHAR buf[256] = {0};
        GetWindowTextW(id ? GetDlgItem(h, id) : h, buf, 256);
        return buf;
    }
};

}  // namespace dlg
