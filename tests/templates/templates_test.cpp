// Every template of the dialog-template library, created as the pages and
// dialogs create it: every control lies inside its dialog, no two controls
// overlap (a group box and what it frames aside), the dialog font is 9
// points, and each text fits its control at 96 dpi: the model's display
// text where the library has one for the control, else the placeholder.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/rig.h"

namespace {

// The bytes are not copied. They point into the resource data of the loaded library, so an entry
// is good only until TearDown frees that library.
struct Template {
    WORD id;
    const BYTE* bytes;
    DWORD size;
};

BOOL CALLBACK CollectDialog(HMODULE h, LPCWSTR type, LPWSTR name, LONG_PTR param) {
    (void)type;
    // Templates named by a string are passed over. Only an integer resource carries its id in the
    // low word of the name pointer, which is what the entry stores.
    if (!IS_INTRESOURCE(name)) return TRUE;
    HRSRC r = FindResourceW(h, name, RT_DIALOG);
    HGLOBAL g = r ? LoadResource(h, r) : NULL;
    if (g) ((std::vector<Template>*)param)->push_back({LOWORD((ULONG_PTR)name), (const BYTE*)LockResource(g), SizeofResource(h, r)});
    // TRUE keeps the enumeration going even when one resource could not be loaded; that one is
    // simply not in the list.
    return TRUE;
}

// A menu, class or title field: 0, 0xFFFF and an ordinal, or a string.
const WORD* SkipSzOrOrd(const WORD* p, const WORD* end) {
    // The ordinal form is exactly two words, the 0xFFFF mark and the number, so there is no
    // terminator to look for.
    if (p < end && *p == 0xFFFF) return p + 2;
    while (p < end && *p) p++;
    // Steps over the terminator. An empty field is a single 0 word, so the result is p + 1. On a
    // cut-off template the result may lie past the end, so the caller compares it with the end
    // before reading.
    return p + 1;
}

// Point size of a DLGTEMPLATEEX, 0 when it has no font part or another layout.
WORD TemplatePointSize(const Template& t) {
    const WORD* w = (const WORD*)t.bytes;
    const WORD* end = w + t.size / 2;
    // 26 bytes is the fixed head of a DLGTEMPLATEEX. Version 1 followed by 0xFFFF marks the
    // extended layout; a plain DLGTEMPLATE has its style there instead and gives 0.
    if (t.size < 26 || w[0] != 1 || w[1] != 0xFFFF) return 0;
    // The style follows the version and signature (2 bytes each), the help id and the extended
    // style (4 bytes each), which puts it at byte 12.
    DWORD style = *(const DWORD*)(t.bytes + 12);
    if (!(style & DS_SETFONT)) return 0;
    const WORD* p = w + 13;
    // Word 13 is byte 26, the end of the fixed head. The menu, class and title have variable
    // lengths and must be stepped over in this order to reach the point size.
    for (int field = 0; field < 3; field++) p = SkipSzOrOrd(p, end);
    return p < end ? *p : 0;
}

typedef BOOL(WINAPI* PFN_ShowTemplateTexts)(HWND, DWORD);
// Set by SetUp and cleared by TearDown, because MeasureProc is a plain callback with no access to
// the fixture.
PFN_ShowTemplateTexts g_showTexts;
int g_withOwnTexts;   // templates that got a display table of their own

// The display texts the page or dialog sets; owner-drawn lists get the
// 32-pixel items the pages give them.
INT_PTR CALLBACK MeasureProc(HWND dlg, UINT msg, WPARAM, LPARAM lp) {
    if (msg == WM_INITDIALOG) {
        // The lp of WM_INITDIALOG is the last argument of CreateDialogIndirectParamW, here the
        // template id. The texts are therefore in place before the creating call returns and the
        // test starts measuring.
        if (g_showTexts && g_showTexts(dlg, (DWORD)lp)) g_withOwnTexts++;
        return TRUE;
    }
    if (msg == WM_MEASUREITEM) {
        MEASUREITEMSTRUCT* m = (MEASUREITEMSTRUCT*)lp;
        // The item height also sets the height of the closed combo box, so it changes the
        // rectangle that the bounds and overlap checks see.
        if (m->CtlType == ODT_COMBOBOX) {
            m->itemHeight = 32;
            return TRUE;
        }
    }
    return FALSE;
}

// The rectangle is kept in the dialog's client coordinates, so it can be compared directly with
// the client area and with the other children.
struct Child {
    HWND h;
    int id;
    std::wstring cls;
    LONG style;
    RECT rc;
};

bool IsGroupBox(const Child& c) {
    // Button types are numbers under a mask, not single bits, so the masked value has to be
    // compared as a whole.
    return c.cls == L"Button" && (c.style & BS_TYPEMASK) == BS_GROUPBOX;
}

// A group box or a tab control frames the controls that lie wholly inside it.
bool IsFrame(const Child& c) {
    return IsGroupBox(c) || c.cls == L"SysTabControl32";
}

bool Inside(const RECT& inner, const RECT& outer) {
    // Shared edges count as inside, so a control may reach right up to the border of the dialog or
    // frame.
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

std::wstring Describe(const Child& c) {
    wchar_t buf[160];
    swprintf(buf, 160, L"%ls %d (%ld,%ld)-(%ld,%ld)", c.cls.c_str(), c.id, c.rc.left, c.rc.top, c.rc.right,
             c.rc.bottom);
    return buf;
}

// Cuts each character to one byte, which is enough for ASCII. The result goes only into failure
// messages.
std::string Narrow(const std::wstring& w) { return std::string(w.begin(), w.end()); }

// Width a control's own decoration takes beside its text.
int TextMargin(const Child& c) {
    if (c.cls == L"Button") {
        // The margins are pixels at 96 dpi. A check box 100 pixels wide, for example, has 100 - 18
        // = 82 left for its text.
        LONG type = c.style & BS_TYPEMASK;
        if (type == BS_GROUPBOX) return 16;
        if (type == BS_AUTOCHECKBOX || type == BS_CHECKBOX || type == BS_AUTORADIOBUTTON ||
            type == BS_RADIOBUTTON || type == BS_AUTO3STATE || type == BS_3STATE)
            return 18;
        return 8;
    }
    return 0;
}

// Statics of these kinds and multi-line buttons wrap their text at words.
bool WrapsText(const Child& c) {
    if (c.cls == L"Static") {
        LONG type = c.style & SS_TYPEMASK;
        // SS_LEFTNOWORDWRAP is left out on purpose: it has text to measure, but on one line.
        return type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT;
    }
    // BS_MULTILINE lies outside the type mask, so it is tested as a bit of its own.
    return c.cls == L"Button" && (c.style & BS_MULTILINE);
}

bool HasMeasurableText(const Child& c) {
    // Icon, bitmap and frame statics have no text to fit, and edits, lists and combo boxes are not
    // measured at all.
    if (c.cls == L"Static") {
        LONG type = c.style & SS_TYPEMASK;
        return type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT || type == SS_LEFTNOWORDWRAP;
    }
    return c.cls == L"Button";
}

class TemplateLibrary : public ::testing::Test {
protected:
    void SetUp() override {
        // The control classes must be registered before a template that uses them is created; a
        // dialog with an unknown class normally fails to be created.
        INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
        InitCommonControlsEx(&icc);
        // Only the resources are needed, so the library is mapped as a data file and none of its
        // code runs.
        lib = LoadLibraryExW(rig::DriverFile(L"WUDX4QES.DLL").c_str(), NULL, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(lib, nullptr) << "WUDX4QES.DLL not loaded, error " << GetLastError();
        g_showTexts = ui.Get<PFN_ShowTemplateTexts>("Diag_ShowTemplateTexts");
        ASSERT_NE(g_showTexts, nullptr) << "the library with the demo model's display texts";
        EnumResourceNamesW(lib, RT_DIALOG, CollectDialog, (LONG_PTR)&templates);
        // The parent is never shown. It is there because templates with the child style cannot be
        // created without a parent window.
        parent = CreateWindowExW(0, L"Static", L"", WS_POPUP, 0, 0, 800, 600, NULL, NULL, NULL, NULL);
    }
    void TearDown() override {
        g_showTexts = nullptr;
        // TearDown also runs after a failed assertion in SetUp, so each handle may still be NULL
        // here.
        if (parent) DestroyWindow(parent);
        if (lib) FreeLibrary(lib);
    }
    // The folder is declared before the library loaded from it: members are built in this order
    // and destroyed in reverse, so the library goes first.
    rig::StagedFolder folder{rig::kAllOurs};
    rig::LoadedLibrary ui{folder};
    HMODULE lib = NULL;
    HWND parent = NULL;
    std::vector<Template> templates;
};

TEST_F(TemplateLibrary, HoldsThePagesAndDialogs) {
    std::vector<WORD> ids;
    for (const Template& t : templates) ids.push_back(t.id);
    // Only the presence of these ids is checked; further templates in the library do no harm.
    for (WORD want : {100, 101, 108, 115, 116, 117, 130, 131, 134, 135, 151, 163, 164})
        EXPECT_NE(std::find(ids.begin(), ids.end(), want), ids.end()) << "template " << want << " missing";
}

TEST_F(TemplateLibrary, EveryTemplateIsLaidOutCleanly) {
    ASSERT_FALSE(templates.empty());
    g_withOwnTexts = 0;
    for (const Template& t : templates) {
        SCOPED_TRACE("template " + std::to_string(t.id));
        EXPECT_EQ(TemplatePointSize(t), 9) << "dialog font is not 9 points";
        HWND dlg = CreateDialogIndirectParamW(lib, (const DLGTEMPLATE*)t.bytes, parent, MeasureProc, t.id);
        // A missing window ends the whole test, because every step below uses the handle.
        ASSERT_NE(dlg, nullptr) << "not created, error " << GetLastError();
        RECT client;
        GetClientRect(dlg, &client);

        std::vector<Child> kids;
        // This walk visits direct children only, so the inner edit of a combo box is not taken for
        // a control of its own.
        for (HWND h = GetWindow(dlg, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
            wchar_t cls[64] = {0};
            GetClassNameW(h, cls, 64);
            Child c{h, GetDlgCtrlID(h), cls, GetWindowLongW(h, GWL_STYLE), {}};
            GetWindowRect(h, &c.rc);
            // GetWindowRect gives screen coordinates. The rectangle is converted as two points
            // into the dialog's client area.
            MapWindowPoints(NULL, dlg, (POINT*)&c.rc, 2);
            kids.push_back(c);
        }

        HDC dc = GetDC(dlg);
        // A fresh DC holds the system font. Without the dialog's own font every width and height
        // below would be wrong.
        HGDIOBJ old = SelectObject(dc, (HFONT)SendMessageW(dlg, WM_GETFONT, 0, 0));
        TEXTMETRICW tm;
        GetTextMetricsW(dc, &tm);
        for (const Child& c : kids) {
            EXPECT_TRUE(Inside(c.rc, client)) << Narrow(Describe(c)) << " leaves the dialog (" << client.right
                                              << " x " << client.bottom << ")";
            if (!HasMeasurableText(c)) continue;
            wchar_t text[256] = {0};
            GetWindowTextW(c.h, text, 256);
            if (!text[0]) continue;
            int width = c.rc.right - c.rc.left - TextMargin(c);
            if (WrapsText(c)) {
                RECT need = {0, 0, width, 0};
                // DT_CALCRECT draws nothing. With word breaks it keeps the width and lets the
                // bottom grow line by line, and widens the right edge only when a single word does
                // not fit. So a right edge beyond the width means a word that is too long, and the
                // bottom is the height needed.
                DrawTextW(dc, text, -1, &need, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
                EXPECT_LE(need.right, width) << Narrow(Describe(c)) << ": a word of \"" << Narrow(text)
                                             << "\" is wider than the control";
                EXPECT_LE(need.bottom, c.rc.bottom - c.rc.top)
                    << Narrow(Describe(c)) << ": \"" << Narrow(text) << "\" needs " << need.bottom << " px";
                continue;
            }
            SIZE ext;
            GetTextExtentPoint32W(dc, text, lstrlenW(text), &ext);
            EXPECT_LE(ext.cx, width) << Narrow(Describe(c)) << ": \"" << Narrow(text) << "\" is clipped";
            if (!IsGroupBox(c)) {
                EXPECT_LE(tm.tmHeight, c.rc.bottom - c.rc.top) << Narrow(Describe(c)) << ": text taller than the control";
            }
        }
        // The dialog's font must be out of the DC before the DC is given back.
        SelectObject(dc, old);
        ReleaseDC(dlg, dc);

        // The inner loop starts at i + 1, so each pair is looked at once: four controls give six
        // pairs.
        for (size_t i = 0; i < kids.size(); i++)
            for (size_t j = i + 1; j < kids.size(); j++) {
                RECT both;
                // Rectangles that merely touch do not intersect: a right edge of 100 beside a left
                // edge of 100 passes.
                if (!IntersectRect(&both, &kids[i].rc, &kids[j].rc)) continue;
                // Either one of the pair may be the frame, hence the two tests. A control that
                // sticks out of its frame is still reported.
                if (IsFrame(kids[i]) && Inside(kids[j].rc, kids[i].rc)) continue;
                if (IsFrame(kids[j]) && Inside(kids[i].rc, kids[j].rc)) continue;
                ADD_FAILURE() << Narrow(Describe(kids[i])) << " overlaps " << Narrow(Describe(kids[j]));
            }
        DestroyWindow(dlg);
    }
    // Without this check a run that measured nothing but placeholders would pass unnoticed.
    EXPECT_GT(g_withOwnTexts, 0) << "no template got the model's display texts";
}

}  // namespace
