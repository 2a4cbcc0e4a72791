// The registered custom papers dialog, made from its template with the
// library's procedure on a full-interface sheet of a test printer: Add and
// OK store the papers and their forms, a name already in use is refused with
// its message, Cancel leaves the printer as it was.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include <vector>

#include "core/core.h"
#include "core/model/paperids.h"
#include "framework/framework.h"
#include "pages/paper/paper.h"
#include "resources/templates/ctlids.h"
#include "tests/paper/paperrig.h"
#include "tests/support/testprinter.h"

// Drives the real dialog procedure with DialogBoxParamW while a seam stands in for the printer's
// form calls and records the added names. The fixture loads both driver libraries, builds a
// full-interface sheet around a zeroed devmode and writes one paper to the test printer, so each
// test starts from the same block. Scripted actions work the controls, and the tests then compare
// the printer's data, the sheet's copy and the recorded names. The last test uses the same sheet
// to open the custom size dialog and collect what its help prints.
INT_PTR CALLBACK CustomPaperDlgProc(HWND, UINT, WPARAM, LPARAM);
INT_PTR CALLBACK UserPaperDlgProc(HWND, UINT, WPARAM, LPARAM);

namespace {

// Global because the seam functions get no context argument; SetUp empties it, so the names belong
// to one test.
std::vector<std::wstring> g_added;
BOOL WINAPI AddSeam(HANDLE, DWORD, LPBYTE p)
{
    g_added.push_back(((FORM_INFO_1W*)p)->pName);
    return TRUE;
}
BOOL WINAPI DeleteSeam(HANDLE, LPWSTR) { return TRUE; }
// Answers that no form exists, by a FALSE return and the last error together, so storing finds no
// old form to delete.
BOOL WINAPI GetSeam(HANDLE, LPWSTR, DWORD, LPBYTE, DWORD, LPDWORD)
{
    SetLastError(ERROR_INVALID_FORM_NAME);
    return FALSE;
}

class CustomPaperDialog : public ::testing::Test {
protected:
    static rig::StagedFolder* folder;
    static rig::TestPrinter* printer;
    HMODULE staged = NULL, templates = NULL;
    paper_test::Zeroed<HOSTFULLSHEET> sheet;
    // The sheet's pDevMode points into this vector, so it must not be resized once SetUp has taken
    // the address.
    std::vector<BYTE> devmode;
    PAGECTX ctx = {};
    static void SetUpTestSuite() {
        folder = new rig::StagedFolder(rig::kAllOurs);
        printer = new rig::TestPrinter(L"ZQ8170 Custom Paper Dialog", *folder);
    }
    static void TearDownTestSuite() {
        // The printer was built from the folder, so it is deleted first.
        delete printer;
        delete folder;
    }
    void SetUp() override {
        ASSERT_NE(printer->hPrinter, nullptr);
        staged = LoadLibraryW(folder->Path(L"WUDX4QEU.DLL").c_str());
        templates = LoadLibraryW(folder->Path(L"WUDX4QES.DLL").c_str());
        ASSERT_TRUE(staged && templates);
        SetDllInstance(staged);
        FreeMessageBlocks();
        AllocMessageBlocks();
        LoadModelDescFile(staged);
        SetDlgResInst(templates);
        FORMSEAM seam = {AddSeam, DeleteSeam, GetSeam};
        SetFormSeam(&seam);
        g_added.clear();
        devmode.assign(FULLUI_DM_DEVOPTIONEXT + 256, 0);
        sheet.p->byLayout = SHEET_FULLUI;
        sheet.p->pDevMode = (DEVMODEW*)devmode.data();
        sheet.p->hPrinter = printer->hPrinter;
        sheet.p->dwPermission = 1;
        ctx.dwSize = sizeof(ctx);
        // The dialog procedures receive ctx as their init parameter and reach the sheet through
        // this field.
        ctx.lParam = (LPARAM)sheet.p;
        CUSTOMPAPERDATA d = {};
        d.PaperCount = 1;
        lstrcpyW(d.Rows[0].szName, L"Postcard wide");
        // Sizes are in thousandths of a millimetre: 150000 is 150 mm, and the image area ends
        // 4000, or 4 mm, before the right and bottom edges.
        d.Rows[0].nWidth = 150000;
        d.Rows[0].nLength = 200000;
        d.Rows[0].nImageRight = 146000;
        d.Rows[0].nImageBottom = 196000;
        d.Rows[0].nPaperId = 512;
        ASSERT_TRUE(WriteCustomPaperData(printer->hPrinter, &d));
    }
    void TearDown() override {
        // The seam, resource instance and model data are dropped before the libraries are
        // unloaded, so none of them refers to an unloaded module.
        SetFormSeam(NULL);
        SetDlgResInst(NULL);
        FreeModelData();
        FreeMessageBlocks();
        SetDllInstance(NULL);
        // GoogleTest runs TearDown even when an ASSERT stopped SetUp, so either handle may still
        // be NULL here.
        if (templates) FreeLibrary(templates);
        if (staged) FreeLibrary(staged);
    }
    // The actions are registered first because DialogBoxParamW returns only when the dialog has
    // ended. They must therefore post IDOK or IDCANCEL themselves, or the test hangs.
    INT_PTR Run(std::function<void(HWND)> actions) {
        paper_test::OnNextDialog(IDC_CP_LIST, actions);
        return DialogBoxParamW(templates, MAKEINTRESOURCEW(IDD_CUSTOMPAPER), NULL, CustomPaperDlgProc, (LPARAM)&ctx);
    }
    CUSTOMPAPERDATA Stored() {
        CUSTOMPAPERDATA d;
        ReadCustomPaperData(printer->hPrinter, &d);
        return d;
    }
};
rig::StagedFolder* CustomPaperDialog::folder;
rig::TestPrinter* CustomPaperDialog::printer;

TEST_F(CustomPaperDialog, AddAndOkStoreThePapersAndTheirForms) {
    int listed = 0;
    BOOL okWhileUnnamed = TRUE;
    INT_PTR r = Run([&](HWND dlg) {
        listed = (int)SendDlgItemMessageW(dlg, IDC_CP_LIST, LB_GETCOUNT, 0, 0);
        SendMessageW(dlg, WM_COMMAND, MAKEWPARAM(IDC_CP_ADD, BN_CLICKED), 0);
        okWhileUnnamed = IsWindowEnabled(GetDlgItem(dlg, IDOK));
        // Setting the text of a single-line edit sends EN_CHANGE, so the dialog hears of the name
        // as if it had been typed.
        SetDlgItemTextW(dlg, IDC_CP_NAME_EDIT, L"Banner");
        // Posted, not sent, so the lambda returns before the dialog handles OK and closes.
        PostMessageW(dlg, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(r, IDOK);
    EXPECT_EQ(listed, 1);
    EXPECT_FALSE(okWhileUnnamed) << "OK waits for a name";
    CUSTOMPAPERDATA d = Stored();
    ASSERT_EQ(d.PaperCount, 2);
    EXPECT_STREQ(d.Rows[1].szName, L"Banner");
    // The paper written by SetUp holds 512, so the new one takes the next free id.
    EXPECT_EQ(d.Rows[1].nPaperId, 513);
    EXPECT_EQ(d.Rows[1].nWidth, 150000) << "a copy of the selected paper";
    // The forms of the whole list are added in row order, not just the new paper's.
    std::vector<std::wstring> want = {L"Postcard wide", L"Banner"};
    EXPECT_EQ(g_added, want);
    EXPECT_EQ(sheet.p->PageData.PageData.pCustomPaperBackup, nullptr) << "the backup is freed";
}

TEST_F(CustomPaperDialog, ANameInUseIsRefusedAndCancelChangesNothing) {
    // Catches the message box, which would otherwise wait for a user.
    paper_test::BoxAnswerer boxes;
    CUSTOMPAPERDATA before = Stored();
    INT_PTR r = Run([](HWND dlg) {
        SendMessageW(dlg, WM_COMMAND, MAKEWPARAM(IDC_CP_ADD, BN_CLICKED), 0);
        // Differs from the stored "Postcard wide" only in case, so the check for a used name must
        // ignore case.
        SetDlgItemTextW(dlg, IDC_CP_NAME_EDIT, L"postcard WIDE");
        SendMessageW(dlg, WM_COMMAND, IDOK, 0);   // refused: the name of the other paper
        PostMessageW(dlg, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(r, IDCANCEL);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_NE(boxes.texts[0].find(L"\"postcard WIDE\""), std::wstring::npos) << "the name in the message";
    CUSTOMPAPERDATA after = Stored();
    EXPECT_EQ(memcmp(&before, &after, sizeof(before)), 0);
    EXPECT_TRUE(g_added.empty());
    EXPECT_EQ(sheet.p->PageData.PageData.pCustomPaperBackup, nullptr) << "Cancel frees the backup";
    EXPECT_EQ(memcmp(&before, &sheet.p->PageData.PageData.CustomPaperData, sizeof(before)), 0)
        << "the sheet's copy of the papers is the printer's";
}

// Add and Delete change the sheet's copy while the dialog is open; Cancel
// puts back the papers the dialog was opened with.
TEST_F(CustomPaperDialog, CancelAfterAddAndDeleteRestoresTheSheetsPapers) {
    paper_test::BoxAnswerer boxes;
    // Yes to any question, so a prompt about the deletion cannot keep the paper in the list.
    boxes.answer = IDYES;
    CUSTOMPAPERDATA before = Stored();
    SHORT whileOpen = -1;
    INT_PTR r = Run([&](HWND dlg) {
        SendMessageW(dlg, WM_COMMAND, MAKEWPARAM(IDC_CP_DELETE, BN_CLICKED), 0);
        // Read between the two steps: deleting the only paper takes the count from 1 to 0, and the
        // Add below would bring it back to 1 and hide the change.
        whileOpen = sheet.p->PageData.PageData.CustomPaperData.PaperCount;
        SendMessageW(dlg, WM_COMMAND, MAKEWPARAM(IDC_CP_ADD, BN_CLICKED), 0);
        PostMessageW(dlg, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(r, IDCANCEL);
    EXPECT_NE(whileOpen, before.PaperCount) << "the dialog works on the sheet's copy";
    EXPECT_EQ(memcmp(&before, &sheet.p->PageData.PageData.CustomPaperData, sizeof(before)), 0);
    CUSTOMPAPERDATA after = Stored();
    EXPECT_EQ(memcmp(&before, &after, sizeof(before)), 0);
    EXPECT_TRUE(g_added.empty());
}

// Help in the custom size dialog, with the diagnostic's chord held and the
// printer's switch set, lists the dialog's texts instead of opening help.
std::vector<std::wstring> g_clipLines;
void RecordClipLine(const WCHAR* line) { g_clipLines.push_back(line); }

TEST_F(CustomPaperDialog, TheCustomSizeDialogsHelpRunsTheClipTest) {
    DWORD mode = 3;
    // Kept in the printer's own data, and the printer is shared by the suite, so the value is set
    // back to 0 after the dialog.
    ASSERT_EQ(SetPrinterDataW(printer->hPrinter, (LPWSTR)L"ClipTest", REG_DWORD, (BYTE*)&mode, 4),
              (DWORD)ERROR_SUCCESS);
    g_clipLines.clear();
    SetClipTestOutput(RecordClipLine);
    paper_test::OnNextDialog(IDC_UP_WIDTH_EDIT, [](HWND dlg) {
        BYTE keys[256] = {0};
        // The high bit, 0x80, marks a key as down in the thread's key table.
        keys[VK_LCONTROL] = keys[VK_LSHIFT] = keys[VK_LMENU] = 0x80;
        SetKeyboardState(keys);
        // Sent, so help is handled completely while the three keys still count as held.
        SendMessageW(dlg, WM_COMMAND, IDHELP, 0);
        ZeroMemory(keys, sizeof(keys));
        // Releases the keys again; otherwise later dialogs on this thread would see them down.
        SetKeyboardState(keys);
        PostMessageW(dlg, WM_COMMAND, IDCANCEL, 0);
    });
    DialogBoxParamW(templates, MAKEINTRESOURCEW(IDD_USERPAPER), NULL, UserPaperDlgProc, (LPARAM)&ctx);
    SetClipTestOutput(NULL);
    mode = 0;
    SetPrinterDataW(printer->hPrinter, (LPWSTR)L"ClipTest", REG_DWORD, (BYTE*)&mode, 4);
    // An ASSERT, because front and back below may not be called on an empty vector.
    ASSERT_GE(g_clipLines.size(), 2u);
    EXPECT_NE(g_clipLines.front().find(L"Custom Size Settings Dialog Start"), std::wstring::npos)
        << g_clipLines.front();
    EXPECT_NE(g_clipLines.back().find(L"Custom Size Settings Dialog Finish"), std::wstring::npos)
        << g_clipLines.back();
    // At least six lines, which leaves four or more between the start and finish lines.
    EXPECT_GT(g_clipLines.size(), 5u) << "a line per control";
}

}  // namespace
