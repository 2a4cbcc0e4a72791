// The printer's stored custom papers, which forms may be offered, and the
// sheet's PaperSize and OutPaperSize lists, against a real printer in the
// Wine prefix with Wine's built-in forms.
#include <gtest/gtest.h>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/framework.h"
#include "tests/papers/papermodel.h"
#include "tests/support/rig.h"
#include "tests/support/testprinter.h"

using namespace papertest;

namespace {

const wchar_t kPrinter[] = L"ZQ8170 Papers";

CUSTOMPAPERROW CustomRow(const wchar_t* name, SHORT id, LONG w, LONG l) {
    CUSTOMPAPERROW r = {};
    lstrcpynW(r.szName, name, CUSTOMPAPER_NAME_LEN);
    r.nWidth = w;
    r.nLength = l;
    r.nImageLeft = 4200;
    r.nImageTop = 4300;
    r.nImageRight = w - 4400;
    r.nImageBottom = l - 4500;
    r.nPaperId = id;
    r.nUnit = 1;
    return r;
}

FORM_INFO_1W Form(const wchar_t* name, LONG cx, LONG cy) {
    FORM_INFO_1W f = {};
    f.pName = (LPWSTR)name;
    f.Size.cx = cx;
    f.Size.cy = cy;
    return f;
}

TEST(IsFormListable, SizeOrientationAndNames) {
    PaperModel m;
    m.caps.UserPaperWidthMax = 2000;   // A4 lies outside the user size here
    m.caps.UserPaperLengthMin = 1000;
    CUSTOMPAPERDATA custom = {};
    custom.PaperCount = 1;
    custom.Rows[0] = CustomRow(L"Postcard", 512, 100000, 148000);
    struct Case {
        const char* name;
        FORM_INFO_1W form;
        BOOL landscapeRule;
        BOOL want;
        DWORD userSize;
    } cases[] = {
        {"A4 size, own name", Form(L"Office A4", 210000, 297000), FALSE, TRUE, 0},
        {"named like a model paper", Form(L"A4 (210 x 297 mm)", 210000, 297000), FALSE, FALSE, 0},
        {"named like a custom paper", Form(L"Postcard", 100000, 148000), FALSE, FALSE, 0},
        {"within the user size", Form(L"Card", 100000, 148000), FALSE, TRUE, 1},
        {"neither", Form(L"Odd", 250000, 148000), FALSE, FALSE, 0},
        {"landscape, rule off", Form(L"Wide", 148000, 100000), FALSE, TRUE, 1},
        {"landscape, rule on", Form(L"Wide", 297000, 210000), TRUE, FALSE, 0},
        {"name case differs", Form(L"a4 (210 x 297 mm)", 210000, 297000), FALSE, TRUE, 0},
    };
    for (const Case& c : cases) {
        m.caps.Paper_L_LargerThan_W = c.landscapeRule;
        DWORD flag = 7;
        EXPECT_EQ(IsFormListable(&custom, &c.form, &flag), c.want) << c.name;
        EXPECT_EQ(flag, c.userSize) << c.name;
    }
    FORM_INFO_1W noName = Form(NULL, 100000, 148000);
    EXPECT_TRUE(IsFormListable(NULL, &noName, NULL));
    EXPECT_FALSE(IsFormListable(NULL, NULL, NULL));
}

// Custom papers as they are listed; a block from outside is held to what
// it can hold.
TEST(CustomPaperRows, MarginsAndHostileBlocks) {
    PaperModel m;
    CUSTOMPAPERDATA custom = {};
    custom.PaperCount = 3;
    custom.Rows[0] = CustomRow(L"Wide", 512, 100000, 148000);
    custom.Rows[0].nImageRight = 96000;
    custom.Rows[1] = CustomRow(L"Bad id", 0x1001, 100000, 148000);
    custom.Rows[2] = CustomRow(L"", 522, 0x7FFFFFFF, 148000);
    custom.Rows[2].nImageRight = (LONG)0x80000000;
    for (int i = 0; i < CUSTOMPAPER_NAME_LEN; i++) custom.Rows[2].szName[i] = L'N';   // not terminated
    PAPERLISTREC* list = NULL;
    DWORD n = BuildPaperSizeList(NULL, &custom, FALSE, &list);
    ASSERT_TRUE(list);
    ASSERT_EQ(n, 4u + 2u) << "four model papers and two custom ones; id 0x1001 is left out";
    const PAPERLISTREC& r = list[4];
    EXPECT_STREQ(r.hdr.szKeyword, "CustomPaper");
    EXPECT_EQ(r.hdr.dwSize, 180u);
    EXPECT_EQ(r.dwPaperId, 512u);
    EXPECT_EQ(r.hdr.dwValue, 512u);
    EXPECT_EQ(r.hdr.wIconId, 0x7F03);
    EXPECT_STREQ(r.szText, L"Wide");
    EXPECT_EQ(r.nWidth, 1000);
    EXPECT_EQ(r.nMargin[0], 42);
    EXPECT_EQ(r.nMargin[1], 43);
    EXPECT_EQ(r.nMargin[2], 40) << "(100000 - 96000) / 100";
    EXPECT_EQ(r.nMargin[3], 45);
    EXPECT_EQ(r.dwUnit, 1u);
    EXPECT_EQ(std::wstring(list[5].szText), std::wstring(20, L'N')) << "20 characters of an unterminated name";
    EXPECT_EQ(list[5].nMargin[2], (LONG)((0x7FFFFFFFLL + 0x80000000LL) / 100)) << "no overflow";
    EXPECT_EQ(list[n].hdr.dwSize, 0u) << "ends at a row of zeros";
    EXPECT_STREQ(list[0].hdr.szKeyword, "A4");
    EXPECT_STREQ(list[0].szText, L"A4 (210 x 297 mm)");
    EXPECT_EQ(list[0].nMargin[0], 42);
    FreeOptList(list);

    struct { SHORT count; DWORD want; } counts[] = {{50, 4 + 2}, {-3, 4}, {0, 4}, {10, 4 + 2}};
    for (auto& c : counts) {
        custom.PaperCount = c.count;
        n = BuildPaperSizeList(NULL, &custom, FALSE, &list);
        EXPECT_EQ(n, c.want) << "PaperCount " << c.count;
        FreeOptList(list);
    }
}

INT_PTR CALLBACK NoProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

struct PrinterFixture : ::testing::Test {
    static rig::StagedFolder* folder;
    static rig::TestPrinter* printer;
    static void SetUpTestSuite() {
        folder = new rig::StagedFolder(rig::kAllOurs);
        printer = new rig::TestPrinter(kPrinter, *folder);
    }
    static void TearDownTestSuite() {
        delete printer;
        delete folder;
    }
    HANDLE h() const { return printer->hPrinter; }
    void SetUp() override { ASSERT_TRUE(h()) << "test printer not installed"; }
    bool SetRaw(const std::vector<BYTE>& bytes) {
        return SetPrinterDataW(h(), (LPWSTR)L"CustomPaperData", REG_BINARY, (BYTE*)bytes.data(),
                               (DWORD)bytes.size()) == ERROR_SUCCESS;
    }
    std::vector<FORM_INFO_1W> forms;
    std::vector<BYTE> formBuf;
    void LoadForms() {
        DWORD cb = 0, n = 0;
        EnumFormsW(h(), 1, NULL, 0, &cb, &n);
        formBuf.resize(cb);
        ASSERT_TRUE(EnumFormsW(h(), 1, formBuf.data(), cb, &cb, &n));
        forms.assign((FORM_INFO_1W*)formBuf.data(), (FORM_INFO_1W*)formBuf.data() + n);
    }
};
rig::StagedFolder* PrinterFixture::folder;
rig::TestPrinter* PrinterFixture::printer;

TEST_F(PrinterFixture, CustomPaperDataRoundTripsAndDamagedValuesReadEmpty) {
    // The printer is new: no value yet. (Wine's spooler lacks
    // DeletePrinterDataW, so the missing value is seen only here.)
    CUSTOMPAPERDATA back, zero = {};
    memset(&back, 0xCC, sizeof(back));
    EXPECT_FALSE(ReadCustomPaperData(h(), &back)) << "missing value";
    EXPECT_EQ(memcmp(&back, &zero, sizeof(zero)), 0);
    EXPECT_FALSE(ReadCustomPaperData(h(), NULL));

    CUSTOMPAPERDATA data = {};
    data.PaperCount = 2;
    data.Rows[0] = CustomRow(L"Envelope", 512, 110000, 220000);
    data.Rows[1] = CustomRow(L"Card", 513, 100000, 148000);
    ASSERT_TRUE(WriteCustomPaperData(h(), &data));
    memset(&back, 0xCC, sizeof(back));
    ASSERT_TRUE(ReadCustomPaperData(h(), &back));
    EXPECT_EQ(memcmp(&back, &data, sizeof(data)), 0);

    struct { const char* name; std::vector<BYTE> bytes; } damaged[] = {
        {"short", std::vector<BYTE>(100, 0x05)},
        {"long", std::vector<BYTE>(1000, 0x05)},
        {"one byte short", std::vector<BYTE>(681, 0x05)},
    };
    for (auto& c : damaged) {
        ASSERT_TRUE(SetRaw(c.bytes)) << c.name;
        memset(&back, 0xCC, sizeof(back));
        EXPECT_FALSE(ReadCustomPaperData(h(), &back)) << c.name;
        EXPECT_EQ(memcmp(&back, &zero, sizeof(zero)), 0) << c.name << ": no custom papers";
    }
}

// Wine's built-in forms: those that fit are listed with their position
// among all forms, the others and those named like model papers are not.
TEST_F(PrinterFixture, FormsOfTheSpoolerInTheLists) {
    PaperModel m;
    LoadForms();
    ASSERT_GT(forms.size(), 50u) << "Wine's built-in forms";
    PAPERLISTREC* list = NULL;
    DWORD n = BuildPaperSizeList(kPrinter, NULL, TRUE, &list);
    ASSERT_TRUE(list);
    DWORD nForms = 0, nUser = 0;
    bool sawLetter = false;
    for (DWORD i = 4; i < n; i++) {
        const PAPERLISTREC& r = list[i];
        ASSERT_TRUE(r.dwPaperId & 0x1000) << i;
        DWORD pos = (r.dwPaperId & 0xFFF) - 1;
        ASSERT_LT(pos, forms.size());
        EXPECT_STREQ(r.szText, forms[pos].pName) << "id names its position among all forms";
        EXPECT_STREQ(r.hdr.szKeyword, "OutServerPaper");
        EXPECT_EQ(r.nWidth, forms[pos].Size.cx / 100);
        EXPECT_EQ(r.nMargin[0], 41) << "the model's general margins";
        EXPECT_EQ(r.nMargin[3], 44);
        DWORD flag = 9;
        EXPECT_TRUE(IsFormListable(NULL, &forms[pos], &flag));
        EXPECT_EQ(r.bUserSize, flag);
        nUser += r.bUserSize;
        nForms++;
        sawLetter |= lstrcmpW(r.szText, L"Letter") == 0;
    }
    EXPECT_GT(nForms, 10u);
    EXPECT_LT(nForms, forms.size()) << "forms larger than any paper are left out";
    EXPECT_FALSE(sawLetter) << "\"Letter\" is the display name of a model paper";

    PAPERLISTREC* out = NULL;
    CUSTOMPAPERDATA custom = {};
    custom.PaperCount = 1;
    custom.Rows[0] = CustomRow(L"Card", 513, 100000, 148000);
    DWORD nOut = BuildOutPaperSizeList(kPrinter, &custom, FALSE, list, &out);
    ASSERT_TRUE(out);
    ASSERT_EQ(nOut, 2u + 1u + nUser);
    EXPECT_EQ(out[0].dwPaperId, 356u);
    EXPECT_STREQ(out[0].szText, L"Same as paper size");
    EXPECT_EQ(out[0].hdr.dwSize, 180u);
    EXPECT_STREQ(out[2].hdr.szKeyword, "OutCustomPaper");
    EXPECT_EQ(out[2].dwPaperId, 513u);
    for (DWORD i = 3; i < nOut; i++) EXPECT_EQ(out[i].bUserSize, 1u);
    EXPECT_EQ(out[nOut].hdr.dwSize, 0u);
    FreeOptList(out);
    FreeOptList(list);

    n = BuildPaperSizeList(L"No Such Printer", NULL, TRUE, &list);
    EXPECT_EQ(n, 4u) << "forms are left out when the printer does not open";
    FreeOptList(list);
}

// A full-UI sheet: its lists are built at the first page's WM_INITDIALOG with
// the printer's custom papers, and freed at the first WM_DESTROY.
TEST_F(PrinterFixture, SheetListsAreBuiltOnceAndFreed) {
    PaperModel m;
    CUSTOMPAPERDATA data = {};
    data.PaperCount = 1;
    data.Rows[0] = CustomRow(L"Envelope", 512, 110000, 220000);
    ASSERT_TRUE(WriteCustomPaperData(h(), &data));

    HOSTFULLSHEET* sheet = (HOSTFULLSHEET*)calloc(1, sizeof(HOSTFULLSHEET));
    std::vector<BYTE> dm(FULLUI_DM_DEVOPTIONEXT + 256, 0);
    DEVOPTION* opt = (DEVOPTION*)(dm.data() + FULLUI_DM_DEVOPTION);
    opt->UseServerForm = 1;
    sheet->hPrinter = h();
    sheet->pDevMode = (DEVMODEW*)dm.data();
    PAGECTX ctx = {};
    ctx.dwSize = sizeof(ctx);
    ctx.lParam = (LPARAM)sheet;
    ASSERT_EQ(GetCtxDevOption(&ctx), opt);

    // A page keeps its context in DWLP_USER.
    struct { DLGTEMPLATE t; WORD menu, cls, title; } tmpl = {{WS_POPUP, 0, 0, 0, 0, 10, 10}, 0, 0, 0};
    HWND page = CreateDialogIndirectParamW(NULL, &tmpl.t, NULL, NoProc, 0);
    ASSERT_TRUE(page);
    SetWindowLongPtrW(page, DWLP_USER, (LONG_PTR)&ctx);
    PaperListPageMsg(page, WM_INITDIALOG, 0, &ctx);
    PAGEDATA* pd = GetCtxPageData(&ctx);
    ASSERT_TRUE(pd);
    EXPECT_EQ(pd->bPaperListsBuilt, 1u);
    ASSERT_TRUE(GetCtxPaperList(&ctx));
    ASSERT_TRUE(GetCtxOutPaperList(&ctx));
    DWORD n = GetCtxPaperCount(&ctx);
    EXPECT_GT(n, 5u) << "model papers, the custom paper and forms";
    EXPECT_EQ(GetCtxPaperList(&ctx)[4].dwPaperId, 512u);
    EXPECT_EQ(pd->CustomPaperData.PaperCount, 1) << "read from the printer";
    EXPECT_GT(GetCtxOutPaperCount(&ctx), 3u);

    PAPERLISTREC* first = GetCtxPaperList(&ctx);
    PaperListPageMsg(page, WM_INITDIALOG, 0, &ctx);
    EXPECT_EQ(GetCtxPaperList(&ctx), first) << "built once per sheet";

    PaperListPageMsg(page, WM_DESTROY, 0, &ctx);
    EXPECT_EQ(GetCtxPaperList(&ctx), nullptr);
    EXPECT_EQ(GetCtxPaperCount(&ctx), 0u);
    EXPECT_EQ(pd->bPaperListsBuilt, 0u);
    PaperListPageMsg(page, WM_DESTROY, 0, &ctx);   // later calls find nothing to free

    // No-save sheets list no forms.
    sheet->bNoSave = 1;
    PaperListPageMsg(page, WM_INITDIALOG, 0, &ctx);
    EXPECT_EQ(GetCtxPaperCount(&ctx), 5u);
    PaperListPageMsg(page, WM_DESTROY, 0, &ctx);
    DestroyWindow(page);
    free(sheet);

    EXPECT_EQ(GetCtxPaperList(NULL), nullptr);
    EXPECT_EQ(GetCtxOutPaperCount(NULL), 0u);
    PaperListPageMsg(NULL, WM_INITDIALOG, 0, NULL);
}

}  // namespace
