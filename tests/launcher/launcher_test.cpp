// The dialog launcher: templates shown as the platform needs them, the
// template id recorded for the dialog, the GUI-font copy, damaged templates
// and the stub exports.
#include <windows.h>
#include <gtest/gtest.h>

#include "framework/framework.h"
#include "resources/templates/ctlids.h"
#include "tests/support/rig.h"

namespace {

// Keeps the low byte of each wide character, which is enough for the ASCII text compared here.
std::string Narrow(const WCHAR* w) { std::string s; for (; *w; w++) s += (char)*w; return s; }

// Filled by RecordingProc while the dialog initialises; its address travels as the dialog's
// lParam. The zero defaults remain if the procedure never ran, so a nonzero expectation also
// proves that the dialog was created.
struct Seen {
    LPARAM lParam = 0;
    DWORD dwTemplateId = 0;
    LONG exStyle = 0;
    WCHAR szFace[LF_FACESIZE] = L"";
    WCHAR szSecond[32] = L"";
};

INT_PTR CALLBACK RecordingProc(HWND hDlg, UINT msg, WPARAM, LPARAM lp) {
    if (msg != WM_INITDIALOG) return FALSE;
    Seen* s = (Seen*)lp;
    // lp is the address of the record itself, so a test can compare it with &seen to show that the
    // launcher passed the parameter on unchanged.
    s->lParam = lp;
    s->dwTemplateId = GetDlgTemplateId(hDlg);
    // Windows turns DS_CONTEXTHELP into WS_EX_CONTEXTHELP; Wine keeps only
    // the style bit, which both show.
    s->exStyle = (GetWindowLongW(hDlg, GWL_STYLE) & DS_CONTEXTHELP) | (GetWindowLongW(hDlg, GWL_EXSTYLE) & WS_EX_CONTEXTHELP);
    LOGFONTW lf = {};
    // Without a font handle GetObjectW fails and lf stays zeroed, which leaves szFace empty
    // instead of undefined.
    GetObjectW((HFONT)SendMessageW(hDlg, WM_GETFONT, 0, 0), sizeof(lf), &lf);
    lstrcpynW(s->szFace, lf.lfFaceName, LF_FACESIZE);
    GetDlgItemTextW(hDlg, 101, s->szSecond, 32);
    // Ends the dialog before any user input is needed. 77 differs from the 0 and -1 that the
    // dialog functions return on failure, so it can only come from here.
    EndDialog(hDlg, 77);
    return TRUE;
}

// Stands in for the launcher's help-OS test through SetHelpOSProc.
BOOL NotHtmlHelpOS() { return FALSE; }

TEST(MyDialogBox, ShowsALibraryTemplateWithItsIdAndParameter) {
    rig::StagedFolder folder(rig::kAllOurs);
    rig::LoadedLibrary lib(folder);
    // This test calls the function exported by the staged DLL; the next one calls MyDialogBox
    // directly, which also lets it replace the help-OS test.
    auto show = lib.Get<INT_PTR(WINAPI*)(HINSTANCE, HWND, WORD, DLGPROC, LPARAM)>("MyDialogBox");
    ASSERT_NE(show, nullptr);
    // Loaded as a data file, the template DLL runs no code of its own and serves just as a source
    // of resources.
    HMODULE templates = LoadLibraryExW(folder.Path(L"WUDX4QES.DLL").c_str(), NULL, LOAD_LIBRARY_AS_DATAFILE);
    Seen seen;
    EXPECT_EQ(show(templates, NULL, IDD_SETBOOKLETSTYLE, RecordingProc, (LPARAM)&seen), 77);
    EXPECT_EQ(seen.lParam, (LPARAM)&seen);
    EXPECT_EQ(seen.dwTemplateId, (DWORD)IDD_SETBOOKLETSTYLE) << "the launcher records the template id";
    EXPECT_EQ(seen.exStyle, 0u) << "an extended template loses its help button too";
    FreeLibrary(templates);
}

TEST(MyDialogBox, EveryTemplateLosesTheHelpButtonFromNT6On) {
    // Wine reports NT 6.1: the copying path. With the help-OS test answering
    // no, the template is shown as it stands.
    HINSTANCE self = GetModuleHandleW(NULL);
    // One record for each call, so that a value left by an earlier dialog cannot satisfy a later
    // expectation.
    Seen plain, extended, fallback;
    EXPECT_EQ(MyDialogBox(self, NULL, 500, RecordingProc, (LPARAM)&plain), 77);
    EXPECT_FALSE(plain.exStyle != 0);
    EXPECT_EQ(plain.dwTemplateId, 500u);
    EXPECT_EQ(MyDialogBox(self, NULL, 501, RecordingProc, (LPARAM)&extended), 77);
    EXPECT_FALSE(extended.exStyle != 0) << "an extended template";
    SetHelpOSProc(NotHtmlHelpOS);
    EXPECT_EQ(MyDialogBox(self, NULL, 500, RecordingProc, (LPARAM)&fallback), 77);
    // Taken out before the results are examined. The EXPECT above does not leave the test when it
    // fails, so the replacement cannot linger for later tests.
    SetHelpOSProc(NULL);
    EXPECT_TRUE(fallback.exStyle != 0) << "NT 5 keeps the pop-up help button";
    EXPECT_EQ(fallback.dwTemplateId, 500u);
}

TEST(LoadDlgTemplateGuiFont, SizesCopiesAndGivesTheGuiFont) {
    HINSTANCE self = GetModuleHandleW(NULL);
    HRSRC res = FindResourceW(self, MAKEINTRESOURCEW(500), RT_DIALOG);
    DWORD cb = SizeofResource(self, res);
    LOGFONTW gui = {};
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(gui), &gui);
    for (WORD id : {500, 501}) {
        SCOPED_TRACE(id);
        // A null buffer of size 0 asks for the required size alone.
        DWORD need = LoadDlgTemplateGuiFont(self, id, NULL, 0);
        // The required size is twice the resource: a template of 300 bytes asks for 600, which
        // leaves room for a longer face name.
        EXPECT_EQ(need, 2 * SizeofResource(self, FindResourceW(self, MAKEINTRESOURCEW(id), RT_DIALOG)));
        // One byte short is the nearest failing size. The 0xAB fill makes a write to the first
        // byte visible, and the call still returns the full size.
        std::vector<BYTE> small(need - 1, 0xAB);
        EXPECT_EQ(LoadDlgTemplateGuiFont(self, id, small.data(), (DWORD)small.size()), need);
        EXPECT_EQ(small[0], 0xAB) << "a buffer that is too small stays untouched";
        std::vector<BYTE> copy(need, 0);
        ASSERT_EQ(LoadDlgTemplateGuiFont(self, id, copy.data(), need), need);
        DLGTMPLLAYOUT l;
        ASSERT_TRUE(MeasureDlgTemplate(copy.data(), need, &l));
        // cbFace is the offset of the face name inside the template, so this checks the copied
        // bytes before any window is made from them.
        EXPECT_EQ(lstrcmpW((const WCHAR*)(copy.data() + l.cbFace), gui.lfFaceName), 0);
        Seen seen;
        // Building a real dialog lets Windows parse the copy: items misplaced behind the new name
        // would lose control 101 or its text.
        HWND h = CreateDialogIndirectParamW(self, (DLGTEMPLATE*)copy.data(), NULL, RecordingProc, (LPARAM)&seen);
        if (h) DestroyWindow(h);
        EXPECT_EQ(lstrcmpW(seen.szFace, gui.lfFaceName), 0);
        EXPECT_STREQ(Narrow(seen.szSecond).c_str(), "Second") << "the items moved behind the longer face name";
    }
    (void)cb;
}

