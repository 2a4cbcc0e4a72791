// The Paper page as a user meets it on the host's sheets: each control
// changed by its own messages, then Apply, then the private and public
// devmode; leaving the page with a value out of range; the custom size
// dialog from the paper list; the three layouts of sheet data; an
// application's DocumentPropertiesW; the page's look with the model's texts.
#include <gtest/gtest.h>
#include <algorithm>

#include "tests/paper/paperrig.h"
#include <winspool.h>
#include "resources/templates/ctlids.h"
#include "core/records/devmoderecs.h"
#include "pages/auth/auth.h"

using namespace paper_test;

namespace {

TEST(PaperPage, ShowsTheDevmodeWhenItOpens) {
    PaperSheet s;
    ASSERT_TRUE(s.Open());
    HWND paper = s.Ctl(IDC_PAPERSIZE_COMBO);
    int sel = (int)SendMessageW(paper, CB_GETCURSEL, 0, 0);
    ASSERT_GE(sel, 0);
    const OPTROWHDR* row = (const OPTROWHDR*)SendMessageW(paper, CB_GETITEMDATA, sel, 0);
    EXPECT_EQ(row->dwValue, (DWORD)(WORD)s.Dev().nPaperSize);
    // The user size is the last item of the list.
    int n = (int)SendMessageW(paper, CB_GETCOUNT, 0, 0);
    const OPTROWHDR* last = (const OPTROWHDR*)SendMessageW(paper, CB_GETITEMDATA, n - 1, 0);
    EXPECT_EQ(last->dwValue, 256u);
    EXPECT_EQ(s.Checked(s.Dev().nOrientation == 1 ? IDC_PORTRAIT : IDC_LANDSCAPE), BST_CHECKED);
    EXPECT_EQ(s.Text(IDC_COPIES_EDIT), std::to_wstring(s.Dev().nCopies));
    EXPECT_EQ(s.Text(IDC_COPIES_RANGE), L"(1 to 9999)");
    EXPECT_EQ(s.Text(IDC_PAPERSIZE_LABEL), L"Paper size:");
    EXPECT_GT(SendMessageW(s.Ctl(IDC_JOBRETENTION_COMBO), CB_GETCOUNT, 0, 0), 0);
}

TEST(PaperPage, EachControlReachesTheDevmodeOnApply) {
    struct Case {
        const char* name;
        std::function<void(PaperSheet&)> act;
        std::function<void(PaperSheet&)> check;
        std::function<void(OEMDEV&)> initial = nullptr;   // the devmode the sheet opens with
    } cases[] = {
        {"paper size A5", [](PaperSheet& s) { s.SelectByValue(IDC_PAPERSIZE_COMBO, 11); },
         [](PaperSheet& s) {
             EXPECT_EQ(s.Dev().nPaperSize, 11);
             EXPECT_EQ(s.Pub().dmPaperSize, 11);
             EXPECT_EQ(s.Dev().sizPaper.cx, 1480);
         }},
        {"landscape", [](PaperSheet& s) { s.Click(IDC_LANDSCAPE); },
         [](PaperSheet& s) {
             EXPECT_EQ(s.Dev().nOrientation, 2);
             EXPECT_EQ(s.Pub().dmOrientation, 2);
         }},
        {"tray 2", [](PaperSheet& s) { s.SelectByValue(IDC_INTRAY_COMBO, 258); },
         [](PaperSheet& s) {
             EXPECT_EQ(s.Dev().nDefaultSource, 258);
             EXPECT_EQ(s.Pub().dmDefaultSource, 258);
         }},
        {"three copies", [](PaperSheet& s) { s.Type(IDC_COPIES_EDIT, L"3"); },
         [](PaperSheet& s) {
             EXPECT_EQ(s.Dev().nCopies, 3);
             EXPECT_EQ(s.Pub().dmCopies, 3);
         }},
        {"collate on", [](PaperSheet& s) { s.Click(IDC_COLLATE); },
         [](PaperSheet& s) { EXPECT_EQ(s.Dev().bCollate, 1); },
         [](OEMDEV& d) { d.bCollate = 0; d.nCopies = 2; }},
        {"job offset on", [](PaperSheet& s) { s.Click(IDC_JOBOFFSET); },
         [](PaperSheet& s) { EXPECT_EQ(s.Dev().bJobOffset, 1); }, [](OEMDEV& d) { d.bJobOffset = 0; }},
        {"manual zoom 150",
         [](PaperSheet& s) {
             s.Click(IDC_ZOOM_MANUAL);
             s.Type(IDC_ZOOM_EDIT, L"150");
         },
         [](PaperSheet& s) {
             EXPECT_EQ(s.Dev().bScaleAuto, 0);
             EXPECT_EQ(s.Dev().nScale, 150);
             EXPECT_TRUE(IsWindowEnabled(s.Ctl(IDC_ZOOM_EDIT)));
         }},
        {"full bleed", [](PaperSheet& s) { s.Click(IDC_FULLBLEED); },
         [](PaperSheet& s) { EXPECT_EQ(s.Dev().wFullBleed, 1); }},
        {"paper option 1 on", [](PaperSheet& s) { s.Click(IDC_PAPEROPTION1); },
         [](PaperSheet& s) { EXPECT_EQ(s.Dev().bPaperOption1, 1); }, [](OEMDEV& d) { d.bPaperOption1 = 0; }},
        {"stored job", [](PaperSheet& s) { s.SelectByValue(IDC_JOBRETENTION_COMBO, 1); },
         [](PaperSheet& s) { EXPECT_EQ(s.Dev().nOutputMethod, 1); }},
        {"output paper A4", [](PaperSheet& s) { s.SelectByValue(IDC_OUTPAPER_COMBO, 9); },
         [](PaperSheet& s) { EXPECT_EQ(s.Dev().nOutPaperSize, 9); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PaperSheet s;
        if (c.initial)
            s.initial = c.initial;
        ASSERT_TRUE(s.Open());
        BoxAnswerer boxes;
        c.act(s);
        EXPECT_TRUE(s.Apply());
        c.check(s);
        EXPECT_TRUE(boxes.texts.empty()) << "no message for a value in range";
    }
}

TEST(PaperPage, AnOutOfRangeZoomIsStoredAndRefusedOnlyWhenLeaving) {
    PaperSheet s;
    ASSERT_TRUE(s.Open());
    BoxAnswerer boxes;
    s.Click(IDC_ZOOM_MANUAL);
    s.Type(IDC_ZOOM_EDIT, L"24");
    EXPECT_EQ(s.Dev().nScale, 24) << "typing stores at once";
    EXPECT_TRUE(boxes.texts.empty());
    EXPECT_EQ(s.KillActive(), 1) << "the page stays";
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_NE(boxes.texts[0].find(L"Zoom: 25 to 400 %"), std::wstring::npos);
    EXPECT_EQ(GetFocus(), s.Ctl(IDC_ZOOM_EDIT));
    s.Type(IDC_ZOOM_EDIT, L"100");
    EXPECT_EQ(s.KillActive(), 0);
}

// Manual zoom on a driver booklet asks first: No keeps the automatic zoom
// and the booklet, Yes takes the manual zoom.
TEST(PaperPage, ManualZoomOnABookletAsksFirst) {
    for (int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer);
        PaperSheet s;
        s.initial = [](OEMDEV& d) { d.nDuplex = 3; d.bScaleAuto = 1; };
        ASSERT_TRUE(s.Open());
        ASSERT_EQ(s.Dev().nDuplex, 3);
        BoxAnswerer boxes;
        boxes.answer = answer;
        s.Click(IDC_ZOOM_MANUAL);
        ASSERT_EQ(boxes.texts.size(), 1u);
        EXPECT_NE(boxes.texts[0].find(L"Driver booklet printing turns manual zoom off"), std::wstring::npos);
        EXPECT_EQ(s.Dev().bScaleAuto, answer == IDNO ? 1 : 0);
        EXPECT_EQ(s.Checked(IDC_ZOOM_AUTO), answer == IDNO ? BST_CHECKED : BST_UNCHECKED);
    }
}

TEST(PaperPage, CopiesOutOfTheModelsRangeAreRefusedWhenLeaving) {
    PaperSheet s;
    ASSERT_TRUE(s.Open());
    BoxAnswerer boxes;
    s.Type(IDC_COPIES_EDIT, L"0");
    EXPECT_EQ(s.KillActive(), 1);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_NE(boxes.texts[0].find(L"Copies: 1 to 9999"), std::wstring::npos);
}

void UseMillimetres(HWND dlg)
{
    CheckRadioButton(dlg, IDC_UNIT_MM, IDC_UNIT_INCH, IDC_UNIT_MM);
    SendMessageW(dlg, WM_COMMAND, MAKEWPARAM(IDC_UNIT_MM, BN_CLICKED), 0);
}

// The custom size dialog opened from the paper list: OK stores the size,
// Cancel leaves the private devmode byte for byte as it was.
TEST(PaperPage, TheUserSizeOpensTheCustomSizeDialog) {
    {
        PaperSheet s;
        ASSERT_TRUE(s.Open());
        BoxAnswerer boxes;
        OnNextDialog(IDC_UP_WIDTH_EDIT, [](HWND dlg) {
            UseMillimetres(dlg);
            SetDlgItemTextW(dlg, IDC_UP_WIDTH_EDIT, L"200");
            SetDlgItemTextW(dlg, IDC_UP_LENGTH_EDIT, L"300");
            PostMessageW(dlg, WM_COMMAND, IDOK, 0);
        });
        s.SelectByValue(IDC_PAPERSIZE_COMBO, 256);
        EXPECT_EQ(s.Dev().nPaperSize, 256);
        EXPECT_EQ(s.Dev().sizInUserDefPaperMM.cx, 2000);
        EXPECT_EQ(s.Dev().sizInUserDefPaperMM.cy, 3000);
        EXPECT_EQ(s.Dev().sizInUserDefPaperIN.cx, 787) << "1/100 inch beside the millimetres";
    }
    {
        PaperSheet s;
        ASSERT_TRUE(s.Open());
        std::vector<BYTE> before((BYTE*)&s.Dev(), (BYTE*)&s.Dev() + sizeof(OEMDEV));
        OnNextDialog(IDC_UP_WIDTH_EDIT, [](HWND dlg) {
            SetDlgItemTextW(dlg, IDC_UP_WIDTH_EDIT, L"200");
            CheckRadioButton(dlg, IDC_UNIT_MM, IDC_UNIT_INCH, IDC_UNIT_INCH);
            SendMessageW(dlg, WM_COMMAND, MAKEWPARAM(IDC_UNIT_INCH, BN_CLICKED), 0);
            PostMessageW(dlg, WM_COMMAND, IDCANCEL, 0);
        });
        s.SelectByValue(IDC_PAPERSIZE_COMBO, 256);
        EXPECT_EQ(memcmp(before.data(), &s.Dev(), sizeof(OEMDEV)), 0) << "Cancel changes nothing";
    }
}

TEST(PaperPage, AnOutOfRangeCustomSizeKeepsTheDialogOpen) {
    PaperSheet s;
    ASSERT_TRUE(s.Open());
    BoxAnswerer boxes;
    OnNextDialog(IDC_UP_WIDTH_EDIT, [](HWND dlg) {
        UseMillimetres(dlg);
        SetDlgItemTextW(dlg, IDC_UP_WIDTH_EDIT, L"50");
        SendMessageW(dlg, WM_COMMAND, IDOK, 0);   // refused: the range message
        SetDlgItemTextW(dlg, IDC_UP_WIDTH_EDIT, L"100");
        PostMessageW(dlg, WM_COMMAND, IDOK, 0);
    });
    s.SelectByValue(IDC_PAPERSIZE_COMBO, 256);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_NE(boxes.texts[0].find(L"Width: 90 to 320 mm"), std::wstring::npos) << "the range of the width";
    EXPECT_EQ(s.Dev().sizInUserDefPaperMM.cx, 1000);
}

// Every kind of sheet data shows the page and takes a change.
TEST(PaperPage, WorksOnEachKindOfSheet) {
    for (SheetKind k : {kFullUI, kDocPlugIn, kPrnPlugIn}) {
        SCOPED_TRACE(testing::Message() << "sheet kind " << (int)k);
        PaperSheet s(k);
        BoxAnswerer boxes;
        ASSERT_TRUE(s.Open());
        s.Click(IDC_LANDSCAPE);
        s.Type(IDC_COPIES_EDIT, L"5");
        EXPECT_TRUE(s.Apply());
        EXPECT_EQ(s.Dev().nOrientation, 2);
        EXPECT_EQ(s.Dev().nCopies, 5);
        for (auto& t : boxes.texts) ADD_FAILURE() << "message: " << std::string(t.begin(), t.end());
    }
}

// Every shown text of a page or dialog fits its control and no two shown
// controls overlap (a group box and what it frames aside).
void ExpectShownControlsFit(HWND wnd) {
    struct Shown { HWND h; std::wstring cls; LONG style; RECT rc; };
    std::vector<Shown> kids;
    for (HWND h = GetWindow(wnd, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
        if (!(GetWindowLongW(h, GWL_STYLE) & WS_VISIBLE)) continue;
        wchar_t cls[64] = {0};
        GetClassNameW(h, cls, 64);
        Shown c{h, cls, GetWindowLongW(h, GWL_STYLE), {}};
        GetWindowRect(h, &c.rc);
        MapWindowPoints(NULL, wnd, (POINT*)&c.rc, 2);
        kids.push_back(c);
    }
    auto isGroup = [](const Shown& c) { return c.cls == L"Button" && (c.style & BS_TYPEMASK) == BS_GROUPBOX; };
    auto inside = [](const RECT& a, const RECT& b) {
        return a.left >= b.left && a.top >= b.top && a.right <= b.right && a.bottom <= b.bottom;
    };
    auto name = [](const Shown& c) { return std::to_string(GetDlgCtrlID(c.h)); };
    HDC dc = GetDC(wnd);
    HGDIOBJ old = SelectObject(dc, (HFONT)SendMessageW(wnd, WM_GETFONT, 0, 0));
    for (const Shown& c : kids) {
        LONG type = c.cls == L"Static" ? (c.style & SS_TYPEMASK) : (c.style & BS_TYPEMASK);
        int margin;
        if (c.cls == L"Static" && (type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT)) margin = 0;
        else if (c.cls == L"Button" && type == BS_GROUPBOX) margin = 16;
        else if (c.cls == L"Button" && (type == BS_AUTOCHECKBOX || type == BS_AUTORADIOBUTTON)) margin = 18;
        else if (c.cls == L"Button") margin = 8;
        else continue;
        wchar_t text[256] = {0};
        GetWindowTextW(c.h, text, 256);
        // A static of more lines than one wraps its text.
        if (c.cls == L"Static" && c.rc.bottom - c.rc.top > 20) continue;
        SIZE ext = {};
        GetTextExtentPoint32W(dc, text, lstrlenW(text), &ext);
        EXPECT_LE(ext.cx + margin, c.rc.right - c.rc.left)
            << "control " << name(c) << ": \"" << std::string(text, text + lstrlenW(text)) << "\" is clipped";
    }
    SelectObject(dc, old);
    ReleaseDC(wnd, dc);
    for (size_t i = 0; i < kids.size(); i++)
        for (size_t j = i + 1; j < kids.size(); j++) {
            RECT both;
            if (!IntersectRect(&both, &kids[i].rc, &kids[j].rc)) continue;
            if (isGroup(kids[i]) && inside(kids[j].rc, kids[i].rc)) continue;
            if (isGroup(kids[j]) && inside(kids[i].rc, kids[j].rc)) continue;
            ADD_FAILURE() << "control " << name(kids[i]) << " overlaps control " << name(kids[j]);
        }
}

// The page filled from the ZQ8170 model: its texts fit and nothing overlaps.
TEST(PaperPage, ItsShownControlsFitTheModelsTextsAndDoNotOverlap) {
    PaperSheet s;
    ASSERT_TRUE(s.Open());
    ExpectShownControlsFit(s.page);
    // The rows the model does not show are closed up: the copies follow the
    // media buttons directly.
    RECT media, copies;
    GetWindowRect(s.Ctl(IDC_MEDIA_AUTO_BUTTON), &media);
    GetWindowRect(s.Ctl(IDC_COPIES_EDIT), &copies);
    EXPECT_FALSE(IsWindowVisible(s.Ctl(IDC_MEDIATYPE_COMBO))) << "the model sets media in its dialogs";
    EXPECT_LT(copies.top - media.bottom, 12);
}

INT_PTR CALLBACK MeasureOnly(HWND, UINT msg, WPARAM, LPARAM lp) {
    if (msg == WM_INITDIALOG) return TRUE;
    if (msg == WM_MEASUREITEM && ((MEASUREITEMSTRUCT*)lp)->CtlType == ODT_COMBOBOX) {
        ((MEASUREITEMSTRUCT*)lp)->itemHeight = 16;
        return TRUE;
    }
    return FALSE;
}

// The page's dialogs with the model's texts: each text fits and nothing
// overlaps.
TEST(PaperPage, ItsDialogsFitTheModelsTexts) {
    PaperPrinter& p = SharedPrinter();
    HMODULE lib = LoadLibraryW((p.printer.DriverFolder() + L"WUDX4QEU.DLL").c_str());
    HMODULE templates = LoadLibraryExW((p.printer.DriverFolder() + L"WUDX4QES.DLL").c_str(), NULL,
                                       LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_TRUE(lib && templates);
    auto show = (BOOL (WINAPI*)(HWND, DWORD))(void*)GetProcAddress(lib, "Diag_ShowTemplateTexts");
    ASSERT_NE(show, nullptr);
    for (WORD id : {IDD_CUSTOMPAPER, IDD_MEDIATYPE, IDD_USERSETTING, IDD_USERPAPER, IDD_MEDIATYPEAUTO,
                    IDD_AUTHSETTING, IDD_AUTHSVSETTING}) {
        SCOPED_TRACE(id);
        HRSRC r = FindResourceW(templates, MAKEINTRESOURCEW(id), RT_DIALOG);
        ASSERT_NE(r, nullptr);
        HWND dlg = CreateDialogIndirectParamW(templates, (const DLGTEMPLATE*)LockResource(LoadResource(templates, r)),
                                              NULL, MeasureOnly, 0);
        ASSERT_NE(dlg, nullptr);
        EXPECT_TRUE(show(dlg, id)) << "the model has the dialog's texts";
        ExpectShownControlsFit(dlg);
        DestroyWindow(dlg);
    }
    FreeLibrary(templates);
    FreeLibrary(lib);
}

// An application's DocumentPropertiesW with DM_IN_PROMPT: the Paper page is
// the sheet's first page; a change there reaches the host's copies item
// while the sheet is up and the devmode returned on OK.
struct PromptRun {
    LONG copiesItem = -1;
    bool changed = false;
};
PromptRun g_prompt;

BOOL CALLBACK FindSheet(HWND h, LPARAM lp) {
    if (SendMessageW(h, PSM_GETTABCONTROL, 0, 0)) {
        *(HWND*)lp = h;
        return FALSE;
    }
    return TRUE;
}

void CALLBACK ChangeThePaperPage(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(NULL, id);
    HWND sheet = NULL;
    EnumThreadWindows(GetCurrentThreadId(), FindSheet, (LPARAM)&sheet);
    HWND page = sheet ? (HWND)SendMessageW(sheet, PSM_GETCURRENTPAGEHWND, 0, 0) : NULL;
    if (!page || !GetDlgItem(page, IDC_PAPERSIZE_COMBO)) {
        if (sheet) PostMessageW(sheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
        return;
    }
    SendDlgItemMessageW(page, IDC_LANDSCAPE, BM_CLICK, 0, 0);
    SetDlgItemTextW(page, IDC_COPIES_EDIT, L"3");
    g_prompt.changed = true;
    PAGECTX* ctx = GetPageCtxFromWnd(page);
    if (HOSTUIBLOCK* b = GetCtxHostUIBlock(ctx))
        if (OEMCUIPPARAM* cp = b->pOEMCUIPParam)
            if (OPTITEM* it = FindOptItemByDMPubID(cp->pDrvOptItems, cp->cDrvOptItems, DMPUB_COPIES_COLLATE))
                g_prompt.copiesItem = it->Sel;
    PostMessageW(sheet, PSM_PRESSBUTTON, PSBTN_OK, 0);
}

TEST(PaperPage, AnApplicationsPromptReturnsThePagesChange) {
    PaperPrinter& p = SharedPrinter();
    ASSERT_NE(p.printer.hPrinter, nullptr);
    ASSERT_NE(p.host.h, nullptr);
    p.host.SetLayout(rig::kDocPlugin);
    rig::WholeDevmode out = {};
    BoxAnswerer boxes;
    SetTimer(NULL, 0, 50, ChangeThePaperPage);
    LONG r = DocumentPropertiesW(NULL, p.printer.hPrinter, (LPWSTR)p.printer.name.c_str(), &out.dm, NULL,
                                 DM_IN_PROMPT | DM_OUT_BUFFER);
    EXPECT_EQ(r, IDOK);
    ASSERT_TRUE(g_prompt.changed) << "the Paper page was the sheet's first page";
    EXPECT_EQ(g_prompt.copiesItem, 3) << "the host's copies item follows the page";
    EXPECT_EQ(out.oem.nOrientation, 2);
    EXPECT_EQ(out.oem.nCopies, 3);
    EXPECT_EQ(out.dm.dmOrientation, DMORIENT_LANDSCAPE);
    EXPECT_EQ(out.dm.dmCopies, 3);
    for (auto& t : boxes.texts) ADD_FAILURE() << "message: " << std::string(t.begin(), t.end());
}

// A user who may not change document settings sees the controls disabled.
TEST(PaperPage, WithoutPermissionTheSettingsAreLocked) {
    PaperSheet s;
    s.noPermission = true;
    ASSERT_TRUE(s.Open());
    for (int id : {IDC_PAPERSIZE_COMBO, IDC_OUTPAPER_COMBO, IDC_PORTRAIT, IDC_LANDSCAPE, IDC_INTRAY_COMBO,
                   IDC_COPIES_EDIT, IDC_COLLATE, IDC_JOBOFFSET, IDC_ZOOM_AUTO, IDC_JOBRETENTION_COMBO})
        EXPECT_FALSE(IsWindowEnabled(s.Ctl(id))) << "control " << id;
    EXPECT_TRUE(IsWindowEnabled(s.Ctl(IDC_USERSETTING_BUTTON))) << "the dialog buttons stay";
}

}  // namespace

namespace {

// The user settings dialog from its button: OK stores the job name and the
// password's stored form, Cancel leaves the devmode as it was, and an empty
// custom name is refused with its message.
TEST(UserSettings, OkStoresCancelRestoresAndAnEmptyNameIsRefused) {
    {
        PaperSheet s;
        ASSERT_TRUE(s.Open());
        OnNextDialog(IDC_US_JOBNAME_EDIT, [](HWND dlg) {
            CheckRadioButton(dlg, IDC_US_JOBNAME_AUTO, IDC_US_JOBNAME_CUSTOM, IDC_US_JOBNAME_CUSTOM);
            SendMessageW(dlg, WM_COMMAND, IDC_US_JOBNAME_CUSTOM, 0);
            SetDlgItemTextW(dlg, IDC_US_JOBNAME_EDIT, L"Quarterly report");
            SetDlgItemTextW(dlg, IDC_US_PASSWORD_EDIT, L"1234");
            PostMessageW(dlg, WM_COMMAND, IDOK, 0);
        });
        s.Click(IDC_USERSETTING_BUTTON);
        EXPECT_EQ(s.Dev().nJobName, 1);
        EXPECT_STREQ(s.Dev().szJobName, L"Quarterly report");
        EXPECT_GT(s.Dev().nSecPasswordLen, 0);
        EXPECT_NE(memcmp(s.Dev().bySecPassword, "1234", 4), 0) << "the password is not stored in the clear";
        // Opened again, the dialog deciphers the stored form back to what was typed.
        static wchar_t shown[32];
        shown[0] = 0;
        OnNextDialog(IDC_US_JOBNAME_EDIT, [](HWND dlg) {
            GetDlgItemTextW(dlg, IDC_US_PASSWORD_EDIT, shown, 32);
            PostMessageW(dlg, WM_COMMAND, IDCANCEL, 0);
        });
        s.Click(IDC_USERSETTING_BUTTON);
        EXPECT_STREQ(shown, L"1234");
    }
    {
        PaperSheet s;
        ASSERT_TRUE(s.Open());
        std::vector<BYTE> before((BYTE*)&s.Dev(), (BYTE*)&s.Dev() + sizeof(OEMDEV));
        OnNextDialog(IDC_US_JOBNAME_EDIT, [](HWND dlg) {
            CheckRadioButton(dlg, IDC_US_JOBNAME_AUTO, IDC_US_JOBNAME_CUSTOM, IDC_US_JOBNAME_CUSTOM);
            SendMessageW(dlg, WM_COMMAND, IDC_US_JOBNAME_CUSTOM, 0);
            SendMessageW(dlg, WM_COMMAND, IDC_US_HIDEPASSWORD, 0);
            PostMessageW(dlg, WM_COMMAND, IDCANCEL, 0);
        });
        s.Click(IDC_USERSETTING_BUTTON);
        EXPECT_EQ(memcmp(before.data(), &s.Dev(), sizeof(OEMDEV)), 0) << "Cancel changes nothing";
    }
    {
        PaperSheet s;
        ASSERT_TRUE(s.Open());
        BoxAnswerer boxes;
        OnNextDialog(IDC_US_JOBNAME_EDIT, [](HWND dlg) {
            CheckRadioButton(dlg, IDC_US_JOBNAME_AUTO, IDC_US_JOBNAME_CUSTOM, IDC_US_JOBNAME_CUSTOM);
            SendMessageW(dlg, WM_COMMAND, IDC_US_JOBNAME_CUSTOM, 0);
            SetDlgItemTextW(dlg, IDC_US_JOBNAME_EDIT, L"");
            SendMessageW(dlg, WM_COMMAND, IDOK, 0);   // refused
            PostMessageW(dlg, WM_COMMAND, IDCANCEL, 0);
        });
        s.Click(IDC_USERSETTING_BUTTON);
        ASSERT_EQ(boxes.texts.size(), 1u);
        EXPECT_NE(boxes.texts[0].find(L"Enter a job name"), std::wstring::npos);
    }
}

// Choosing the secured job without a stored password opens the user
// settings with the job name locked; cancelling it puts the method back.
TEST(UserSettings, TheSecuredJobAsksForAPassword) {
    PaperSheet s;
    ASSERT_TRUE(s.Open());
    BOOL jobNameEnabled = TRUE;
    OnNextDialog(IDC_US_JOBNAME_EDIT, [&jobNameEnabled](HWND dlg) {
        jobNameEnabled = IsWindowEnabled(GetDlgItem(dlg, IDC_US_JOBNAME_AUTO));
        PostMessageW(dlg, WM_COMMAND, IDCANCEL, 0);
    });
    BYTE old = s.Dev().nOutputMethod;
    s.SelectByValue(IDC_JOBRETENTION_COMBO, 3);
    EXPECT_FALSE(jobNameEnabled) << "opened for the secured job";
    EXPECT_EQ(s.Dev().nOutputMethod, old) << "cancelled: the method goes back";
}

}  // namespace

namespace {

void SelectComboIn(HWND dlg, int id, DWORD value)
{
    HWND h = GetDlgItem(dlg, id);
    int n = (int)SendMessageW(h, CB_GETCOUNT, 0, 0);
    for (int i = 0; i < n; i++) {
        LRESULT r = SendMessageW(h, CB_GETITEMDATA, i, 0);
        if (r && r != CB_ERR && ((const OPTROWHDR*)r)->dwValue == value) {
            SendMessageW(h, CB_SETCURSEL, i, 0);
            SendMessageW(dlg, WM_COMMAND, MAKEWPARAM(id, CBN_SELENDOK), (LPARAM)h);
            return;
        }
    }
    ADD_FAILURE() << "combo " << id << " has no value " << value;
}

void SelectListRow(HWND dlg, int id, int row)
{
    LVITEMW it = {};
    it.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    it.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendDlgItemMessageW(dlg, id, LVM_SETITEMSTATE, row, (LPARAM)&it);
}

// Media per tray: the chosen tray's record takes the media; the page's tray
// and media type are the page's again when the dialog closes.
TEST(MediaTypeDialogs, PerTrayMediaIsStoredAndThePageKeepsItsTray) {
    PaperSheet s;
    ASSERT_TRUE(s.Open());
    SHORT tray = s.Dev().nDefaultSource, media = s.Dev().nMediaType;
    int rows = 0;
    OnNextDialog(IDC_MT_SETTINGS_LIST, [&rows](HWND dlg) {
        rows = (int)SendDlgItemMessageW(dlg, IDC_MT_SETTINGS_LIST, LVM_GETITEMCOUNT, 0, 0);
        SelectListRow(dlg, IDC_MT_SETTINGS_LIST, 1);
        SelectComboIn(dlg, IDC_MEDIATYPE_COMBO, 3);
        SelectComboIn(dlg, IDC_MT_WEIGHT_COMBO, 2);
        PostMessageW(dlg, WM_COMMAND, IDOK, 0);
    });
    s.Click(IDC_MEDIA_TRAY_BUTTON);
    EXPECT_EQ(rows, 5) << "one row per tray, the automatic tray left out";
    EXPECT_EQ(s.Dev().PTInfoEach[1].nPaperType2, 3);
    EXPECT_EQ(s.Dev().PTInfoEach[1].nPaperWeight, 2);
    EXPECT_EQ(s.Dev().nDefaultSource, tray);
    EXPECT_EQ(s.Dev().nMediaType, media);
}

TEST(MediaTypeDialogs, CancelLeavesTheDevmodeAsItWas) {
    for (int button : {IDC_MEDIA_TRAY_BUTTON, IDC_MEDIA_AUTO_BUTTON}) {
        PaperSheet s;
        ASSERT_TRUE(s.Open());
        std::vector<BYTE> before((BYTE*)&s.Dev(), (BYTE*)&s.Dev() + sizeof(OEMDEV));
        OnNextDialog(IDC_MT_STATUS_LIST, [](HWND dlg) {
            if (GetDlgItem(dlg, IDC_MT_SETTINGS_LIST))
                SelectListRow(dlg, IDC_MT_SETTINGS_LIST, 2);
            SelectComboIn(dlg, IDC_MEDIATYPE_COMBO, 3);
            PostMessageW(dlg, WM_COMMAND, IDCANCEL, 0);
        });
        s.Click(button);
        EXPECT_EQ(memcmp(before.data(), &s.Dev(), sizeof(OEMDEV)), 0) << "button " << button;
    }
}

// What a list view of a media dialog shows: its rows, the sum of its column
// widths against its client width, its empty cells and the texts that do not
// fit their column after the room (icon, indent) the row drawing keeps.
struct ListCells {
    int rows = 0, perPage = 0, total = 0, width = 0, empty = 0;
    std::vector<std::wstring> cut;
};
ListCells MeasureList(HWND list, int (*room)(int column)) {
    ListCells m;
    m.rows = (int)SendMessageW(list, LVM_GETITEMCOUNT, 0, 0);
    m.perPage = (int)SendMessageW(list, LVM_GETCOUNTPERPAGE, 0, 0);
    HWND header = (HWND)SendMessageW(list, LVM_GETHEADER, 0, 0);
    int columns = (int)SendMessageW(header, HDM_GETITEMCOUNT, 0, 0);
    RECT client;
    GetClientRect(list, &client);
    m.width = client.right;
    for (int c = 0; c < columns; c++) {
        int cx = (int)SendMessageW(list, LVM_GETCOLUMNWIDTH, c, 0);
        m.total += cx;
        for (int r = 0; r < m.rows; r++) {
            WCHAR text[260] = L"";
            LVITEMW it = {};
            it.iSubItem = c;
            it.pszText = text;
            it.cchTextMax = 260;
            SendMessageW(list, LVM_GETITEMTEXTW, r, (LPARAM)&it);
            int need = (int)SendMessageW(list, LVM_GETSTRINGWIDTHW, 0, (LPARAM)text) + room(c);
            if (text[0] && need > cx)
                m.cut.push_back(text);
            if (!text[0])
                m.empty++;
        }
    }
    return m;
}

// The printer's trays list shows every tray of the model and every column
// without scrolling, each cell names the tray's media, and each column is
// wide enough for its texts (the first and third keep room for their icon).
TEST(MediaTypeDialogs, TheTrayStatusListShowsWholeTexts) {
    for (int button : {IDC_MEDIA_TRAY_BUTTON, IDC_MEDIA_AUTO_BUTTON}) {
        PaperSheet s;
        ASSERT_TRUE(s.Open());
        ListCells m;
        OnNextDialog(IDC_MT_STATUS_LIST, [&](HWND dlg) {
            m = MeasureList(GetDlgItem(dlg, IDC_MT_STATUS_LIST), [](int c) { return c == 0 || c == 2 ? 16 : 0; });
            PostMessageW(dlg, WM_COMMAND, IDCANCEL, 0);
        });
        s.Click(button);
        EXPECT_EQ(m.rows, 5) << "button " << button;
        EXPECT_GE(m.perPage, m.rows) << "button " << button;
        EXPECT_LE(m.total, m.width) << "button " << button << ": the columns need a horizontal scroll bar";
        EXPECT_EQ(m.empty, 0) << "button " << button << ": cells whose media the model does not know";
        for (const std::wstring& t : m.cut)
            ADD_FAILURE() << "button " << button << ": cut short: " << std::string(t.begin(), t.end());
    }
}

// The job's media list fills its width and each cell shows its whole text
// after the room the row drawing keeps (20 pixels in the first column for
// the tray's mark, 3 in the others).
TEST(MediaTypeDialogs, TheJobsMediaListShowsWholeTextsAcrossItsWidth) {
    PaperSheet s;
    ASSERT_TRUE(s.Open());
    ListCells m;
    OnNextDialog(IDC_MT_SETTINGS_LIST, [&](HWND dlg) {
        m = MeasureList(GetDlgItem(dlg, IDC_MT_SETTINGS_LIST), [](int c) { return c == 0 ? 20 : 3; });
        PostMessageW(dlg, WM_COMMAND, IDCANCEL, 0);
    });
    s.Click(IDC_MEDIA_TRAY_BUTTON);
    EXPECT_EQ(m.rows, 5);
    EXPECT_EQ(m.total, m.width) << "the columns end short of the list's right edge or run past it";
    for (const std::wstring& t : m.cut)
        ADD_FAILURE() << "cut short: " << std::string(t.begin(), t.end());
}

TEST(MediaTypeDialogs, AutomaticTrayMediaIsStored) {
    PaperSheet s;
    ASSERT_TRUE(s.Open());
    OnNextDialog(IDC_MT_STATUS_LIST, [](HWND dlg) {
        SelectComboIn(dlg, IDC_MT_WEIGHT_COMBO, 1);
        PostMessageW(dlg, WM_COMMAND, IDOK, 0);
    });
    s.Click(IDC_MEDIA_AUTO_BUTTON);
    EXPECT_EQ(s.Dev().PTInfoAuto.nPaperWeight, 1);
}

}  // namespace

namespace {

// The ZQ8170 rules ask before punched output takes a small paper: No puts
// the old paper and its control back, and the devmode is as it was.
TEST(PaperRefusals, AnsweringNoPutsTheDevmodeBackWhole) {
    PaperSheet s;
    s.initial = [](OEMDEV& d) {
        d.bPunch = 1;
        d.nPunchNum = 4;
    };
    ASSERT_TRUE(s.Open());
    std::vector<BYTE> before((BYTE*)&s.Dev(), (BYTE*)&s.Dev() + sizeof(OEMDEV));
    BoxAnswerer boxes;
    boxes.answer = IDNO;
    s.SelectByValue(IDC_PAPERSIZE_COMBO, 11);
    ASSERT_EQ(boxes.texts.size(), 1u) << "the rule's question";
    EXPECT_EQ(memcmp(before.data(), &s.Dev(), sizeof(OEMDEV)), 0) << "the devmode equals its copy before";
    const OPTROWHDR* row = (const OPTROWHDR*)SendMessageW(
        s.Ctl(IDC_PAPERSIZE_COMBO), CB_GETITEMDATA, SendMessageW(s.Ctl(IDC_PAPERSIZE_COMBO), CB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(row->dwValue, (DWORD)(WORD)s.Dev().nPaperSize) << "the combo shows the old paper";
}

}  // namespace

namespace {

// The login button opens the authentication settings: with the device
// options' user authentication and account track on, a named user's name
// and password and the department are stored, the passwords enciphered
// and shown again deciphered in masked edits; Cancel changes nothing.
bool HoldsInTheClear(const BYTE* field, size_t size, const char* text)
{
    size_t n = strlen(text);
    for (size_t i = 0; i + n <= size; i++)
        if (memcmp(field + i, text, n) == 0) return true;
    return false;
}

void TurnOnUserAuthentication(PaperSheet& s)
{
    DEVOPTION* opt = GetCtxDevOption(s.Ctx());
    ASSERT_NE(opt, nullptr);
    opt->Option[2] = 1;   // DevUserAuthentication: on the device
    opt->Option[3] = 1;   // DevAccountTrack: on
}

void Choose(HWND dlg, int radio)
{
    CheckRadioButton(dlg, IDC_AU_PUBLICUSER, IDC_AU_RECIPIENTUSER, radio);
    SendMessageW(dlg, WM_COMMAND, radio, 0);
}

TEST(Authentication, TheLoginButtonStoresANamedUserEncipheredAndCancelChangesNothing) {
    PaperSheet s;
    ASSERT_TRUE(s.Open());
    TurnOnUserAuthentication(s);
    BoxAnswerer boxes;
    bool nameEnabledForPublic = true, masked = false;
    OnNextDialog(IDC_AU_USERNAME_EDIT, [&](HWND dlg) {
        Choose(dlg, IDC_AU_PUBLICUSER);
        nameEnabledForPublic = IsWindowEnabled(GetDlgItem(dlg, IDC_AU_USERNAME_EDIT));
        masked = (GetWindowLongW(GetDlgItem(dlg, IDC_AU_PASSWORD_EDIT), GWL_STYLE) & ES_PASSWORD) &&
                 (GetWindowLongW(GetDlgItem(dlg, IDC_AU_DEPTPASS_EDIT), GWL_STYLE) & ES_PASSWORD);
        Choose(dlg, IDC_AU_RECIPIENTUSER);
        SetDlgItemTextW(dlg, IDC_AU_USERNAME_EDIT, L"alice");
        SetDlgItemTextW(dlg, IDC_AU_PASSWORD_EDIT, L"s3cret");
        SetDlgItemTextW(dlg, IDC_AU_DEPT_EDIT, L"1234");
        SetDlgItemTextW(dlg, IDC_AU_DEPTPASS_EDIT, L"9876");
        PostMessageW(dlg, WM_COMMAND, IDOK, 0);
    });
    s.Click(IDC_AUTH_BUTTON);
    EXPECT_FALSE(nameEnabledForPublic) << "the public user has no name";
    EXPECT_TRUE(masked) << "passwords are typed into masked edits";
    OEMDEV& d = s.Dev();
    EXPECT_EQ(d.nUserAuthType, 1);
    EXPECT_STREQ(d.szRecipientUserName, L"alice");
    EXPECT_STREQ(d.szDepartmentName, "1234");
    EXPECT_GT(d.nRecipientPasswordLen, 0);
    EXPECT_GT(d.nDepartmentPasswordLen, 0);
    EXPECT_FALSE(HoldsInTheClear(d.byRecipientPassword, sizeof(d.byRecipientPassword), "s3cret"));
    EXPECT_FALSE(HoldsInTheClear(d.byDepartmentPassword, sizeof(d.byDepartmentPassword), "9876"));
    for (auto& t : boxes.texts) ADD_FAILURE() << "message: " << std::string(t.begin(), t.end());

    // Opened again: the stored passwords come back; Cancel after changes
    // leaves the devmode byte for byte as it was.
    std::vector<BYTE> before((BYTE*)&s.Dev(), (BYTE*)&s.Dev() + sizeof(OEMDEV));
    wchar_t shown[32] = {0}, shownDept[32] = {0};
    OnNextDialog(IDC_AU_USERNAME_EDIT, [&](HWND dlg) {
        GetDlgItemTextW(dlg, IDC_AU_PASSWORD_EDIT, shown, 32);
        GetDlgItemTextW(dlg, IDC_AU_DEPTPASS_EDIT, shownDept, 32);
        Choose(dlg, IDC_AU_PUBLICUSER);
        SetDlgItemTextW(dlg, IDC_AU_DEPT_EDIT, L"55");
        PostMessageW(dlg, WM_COMMAND, IDCANCEL, 0);
    });
    s.Click(IDC_AUTH_BUTTON);
    EXPECT_STREQ(shown, L"s3cret");
    EXPECT_STREQ(shownDept, L"9876");
    EXPECT_EQ(memcmp(before.data(), &s.Dev(), sizeof(OEMDEV)), 0) << "Cancel changes nothing";
}

// With the device options' user authentication off, the user choice and
// its fields are disabled; without a device answering, Verify is too.
TEST(Authentication, WithAuthenticationOffTheUserFieldsAreDisabled) {
    PaperSheet s;
    ASSERT_TRUE(s.Open());
    std::vector<int> enabled;
    OnNextDialog(IDC_AU_USERNAME_EDIT, [&](HWND dlg) {
        for (int id : {IDC_AU_PUBLICUSER, IDC_AU_RECIPIENTUSER, IDC_AU_USERNAME_EDIT, IDC_AU_PASSWORD_EDIT,
                       IDC_AU_SERVER_BUTTON, IDC_AU_VERIFY})
            if (IsWindowEnabled(GetDlgItem(dlg, id))) enabled.push_back(id);
        PostMessageW(dlg, WM_COMMAND, IDCANCEL, 0);
    });
    s.Click(IDC_AUTH_BUTTON);
    for (int id : enabled) ADD_FAILURE() << "control " << id << " is enabled";
}

}  // namespace

namespace {

// The printer's device area with the device's user authentication on, for
// the sheets opened while it lives; the printer's default area afterwards.
struct DeviceAuthenticationOn {
    HANDLE printer;
    explicit DeviceAuthenticationOn(const PaperPrinter& p) : printer(p.printer.hPrinter) {
        HMODULE lib = LoadLibraryW((p.printer.DriverFolder() + L"WUDX4QEU.DLL").c_str());
        auto reset = lib ? (int (WINAPI*)(DEVAREA*, DWORD, DWORD))(void*)GetProcAddress(lib, "Prc_ResetDevDMode")
                         : nullptr;
        if (reset) reset(&area, 0, 0);
        if (lib) FreeLibrary(lib);
        area.DevOption.Option[2] = 1;   // DevUserAuthentication: on the device
        Store();
        area.DevOption.Option[2] = 0;
    }
    ~DeviceAuthenticationOn() { Store(); }
    void Store() {
        SetPrinterDataW(printer, (LPWSTR)L"Private DevMode01", REG_BINARY, (BYTE*)&area, DEVAREA_PART1_SIZE);
        SetPrinterDataW(printer, (LPWSTR)L"Private DevMode02", REG_BINARY, (BYTE*)&area + DEVAREA_PART1_SIZE,
                        DEVAREA_PART2_SIZE);
    }
    DEVAREA area = {};
};

// A device that authenticates its users warns once per sheet, on its first
// page, when the job's user is a named user without a name.
TEST(Authentication, TheSheetWarnsOnceWhenTheJobCarriesNoUser) {
    PaperPrinter& p = SharedPrinter();
    ASSERT_NE(p.printer.hPrinter, nullptr);
    DeviceAuthenticationOn on(p);
    // A second page of the library in every sheet: the Paper page again.
    HMODULE lib = LoadLibraryW((p.printer.DriverFolder() + L"WUDX4QEU.DLL").c_str());
    ASSERT_NE(lib, nullptr);
    p.host.AddTestPage(IDD_PAPER, (DLGPROC)(void*)GetProcAddress(lib, "Prc_DocPaper1Proc"));
    struct { const char* name; BYTE type; const wchar_t* user; size_t warnings; } cases[] = {
        {"public user", 0, L"", 0},
        {"named user without a name", 1, L"", 1},
        {"named user", 1, L"bob", 0},
    };
    // The first page of a sheet takes the user's stored authentication
    // record into the devmode, so the case's user is stored there.
    std::wstring authKey = L"Software\\TESSIN DELVARO\\" + p.printer.name + L" Driver\\" + p.printer.name +
                           L"\\Authentication";
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        HKEY key = NULL;
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, authKey.c_str(), 0, NULL, 0, KEY_ALL_ACCESS, NULL, &key, NULL),
                  ERROR_SUCCESS);
        DWORD type = c.type;
        RegSetValueExW(key, L"UserType", 0, REG_DWORD, (const BYTE*)&type, sizeof(type));
        RegSetValueExW(key, L"UserName", 0, REG_SZ, (const BYTE*)c.user, (DWORD)(wcslen(c.user) + 1) * 2);
        RegCloseKey(key);
        BoxAnswerer boxes;
        PaperSheet s;
        s.initial = [&c](OEMDEV& d) {
            d.nUserAuthType = c.type;
            lstrcpyW(d.szRecipientUserName, c.user);
        };
        ASSERT_TRUE(s.Open());
        EXPECT_EQ(GetCtxDevOption(s.Ctx())->Option[2], 1);
        ASSERT_GE(s.sheet->templates.size(), 2u);
        SendMessageW(s.sheet->hwnd, PSM_SETCURSEL, s.sheet->templates.size() - 1, 0);
        Pump();
        EXPECT_NE(SendMessageW(s.sheet->hwnd, PSM_INDEXTOHWND, s.sheet->templates.size() - 1, 0), 0)
            << "the second page is made";
        EXPECT_EQ(boxes.texts.size(), c.warnings);
        if (c.warnings && !boxes.texts.empty()) {
            EXPECT_NE(boxes.texts[0].find(L"User authentication is turned on"), std::wstring::npos);
        }
    }
    p.host.AddTestPage(0, NULL);
    FreeLibrary(lib);
}

}  // namespace

namespace {

// The server settings open from the authentication settings when the
// device authenticates on a server: OK stores the chosen server, Cancel of
// either dialog leaves the devmode as it was.
TEST(Authentication, TheServerSettingsChooseTheServer) {
    // want: the server the devmode ends with, -1 the one it had; whole: the
    // devmode byte for byte as it was.
    struct { const char* name; int serverButton, authButton; SHORT want; bool whole; } cases[] = {
        {"both OK", IDOK, IDOK, 3, false},
        {"server settings cancelled", IDCANCEL, IDOK, -1, false},
        {"authentication cancelled", IDOK, IDCANCEL, -1, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        PaperSheet s;
        ASSERT_TRUE(s.Open());
        GetCtxDevOption(s.Ctx())->Option[2] = 2;   // DevUserAuthentication: on a server
        std::vector<BYTE> before((BYTE*)&s.Dev(), (BYTE*)&s.Dev() + sizeof(OEMDEV));
        bool serverEnabled = false, treeShown = true;
        int items = 0;
        OnNextDialog(IDC_AU_USERNAME_EDIT, [&](HWND dlg) {
            serverEnabled = IsWindowEnabled(GetDlgItem(dlg, IDC_AU_SERVER_BUTTON));
            OnNextDialog(IDC_SV_COMBO, [&](HWND sv) {
                items = (int)SendDlgItemMessageW(sv, IDC_SV_COMBO, CB_GETCOUNT, 0, 0);
                treeShown = IsWindowVisible(GetDlgItem(sv, IDC_SV_TREE_EDIT));
                SendDlgItemMessageW(sv, IDC_SV_COMBO, CB_SETCURSEL, 2, 0);
                PostMessageW(sv, WM_COMMAND, c.serverButton, 0);
            });
            SendMessageW(dlg, WM_COMMAND, IDC_AU_SERVER_BUTTON, 0);
            PostMessageW(dlg, WM_COMMAND, c.authButton, 0);
        });
        s.Click(IDC_AUTH_BUTTON);
        EXPECT_TRUE(serverEnabled);
        EXPECT_EQ(items, 10) << "the model's ten servers";
        EXPECT_FALSE(treeShown) << "the model has no tree or domain name";
        EXPECT_EQ(s.Dev().nServerSetting, c.want >= 0 ? c.want : ((const OEMDEV*)before.data())->nServerSetting);
        if (c.whole) {
            EXPECT_EQ(memcmp(before.data(), &s.Dev(), sizeof(OEMDEV)), 0) << "the devmode as it was";
        }
    }
}

}  // namespace

namespace {

// A host opens the authentication settings itself with its own devmode,
// device options and printer: the dialog has no owner, its caption starts
// with the driver's name, the password fields start empty, OK stores the
// named user with the password enciphered and Cancel changes nothing.
TEST(Authentication, AHostOpensTheDialogWithItsOwnDevmode) {
    PaperPrinter& p = SharedPrinter();
    ASSERT_NE(p.printer.hPrinter, nullptr);
    HMODULE lib = LoadLibraryW((p.printer.DriverFolder() + L"WUDX4QEU.DLL").c_str());
    ASSERT_NE(lib, nullptr);
    auto popup = (INT_PTR (WINAPI*)(POPUPAUTHPARAM*))(void*)GetProcAddress(lib, "Popup_UserAuthenticDlg");
    auto reset = (int (WINAPI*)(DEVAREA*, DWORD, DWORD))(void*)GetProcAddress(lib, "Prc_ResetDevDMode");
    ASSERT_TRUE(popup && reset);
    DEVAREA area = {};
    reset(&area, 0, 0);
    area.DevOption.Option[2] = 1;   // DevUserAuthentication: on the device
    rig::WholeDevmode whole = {};
    ASSERT_EQ(DocumentPropertiesW(NULL, p.printer.hPrinter, (LPWSTR)p.printer.name.c_str(), &whole.dm, NULL,
                                  DM_OUT_BUFFER), IDOK);
    OEMDEV& d = whole.oem;
    d.nRecipientPasswordLen = 4;
    memcpy(d.byRecipientPassword, "\x11\x22\x33\x44", 4);
    HANDLE printer = p.printer.hPrinter;
    POPUPAUTHPARAM param = {&d, &area.DevOption, &printer};

    std::wstring caption;
    wchar_t shown[32] = L"?";
    HWND owner = (HWND)1;
    OnNextDialog(IDC_AU_USERNAME_EDIT, [&](HWND dlg) {
        wchar_t text[300] = {0};
        GetWindowTextW(dlg, text, 300);
        caption = text;
        owner = GetWindow(dlg, GW_OWNER);
        GetDlgItemTextW(dlg, IDC_AU_PASSWORD_EDIT, shown, 32);
        Choose(dlg, IDC_AU_RECIPIENTUSER);
        SetDlgItemTextW(dlg, IDC_AU_USERNAME_EDIT, L"carol");
        SetDlgItemTextW(dlg, IDC_AU_PASSWORD_EDIT, L"pw1234");
        PostMessageW(dlg, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(popup(&param), IDOK);
    EXPECT_EQ(owner, nullptr);
    ASSERT_GT(caption.size(), wcslen(L" Authentication Settings"));
    EXPECT_EQ(caption.substr(caption.size() - wcslen(L" Authentication Settings")), L" Authentication Settings");
    EXPECT_STREQ(shown, L"") << "a host's own call starts with empty passwords";
    EXPECT_EQ(d.nUserAuthType, 1);
    EXPECT_STREQ(d.szRecipientUserName, L"carol");
    EXPECT_GT(d.nRecipientPasswordLen, 0);
    EXPECT_FALSE(HoldsInTheClear(d.byRecipientPassword, sizeof(d.byRecipientPassword), "pw1234"));

    OEMDEV before = d;
    OnNextDialog(IDC_AU_USERNAME_EDIT, [&](HWND dlg) {
        Choose(dlg, IDC_AU_PUBLICUSER);
        PostMessageW(dlg, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(popup(&param), IDCANCEL);
    EXPECT_EQ(memcmp(&before, &d, sizeof(OEMDEV)), 0) << "Cancel changes nothing";
    FreeLibrary(lib);
}

}  // namespace

namespace {

// Two hosts' dialogs open at once, one inside the other's time: each writes
// only its own devmode, both close, and a host's dialog left with empty,
// untouched password fields keeps the stored passwords.
TEST(Authentication, DialogsOfTwoHostsKeepTheirOwnDevmodes) {
    PaperPrinter& p = SharedPrinter();
    ASSERT_NE(p.printer.hPrinter, nullptr);
    HMODULE lib = LoadLibraryW((p.printer.DriverFolder() + L"WUDX4QEU.DLL").c_str());
    ASSERT_NE(lib, nullptr);
    auto popup = (INT_PTR (WINAPI*)(POPUPAUTHPARAM*))(void*)GetProcAddress(lib, "Popup_UserAuthenticDlg");
    auto reset = (int (WINAPI*)(DEVAREA*, DWORD, DWORD))(void*)GetProcAddress(lib, "Prc_ResetDevDMode");
    ASSERT_TRUE(popup && reset);
    DEVAREA area = {};
    reset(&area, 0, 0);
    area.DevOption.Option[2] = 1;   // DevUserAuthentication: on the device
    area.DevOption.Option[3] = 1;   // DevAccountTrack: on
    rig::WholeDevmode w1 = {}, w2 = {};
    ASSERT_EQ(DocumentPropertiesW(NULL, p.printer.hPrinter, (LPWSTR)p.printer.name.c_str(), &w1.dm, NULL,
                                  DM_OUT_BUFFER), IDOK);
    w2 = w1;
    OEMDEV &d1 = w1.oem, &d2 = w2.oem;
    d1.nUserAuthType = 1;
    d1.nRecipientPasswordLen = 4;
    memcpy(d1.byRecipientPassword, "\x11\x22\x33\x44", 4);
    d1.nDepartmentPasswordLen = 3;
    memcpy(d1.byDepartmentPassword, "\x55\x66\x77", 3);
    HANDLE printer = p.printer.hPrinter;
    POPUPAUTHPARAM param1 = {&d1, &area.DevOption, &printer}, param2 = {&d2, &area.DevOption, &printer};
    INT_PTR inner = 0;
    OnNextDialog(IDC_AU_USERNAME_EDIT, [&](HWND dlg) {
        SetDlgItemTextW(dlg, IDC_AU_USERNAME_EDIT, L"dave");
        OnNextDialog(IDC_AU_USERNAME_EDIT, [&](HWND dlg2) {
            Choose(dlg2, IDC_AU_RECIPIENTUSER);
            SetDlgItemTextW(dlg2, IDC_AU_USERNAME_EDIT, L"erin");
            SetDlgItemTextW(dlg2, IDC_AU_PASSWORD_EDIT, L"pw5678");
            PostMessageW(dlg2, WM_COMMAND, IDOK, 0);
        });
        inner = popup(&param2);
        PostMessageW(dlg, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(popup(&param1), IDOK);
    EXPECT_EQ(inner, IDOK);
    EXPECT_STREQ(d1.szRecipientUserName, L"dave");
    EXPECT_STREQ(d2.szRecipientUserName, L"erin");
    EXPECT_GT(d2.nRecipientPasswordLen, 0);
    EXPECT_EQ(d1.nRecipientPasswordLen, 4) << "the untouched password keeps its stored value";
    EXPECT_EQ(memcmp(d1.byRecipientPassword, "\x11\x22\x33\x44", 4), 0);
    EXPECT_EQ(d1.nDepartmentPasswordLen, 3);
    EXPECT_EQ(memcmp(d1.byDepartmentPassword, "\x55\x66\x77", 3), 0);

    // A long password, then the field cleared: nothing of the long one's
    // cipher text is left behind the short one's.
    for (const wchar_t* pw : {L"a-long-password-of-forty-characters-1234", L""}) {
        OnNextDialog(IDC_AU_USERNAME_EDIT, [&](HWND dlg) {
            SetDlgItemTextW(dlg, IDC_AU_PASSWORD_EDIT, pw);
            SendDlgItemMessageW(dlg, IDC_AU_PASSWORD_EDIT, EM_SETMODIFY, TRUE, 0);
            PostMessageW(dlg, WM_COMMAND, IDOK, 0);
        });
        EXPECT_EQ(popup(&param2), IDOK);
    }
    ASSERT_GE(d2.nRecipientPasswordLen, 0);
    ASSERT_LT(d2.nRecipientPasswordLen, 40);
    for (size_t i = (size_t)d2.nRecipientPasswordLen; i < sizeof(d2.byRecipientPassword); i++)
        EXPECT_EQ(d2.byRecipientPassword[i], 0) << i;
    FreeLibrary(lib);
}

}  // namespace

namespace {

// How many pixels of a 16 x 16 box of a list equal image i of its small
// image list drawn over the colour the row has beside the box.
int PixelsLikeImage(HWND list, int x, int y, int i) {
    UpdateWindow(list);
    HDC dc = GetDC(list);
    COLORREF back = GetPixel(dc, x - 1, y);
    HDC mem = CreateCompatibleDC(dc);
    HBITMAP bmp = CreateCompatibleBitmap(dc, 16, 16);
    HGDIOBJ old = SelectObject(mem, bmp);
    RECT all = {0, 0, 16, 16};
    HBRUSH brush = CreateSolidBrush(back);
    FillRect(mem, &all, brush);
    DeleteObject(brush);
    ImageList_Draw((HIMAGELIST)SendMessageW(list, LVM_GETIMAGELIST, LVSIL_SMALL, 0), i, mem, 0, 0, ILD_TRANSPARENT);
    int n = 0;
    for (int dy = 0; dy < 16; dy++)
        for (int dx = 0; dx < 16; dx++)
            if (GetPixel(dc, x + dx, y + dy) == GetPixel(mem, dx, dy)) n++;
    SelectObject(mem, old);
    DeleteObject(bmp);
    DeleteDC(mem);
    ReleaseDC(list, dc);
    return n;
}

// The printer's trays list shows the orientation of each tray's paper as
// an icon before its text, from the portrait and landscape icons and the
// conflict mark of its image list.
TEST(MediaTypeDialogs, TheTrayStatusListShowsTheOrientationIcons) {
    PaperSheet s;
    ASSERT_TRUE(s.Open());
    int images = -1, best = -1;
    OnNextDialog(IDC_MT_STATUS_LIST, [&](HWND dlg) {
        HWND list = GetDlgItem(dlg, IDC_MT_STATUS_LIST);
        images = ImageList_GetImageCount((HIMAGELIST)SendMessageW(list, LVM_GETIMAGELIST, LVSIL_SMALL, 0));
        RECT cell = {};
        cell.top = 2;
        cell.left = LVIR_LABEL;
        SendMessageW(list, LVM_GETSUBITEMRECT, 0, (LPARAM)&cell);
        int y = cell.top + (cell.bottom - cell.top - 16) / 2;
        best = std::max(PixelsLikeImage(list, cell.left + 2, y, 0), PixelsLikeImage(list, cell.left + 2, y, 1));
        PostMessageW(dlg, WM_COMMAND, IDCANCEL, 0);
    });
    s.Click(IDC_MEDIA_TRAY_BUTTON);
    EXPECT_EQ(images, 3) << "portrait, landscape and the mark";
    EXPECT_EQ(best, 256) << "the orientation cell starts with the portrait or landscape icon";
}

}  // namespace
