// The context accessors over the host's three kinds of sheet data, built
// here as the host builds them.
#include <gtest/gtest.h>

#include <memory>

#include "core/devmode/defdevmode.h"
#include "core/model/devoptionlist.h"
#include "framework/framework.h"
#include "tests/framework/dlgtemplate.h"
#include "tests/support/rig.h"
#include "tests/support/testprinter.h"

namespace {

// Owns a zeroed block for a sheet structure and runs no constructor on it. A copy would free the
// same block twice, so it is passed on by its pointer p.
template <typename T> struct Zeroed {
    T* p = (T*)calloc(1, sizeof(T));
    ~Zeroed() { free(p); }
};

// A plug-in host: parameter blocks, a devmode and a UI block.
struct PlugIn {
    Zeroed<HOSTUIBLOCK> ui;
    OEMCUIPPARAM cui = {};
    OEMUIPSPARAM uips = {};
    DEVMODEW pub = {};
    OEMDEV dev;
    // The flags become the host's dwFlags, from which permission and the kind of document are
    // worked out. The blocks point at this object's own members, so it must not be copied or
    // moved.
    PlugIn(DWORD flags) {
        ZeroMemory(&dev, sizeof(dev));
        ui.p->byLayout = 1;
        ui.p->byKind = SHEETKIND_DOCUMENT;
        ui.p->pOEMCUIPParam = &cui;
        ui.p->pOEMUIPSParam = &uips;
        cui.pPublicDM = &pub;
        // Compared but not used by the tests that keep it. Tests that need the spooler replace it
        // with a real printer handle first.
        uips.hPrinter = (HANDLE)0x1234;
        uips.pOEMDM = &dev;
        uips.dwFlags = flags;
        ui.p->bNoSave = 1;
    }
};

// The context borrows the sheet through lParam, so the sheet has to outlive it.
PAGECTX Ctx(void* sheet) {
    PAGECTX c = {};
    c.dwSize = sizeof(c);
    c.lParam = (LPARAM)sheet;
    return c;
}

TEST(SheetContext, FullUISheetReadsItsOffsetsAndTheDevmode) {
    Zeroed<HOSTFULLSHEET> s;
    // A plain byte buffer, since the private parts follow the public devmode at fixed offsets. It
    // extends 144 bytes past the start of the last block, so every address checked below lies
    // inside it.
    std::unique_ptr<BYTE[]> dm(new BYTE[FULLUI_DM_DEVOPTIONEXT + 144]());
    s.p->pDevMode = (DEVMODEW*)dm.get();
    s.p->hPrinter = (HANDLE)0x77;
    s.p->dwPermission = 1;
    s.p->dwUserDocument = 1;
    PAGECTX c = Ctx(s.p);
    EXPECT_TRUE(IsFullUISheet(&c));
    EXPECT_EQ(GetSheetKind(&c), 0);
    EXPECT_EQ(GetCtxOEMDev(&c), (OEMDEV*)(dm.get() + 224));
    EXPECT_EQ(GetCtxDevOption(&c), (DEVOPTION*)(dm.get() + 8296));
    // The device options start at 8296 and take 968 bytes, so the block after them begins at 8296
    // + 968 = 9264.
    EXPECT_EQ(GetCtxDevOptionExt(&c), dm.get() + 9264);
    EXPECT_EQ(GetCtxPublicDMode(&c), (DEVMODEW*)dm.get());
    EXPECT_EQ(GetCtxPrinterHandle(&c), (HANDLE)0x77);
    // The offsets are written as numbers on purpose: they tie the structure to the host's layout,
    // and a field added or resized before them makes the check fail.
    EXPECT_EQ((BYTE*)GetCtxPageData(&c), (BYTE*)s.p + 42310);
    EXPECT_EQ((BYTE*)GetCtxSavedOEMDev(&c), (BYTE*)s.p + 34192);
    EXPECT_EQ(GetCtxSheetFlags(&c), 0u);
    EXPECT_TRUE(CanChangeDocSettings(&c));
    EXPECT_TRUE(CanChangePrnSettings(&c));
    EXPECT_TRUE(IsCtxUserDocument(&c));
    // The field is not a plain yes or no: 1 means a user document, while 2 does not.
    s.p->dwUserDocument = 2;
    EXPECT_FALSE(IsCtxUserDocument(&c));
    EXPECT_TRUE(CheckCtxOptItem419(&c));
    EXPECT_EQ(GetCtxNoSaveFlag(&c), 0u);
    // The sheet is marked although its no-save flag reads 0. NotifyHostCallback, by contrast,
    // leaves a plug-in sheet unmarked in that state.
    SetCtxChangedFlag(&c);
    EXPECT_EQ(s.p->bChanged, 1u);
    // The accessors must test the pointer before adding to it. Otherwise a null devmode would give
    // the small, wrong address 224 instead of null.
    s.p->pDevMode = NULL;
    EXPECT_EQ(GetCtxOEMDev(&c), nullptr) << "a full-UI sheet without a devmode";
    EXPECT_EQ(GetCtxDevOption(&c), nullptr);
}

TEST(SheetContext, DocumentSheetReadsTheHostsParameterBlocks) {
    // DM_NOPERMISSION closes the document settings, and DM_USER_DEFAULT without DM_ADVANCED makes
    // this the user's defaults.
    PlugIn h(DM_NOPERMISSION | DM_USER_DEFAULT);
    PAGECTX c = Ctx(h.ui.p);
    EXPECT_FALSE(IsFullUISheet(&c));
    EXPECT_EQ(GetSheetKind(&c), SHEETKIND_DOCUMENT);
    EXPECT_EQ(GetCtxOEMDev(&c), &h.dev);
    EXPECT_EQ(GetCtxPublicDMode(&c), &h.pub);
    EXPECT_EQ(GetCtxPrinterHandle(&c), (HANDLE)0x1234);
    EXPECT_EQ((BYTE*)GetCtxDevOption(&c), (BYTE*)h.ui.p + 16096);
    EXPECT_EQ(GetCtxDevOptionExt(&c), nullptr) << "a document sheet has no block after the options";
    // Again the 968 bytes of device options come first: 16096 + 968 = 17064.
    EXPECT_EQ((BYTE*)GetCtxPageData(&c), (BYTE*)h.ui.p + 17064);
    EXPECT_EQ((BYTE*)GetCtxSavedOEMDev(&c), (BYTE*)h.ui.p + 7968);
    EXPECT_EQ(GetCtxSheetFlags(&c), DM_NOPERMISSION | DM_USER_DEFAULT);
    EXPECT_FALSE(CanChangeDocSettings(&c));
    // Printer settings depend on DPS_NOPERMISSION, a separate bit, so they stay open while the
    // document settings are closed.
    EXPECT_TRUE(CanChangePrnSettings(&c));
    EXPECT_FALSE(IsCtxUserDocument(&c)) << "the user's defaults, not a document";
    // DM_ADVANCED outweighs DM_USER_DEFAULT here, and DPS_NOPERMISSION now closes the printer
    // settings.
    h.uips.dwFlags = DM_ADVANCED | DM_USER_DEFAULT | DPS_NOPERMISSION;
    EXPECT_TRUE(IsCtxUserDocument(&c));
    EXPECT_FALSE(CanChangePrnSettings(&c));
    EXPECT_EQ(GetCtxNoSaveFlag(&c), 1u);
    h.ui.p->pOEMUIPSParam = NULL;
    EXPECT_EQ(GetCtxOEMDev(&c), nullptr);
    // A missing printer is INVALID_HANDLE_VALUE and not NULL, so callers have to test for that
    // value.
    EXPECT_EQ(GetCtxPrinterHandle(&c), INVALID_HANDLE_VALUE);
    // With no flags to read, permission is refused and not granted.
    EXPECT_FALSE(CanChangeDocSettings(&c));
}

TEST(SheetContext, PrinterSheetKeepsItsDevmodeInline) {
    Zeroed<HOSTPRNSHEET> s;
    s.p->byLayout = 1;
    s.p->byKind = SHEETKIND_PRINTER;
    s.p->hPrinter = (HANDLE)0x55;
    PAGECTX c = Ctx(s.p);
    EXPECT_EQ(GetSheetKind(&c), SHEETKIND_PRINTER);
    // Without its UI block the sheet still has its own devmode and options.
    EXPECT_EQ((BYTE*)GetCtxOEMDev(&c), (BYTE*)s.p + 5384);
    EXPECT_EQ((BYTE*)GetCtxDevOption(&c), (BYTE*)s.p + 8);
    EXPECT_EQ(GetCtxDevOptionExt(&c), (BYTE*)s.p + 1956);
    EXPECT_EQ((BYTE*)GetCtxPageData(&c), (BYTE*)s.p + 2076);
    EXPECT_EQ(GetCtxPrinterHandle(&c), (HANDLE)0x55);
    // The saved and the public devmode belong to the UI block, so both are null until pUIBlock is
    // set further down.
    EXPECT_EQ(GetCtxSavedOEMDev(&c), nullptr);
    EXPECT_EQ(GetCtxPublicDMode(&c), nullptr);
    EXPECT_FALSE(CanChangePrnSettings(&c));
    // Flags of 0 carry no refusal, so attaching this block is what turns the printer permission
    // on.
    PlugIn h(0);
    s.p->pUIBlock = h.ui.p;
    EXPECT_EQ(GetCtxSavedOEMDev(&c), &h.ui.p->SavedOEMDev);
    EXPECT_EQ(GetCtxPublicDMode(&c), &h.pub);
    EXPECT_TRUE(CanChangePrnSettings(&c));
    // The sheet's own flag is set, and the mark then appears on the sheet and not on the UI block
    // behind it.
    s.p->bNoSave = 1;
    SetCtxChangedFlag(&c);
    EXPECT_EQ(s.p->bChanged, 1u);
}

TEST(SheetContext, NoContextUnknownKindAndFallbackGiveNothing) {
    // Layout 1 with kind 3, in a buffer of just 8 bytes. The accessors must turn the kind down
    // before they reach for any field, as the offsets they use lie far beyond the end.
    BYTE unknown[8] = {1, 3};
    PAGECTX u = Ctx(unknown), none = Ctx(NULL);
    dlg::Dialog d(L"c", {});
    // The dialog has nothing in DWLP_USER yet, which is what leads to the fallback.
    PAGECTX* fallback = GetPageCtxFromWnd(d.h);
    ASSERT_NE(fallback, nullptr) << "a page without a context gets the fallback";
    EXPECT_EQ(GetPageCtxFromWnd(NULL), fallback);
    // Four ways of having no usable sheet: no context, an unknown kind, a null sheet pointer and
    // the shared fallback. Callers can rely on the same answers for each.
    for (PAGECTX* c : {(PAGECTX*)NULL, &u, &none, fallback}) {
        EXPECT_FALSE(IsFullUISheet(c));
        EXPECT_EQ(GetSheetKind(c), 0);
        EXPECT_EQ(GetCtxOEMDev(c), nullptr);
        EXPECT_EQ(GetCtxPrinterHandle(c), INVALID_HANDLE_VALUE);
        EXPECT_EQ(GetCtxPageData(c), nullptr);
        EXPECT_EQ(GetCtxSavedOEMDev(c), nullptr);
        EXPECT_EQ(GetCtxDevOption(c), nullptr);
        EXPECT_EQ(GetCtxPublicDMode(c), nullptr);
        EXPECT_EQ(GetCtxTrayMediaBlock(c), nullptr);
        EXPECT_EQ(InitCtxDefOEMDev(NULL, c), nullptr);
        EXPECT_FALSE(CanChangeDocSettings(c));
        EXPECT_FALSE(IsCtxUserDocument(c));
        EXPECT_FALSE(CheckCtxOptItem419(c));
        // -1 keeps "cannot tell" apart from a plain no, so the result must not be used as a
        // boolean.
        EXPECT_EQ(IsCtxSheetLandscape(c), -1);
        // There is nothing to mark, and the call has to return without writing anywhere.
        SetCtxChangedFlag(c);
    }
    // This one gives the raw byte, 3, where GetSheetKind turned the same sheet into 0.
    EXPECT_EQ(GetHostSheetKindByte(&u), 3);
    PAGECTX mine = Ctx(unknown);
    // The page's context is kept in DWLP_USER, and once set it wins over the fallback.
    SetWindowLongPtrW(d.h, DWLP_USER, (LONG_PTR)&mine);
    EXPECT_EQ(GetPageCtxFromWnd(d.h), &mine);
}

// The sheet's default private devmode and device options from the printer.
struct DefaultsTest : ::testing::Test {
    // Shared by the whole suite. The printer is built from the folder, so the folder is made first
    // and deleted last.
    static rig::StagedFolder* folder;
    static rig::TestPrinter* printer;
    static void SetUpTestSuite() {
        folder = new rig::StagedFolder(rig::kAllOurs);
        printer = new rig::TestPrinter(L"ZQ8170 Context", *folder);
    }
    static void TearDownTestSuite() {
        delete printer;
        delete folder;
    }
    // Wine has no DeletePrinterDataW: the printer is new to this process and
    // goes with it, so its data values need no cleaning up.
    void SetUp() override { ASSERT_TRUE(printer->hPrinter); }
};
rig::StagedFolder* DefaultsTest::folder;
rig::TestPrinter* DefaultsTest::printer;

// One test holds the printer: test printers are installed one at a time.
TEST_F(DefaultsTest, SheetDefaultsAndAddressFromARealPrinter) {
    {
        SCOPED_TRACE("DefaultDevmodeFromPrinterDataOfExactSizeElseTheImage");
        PlugIn h(0);
        h.uips.hPrinter = printer->hPrinter;
        PAGECTX c = Ctx(h.ui.p);
        // The printer holds no stored default at this point, so the first use builds the block
        // from the built-in image.
        OEMDEV* pDef = GetCtxDefOEMDev(&c);
        ASSERT_EQ(pDef, &h.ui.p->DefaultOEMDev);
        EXPECT_EQ(pDef->dwSize, OEMDEV_SIZE);
        EXPECT_EQ(pDef->nCopies, g_DefaultOEMDev.nCopies);
        EXPECT_EQ(pDef->nColorMode, g_DefaultOEMDev.nColorMode) << "the driver name does not end in Mono";

        // The filler makes acceptance visible: had these bytes been taken, each byte of dwSize
        // would be 0x5A and it could not equal OEMDEV_SIZE.
        std::vector<BYTE> stored(OEMDEV_SIZE, 0x5A);
        SetPrinterDataW(printer->hPrinter, (LPWSTR)L"DefaultOEMDEV", REG_BINARY, stored.data(), OEMDEV_SIZE - 1);
        // InitCtxDefOEMDev builds the block again on each call, whereas GetCtxDefOEMDev keeps what
        // the sheet already has.
        pDef = InitCtxDefOEMDev(g_CapsBlock, &c);
        EXPECT_EQ(pDef->dwSize, OEMDEV_SIZE) << "a value one byte short is ignored";
        SetPrinterDataW(printer->hPrinter, (LPWSTR)L"DefaultOEMDEV", REG_BINARY, stored.data(), OEMDEV_SIZE);
        pDef = GetCtxDefOEMDev(&c);
        EXPECT_EQ(pDef->dwSize, OEMDEV_SIZE) << "built on the sheet's first use, not read again";
        // The value of full size was stored before, but it takes this explicit rebuild for the
        // existing sheet to pick it up.
        pDef = InitCtxDefOEMDev(g_CapsBlock, &c);
        EXPECT_EQ(0, memcmp(pDef, stored.data(), OEMDEV_SIZE));
        {
            PlugIn fresh(0);
            fresh.uips.hPrinter = printer->hPrinter;
            PAGECTX c2 = Ctx(fresh.ui.p);
            EXPECT_EQ(0, memcmp(GetCtxDefOEMDev(&c2), stored.data(), OEMDEV_SIZE)) << "a new sheet reads the printer";
        }
        // The driver can be named by an open handle or by printer name. A name that cannot be
        // opened counts as not mono.
        EXPECT_FALSE(IsMonoDriverName(printer->hPrinter, NULL));
        EXPECT_FALSE(IsMonoDriverName(NULL, L"ZQ8170 No Such Printer"));
    }
    {
        SCOPED_TRACE("DefaultDeviceOptionsOfExactSizeElseTheBuiltIn");
        PlugIn h(0);
        h.uips.hPrinter = printer->hPrinter;
        PAGECTX c = Ctx(h.ui.p);
        std::vector<BYTE> stored(DEVOPTION_SIZE, 0x33);
        SetPrinterDataW(printer->hPrinter, (LPWSTR)L"DefaultDevOption", REG_BINARY, stored.data(), DEVOPTION_SIZE - 1);
        DEVOPTION* p = GetCtxDefDevOption(&c);
        ASSERT_EQ(p, &h.ui.p->DefaultDevOption);
        EXPECT_EQ(0, memcmp(p, &g_DefaultDevOption, DEVOPTION_SIZE)) << "967 bytes are ignored";
        SetPrinterDataW(printer->hPrinter, (LPWSTR)L"DefaultDevOption", REG_BINARY, stored.data(), DEVOPTION_SIZE);
        // The same sheet sees the new value at once. Unlike the default devmode, the default
        // options are read again on this second call.
        EXPECT_EQ(0, memcmp(GetCtxDefDevOption(&c), stored.data(), DEVOPTION_SIZE));
    }
    {
        SCOPED_TRACE("DeviceAddressByAcquisitionMode");
        DEVOPTION opt;
        ZeroMemory(&opt, sizeof(opt));
        // Room for 62 characters and the terminator, which is where the cut below falls.
        char out[63];
        // Typed address, cut to 62 characters.
        opt.CustomAcquisition = 2;
        lstrcpyW(opt.IPAddress, L"10.0.0.7");
        EXPECT_TRUE(GetDeviceAddressA(NULL, printer->hPrinter, &opt, out, sizeof(out)));
        EXPECT_STREQ(out, "10.0.0.7");
        // 63 letters and a terminator at index 63. One letter too many for the output, so 62 must
        // come back.
        for (int i = 0; i < 63; i++) opt.IPAddress[i] = L'a';
        opt.IPAddress[63] = 0;
        GetDeviceAddressA(NULL, printer->hPrinter, &opt, out, sizeof(out));
        EXPECT_EQ(strlen(out), 62u);
        // Mode 1 leaves the output alone.
        opt.CustomAcquisition = 1;
        // A known text, so that a write of any kind would show.
        lstrcpyA(out, "unchanged");
        EXPECT_FALSE(GetDeviceAddressA(NULL, printer->hPrinter, &opt, out, sizeof(out)));
        EXPECT_STREQ(out, "unchanged");
        // The test printer prints to FILE:, which has no address: zero-filled.
        opt.CustomAcquisition = 0;
        EXPECT_FALSE(GetDeviceAddressA(NULL, printer->hPrinter, &opt, out, sizeof(out)));
        EXPECT_EQ(out[0], 0);
        // Index 8 held the "d" of "unchanged", so a zero there proves that the buffer was cleared
        // and not just ended at its first character.
        EXPECT_EQ(out[8], 0);

        // StoreDeviceAddress fills the sheet's page data from its own options.
        PlugIn h(0);
        h.uips.hPrinter = printer->hPrinter;
        // Mode 2 takes the typed address, so the result does not depend on the printer's port.
        h.ui.p->DevOption.CustomAcquisition = 2;
        lstrcpyW(h.ui.p->DevOption.IPAddress, L"printer.local");
        PAGECTX c = Ctx(h.ui.p);
        StoreDeviceAddress(NULL, &c);
        EXPECT_STREQ(GetCtxPageData(&c)->szDeviceAddress, "printer.local");
    }
}

TEST(SheetLookups, ListSelectionsOfThePages) {
    dlg::Dialog d(L"c", {{1078, dlg::kListBox, L""}, {1547, dlg::kListBox, L""}});
    ASSERT_TRUE(d.h);
    DEVOPTIONROW rows[3] = {};
    lstrcpyA(rows[0].hdr.szKeyword, "OpHDD");
    // The list items below carry this value as their item data, which is what links a list line to
    // its row.
    rows[0].hdr.dwValue = 0;
    lstrcpyA(rows[1].hdr.szKeyword, "DevAccountTrack");
    rows[1].hdr.dwValue = 1;
    HWND list = GetDlgItem(d.h, 1078);
    // With no selection the list box reports LB_ERR, which must not be used as an item index.
    EXPECT_FALSE(IsAuthFeatureSelected(d.h, rows)) << "nothing selected";
    SendMessageW(list, LB_ADDSTRING, 0, (LPARAM)L"HDD");
    SendMessageW(list, LB_SETITEMDATA, 0, 0);
    SendMessageW(list, LB_ADDSTRING, 0, (LPARAM)L"Account");
    SendMessageW(list, LB_SETITEMDATA, 1, 1);
    SendMessageW(list, LB_SETCURSEL, 0, 0);
    EXPECT_FALSE(IsAuthFeatureSelected(d.h, rows));
    // The selected line has item data 1, which leads to the DevAccountTrack row and so to TRUE.
    SendMessageW(list, LB_SETCURSEL, 1, 0);
    EXPECT_TRUE(IsAuthFeatureSelected(d.h, rows));

    HWND papers = GetDlgItem(d.h, 1547);
    SendMessageW(papers, LB_ADDSTRING, 0, (LPARAM)L"P1");
    SendMessageW(papers, LB_SETITEMDATA, 0, 0x1111);
    // The paper lookup goes by this global index and not by the list box's own selection, which
    // this test never sets.
    g_CurUserPaperIndex = -1;
    EXPECT_EQ(GetUserPaperListSel(d.h), 0);
    g_CurUserPaperIndex = 0;
    EXPECT_EQ(GetUserPaperListSel(d.h), 0x1111);
    g_CurUserPaperIndex = 5;
    // The list box answers LB_ERR for an index it does not have, and the helper has to turn that
    // into 0 so that it is not taken for a paper value.
    EXPECT_EQ(GetUserPaperListSel(d.h), 0) << "an index past the list";
    // Put back to -1 so that no later test starts with a paper chosen.
    g_CurUserPaperIndex = -1;
    EXPECT_EQ(GetUserPaperListSel(NULL), 0);
}

TEST(SheetLookups, NupTableOfTheSheet) {
    Zeroed<HOSTFULLSHEET> full;
    PlugIn h(0);
    PAGECTX f = Ctx(full.p), p = Ctx(h.ui.p);
    // The second argument chooses the table: FALSE gives g_OptNup_op and TRUE gives g_OptNup_op3.
    EXPECT_EQ(GetNupOptionTable(&f, FALSE), g_OptNup_op);
    EXPECT_EQ(GetNupOptionTable(&f, TRUE), g_OptNup_op3);
    // Wine is not Windows NT 4.0: plug-in sheets get the same tables.
    EXPECT_EQ(GetNupOptionTable(&p, FALSE), g_OptNup_op);
    EXPECT_EQ(GetNupOptionTable(&p, TRUE), g_OptNup_op3);
}

}  // namespace