TEST(LoadDlgTemplateGuiFont, DamagedTemplateIsNeverCopied) {
    HINSTANCE self = GetModuleHandleW(NULL);
    EXPECT_EQ(LoadDlgTemplateGuiFont(self, 502, NULL, 0), 0u) << "items claimed but missing";
    EXPECT_EQ(LoadDlgTemplateGuiFont(self, 999, NULL, 0), 0u) << "no such template";
    HRSRC res = FindResourceW(self, MAKEINTRESOURCEW(500), RT_DIALOG);
    const BYTE* p = (const BYTE*)LockResource(LoadResource(self, res));
    DWORD cb = SizeofResource(self, res);
    DLGTMPLLAYOUT l;
    EXPECT_TRUE(MeasureDlgTemplate(p, cb, &l));
    // The cuts fall just before the end, where the items start, where the face name starts, and
    // inside the fixed header, which takes 18 bytes even in the plain format. The list is built
    // before the loop, so passing l again does not alter the cuts.
    for (DWORD cut : {(DWORD)(cb - 2), l.cbItems, l.cbFace, (DWORD)10})
        EXPECT_FALSE(MeasureDlgTemplate(p, cut, &l)) << "cut at " << cut;
}

TEST(StubExports, ShowNothing) {
    rig::StagedFolder folder(rig::kAllOurs);
    rig::LoadedLibrary lib(folder);
    auto cover = lib.Get<int(WINAPI*)(void)>("FaxCoverSheet_PopupDialog");
    auto sendTo = lib.Get<int(WINAPI*)(DWORD)>("Popup_FaxSendToDlg");
    ASSERT_TRUE(cover && sendTo);
    EXPECT_EQ(cover(), -1);
    EXPECT_EQ(sendTo(0x1234), IDCANCEL);
    auto empty = lib.Get<INT_PTR(CALLBACK*)(HWND, UINT, WPARAM, LPARAM)>("Prc_DocFaxProc");
    ASSERT_NE(empty, nullptr);
    // These names must resolve to the same address as Prc_DocFaxProc, so the single call below
    // covers them too.
    for (const char* name : {"Prc_DocCoverPageProc_T2", "Prc_DocCoverPageProc_T3", "Prc_DocFinishingProc_T1",
                             "Prc_DocQualityMonoProc"})
        EXPECT_EQ((void*)lib.Get<void*>(name), (void*)empty) << name;
    EXPECT_EQ(empty(NULL, WM_INITDIALOG, 0, 0), 0);
}

}  // namespace
