// Devmode services: the merge of a public devmode into the private one over
// the ZQ8170 model, the publication of the public fields, the resets, and
// the correction rules on a devmode and on a sheet.
#include <gtest/gtest.h>
#include <cstring>
#include <vector>

#include "core/core.h"
#include "core/devmode/defdevmode.h"
#include "core/model/devoptionlist.h"
#include "exports/diag.h"
#include "framework/framework.h"
#include "tests/support/rig.h"
#include "tests/support/testprinter.h"

namespace {

// These types are cast onto addresses found by name, so the compiler cannot compare them with the
// exported functions. A change to an exported signature has to be repeated here by hand.
typedef int(WINAPI* PFN_ResetDocDMode)(DEVMODEW*, OEMDEV*, DWORD, LPCWSTR);
typedef int(WINAPI* PFN_ResetDevDMode)(DEVAREA*, DWORD, DWORD);
typedef void(WINAPI* PFN_UpdateCmn)(DEVMODEW*, const OEMDEV*, const DEVAREA*, DWORD, LPCWSTR);
typedef void(WINAPI* PFN_Merge)(DEVMODEW*, OEMDEV*, DWORD, const DEVMODEW*, LPCWSTR, const DEVOPTION*);
typedef DWORD(WINAPI* PFN_Version)(void);
typedef void(WINAPI* PFN_ResetDevOption)(DEVOPTION*);

// The library over the ZQ8170 model, and a job in its default state.
struct Lib {
    rig::StagedFolder folder{rig::kAllOurs};
    rig::LoadedLibrary lib{folder};
    PFN_Merge merge = lib.Get<PFN_Merge>("Prc_MergeDMode");
    PFN_UpdateCmn update = lib.Get<PFN_UpdateCmn>("Prc_UpdateCmnDModeArea");
    PFN_ResetDocDMode reset = lib.Get<PFN_ResetDocDMode>("Prc_ResetDocDMode");
    // Returns a copy of the library's own default image, which a test may change without touching
    // the original.
    OEMDEV Default() {
        OEMDEV d;
        auto get = lib.Get<PFN_GetDefaultOEMDev>("Diag_GetDefaultOEMDev");
        EXPECT_TRUE(get && get(&d, sizeof(d)));
        return d;
    }
};

// dmSize covers the whole structure, so any bit set in fields counts. With dmSize left at zero the
// merge would ignore the bits, as their fields would lie past the end.
DEVMODEW Public(DWORD fields) {
    DEVMODEW dm;
    memset(&dm, 0, sizeof(dm));
    dm.dmSize = sizeof(dm);
    dm.dmSpecVersion = DM_SPECVERSION;
    dm.dmFields = fields;
    return dm;
}

TEST(DevmodeServices, ExportsByOrdinal) {
    Lib l;
    ASSERT_NE(l.lib.h, nullptr);
    struct { const char* name; WORD ordinal; } exports[] = {
        {"Prc_GetDriverVersion", 11}, {"Prc_ResetDocDMode", 12}, {"Prc_ResetDevDMode", 13},
        {"Prc_UpdateCmnDModeArea", 14}, {"Prc_MergeDMode", 15}, {"Prc_NormalizeDMode", 16},
        {"Prc_ResetDevOption", 70},
    };
    for (auto& e : exports) {
        FARPROC byName = GetProcAddress(l.lib.h, e.name);
        EXPECT_NE(byName, nullptr) << e.name;
        // MAKEINTRESOURCEA packs the number into the name argument, so GetProcAddress looks it up
        // as an ordinal. The name and the number must lead to the same address, because a caller
        // may bind by either one.
        EXPECT_EQ((void*)byName, (void*)GetProcAddress(l.lib.h, MAKEINTRESOURCEA(e.ordinal))) << e.name;
    }
    EXPECT_EQ(l.lib.Get<PFN_Version>("Prc_GetDriverVersion")(), 0x100u);
}

// The public paper, copies and duplex fields as the ZQ8170 takes them.
TEST(DevmodeServices, MergeCases) {
    Lib l;
    ASSERT_NE(l.merge, nullptr);
    const OEMDEV def = l.Default();
    // A negative wanted paper value means that the default must stay, and a wanted binding of 0xFF
    // means that the edge is not checked. The sizes are in tenths of a millimetre: against A4 at
    // 2100 x 2970, 2103 x 2968 is off by 3 and 2 and snaps to A4, while 2104 is off by 4 and
    // becomes user size 256.
    struct Case {
        const char* what;
        DWORD fields;
        SHORT paper, width, length, copies, duplex;
        BYTE orient, bNup, nNup, nDuplexBefore;
        SHORT wantPaper, wantWidth, wantLength;
        WORD wantCopies;
        // Public long-edge and short-edge duplex both become private value 2, and nBinding holds
        // the difference: 15 is left and 17 is top. Portrait with the long edge gives 15. A 2-up
        // or 6-up job turns the pages and so gives 17, while 4-up and poster do not turn them. A
        // job that is already a booklet stays at 3.
        BYTE wantDuplex, wantBinding;
    } cases[] = {
        {"A4 by size within 3 tenths", DM_PAPERSIZE, 0, 2103, 2968, 0, 0, 1, 0, 1, 1, 9, 2100, 2970, 1, 1, 0xFF},
        {"3 tenths and one more is no A4", DM_PAPERSIZE, 0, 2104, 2970, 0, 0, 1, 0, 1, 1, 256, 2104, 2970, 1, 1, 0xFF},
        {"user size raised to the minimum", DM_PAPERSIZE, 256, 50, 50, 0, 0, 1, 0, 1, 1, 256, 900, 1480, 1, 1, 0xFF},
        {"user size lowered to the maximum", DM_PAPERSIZE, 256, 9000, 9000, 0, 0, 1, 0, 1, 1, 256, 3200, 4570, 1, 1,
         0xFF},
        {"paper the model lacks", DM_PAPERSIZE, 4242, 0, 0, 0, 0, 1, 0, 1, 1, -1, -1, -1, 1, 1, 0xFF},
        {"copies 0", DM_COPIES, 0, 0, 0, 0, 0, 1, 0, 1, 1, -1, -1, -1, 1, 1, 0xFF},
        {"copies past the maximum", DM_COPIES, 0, 0, 0, 30000, 0, 1, 0, 1, 1, -1, -1, -1, 9999, 1, 0xFF},
        {"negative copies", DM_COPIES, 0, 0, 0, -5, 0, 1, 0, 1, 1, -1, -1, -1, 1, 1, 0xFF},
        {"duplex against booklet", DM_DUPLEX, 0, 0, 0, 0, 2, 1, 0, 1, 3, -1, -1, -1, 1, 3, 0xFF},
        {"long edge, portrait", DM_DUPLEX, 0, 0, 0, 0, 2, 1, 0, 1, 1, -1, -1, -1, 1, 2, 15},
        {"long edge, landscape", DM_DUPLEX, 0, 0, 0, 0, 2, 2, 0, 1, 1, -1, -1, -1, 1, 2, 17},
        {"short edge, portrait", DM_DUPLEX, 0, 0, 0, 0, 3, 1, 0, 1, 1, -1, -1, -1, 1, 2, 17},
        {"short edge, landscape", DM_DUPLEX, 0, 0, 0, 0, 3, 2, 0, 1, 1, -1, -1, -1, 1, 2, 15},
        {"long edge, portrait, 2-up", DM_DUPLEX, 0, 0, 0, 0, 2, 1, 1, 1, 1, -1, -1, -1, 1, 2, 17},
        {"long edge, portrait, 6-up", DM_DUPLEX, 0, 0, 0, 0, 2, 1, 1, 3, 1, -1, -1, -1, 1, 2, 17},
        {"long edge, portrait, 4-up", DM_DUPLEX, 0, 0, 0, 0, 2, 1, 1, 2, 1, -1, -1, -1, 1, 2, 15},
        {"long edge, portrait, poster", DM_DUPLEX, 0, 0, 0, 0, 2, 1, 1, 8, 1, -1, -1, -1, 1, 2, 15},
        // nNup keeps its code while N-up is off: the job is one page a sheet.
        {"long edge, portrait, N-up off with code 1", DM_DUPLEX, 0, 0, 0, 0, 2, 1, 0, 1, 1, -1, -1, -1, 1, 2, 15},
        {"simplex from duplex", DM_DUPLEX, 0, 0, 0, 0, 1, 1, 0, 1, 2, -1, -1, -1, 1, 1, 15},
        {"duplex bit without the field", 0, 0, 0, 0, 0, 2, 1, 0, 1, 1, -1, -1, -1, 1, 1, 0xFF},
    };
    for (const Case& c : cases) {
        // Every case starts from the defaults again, so no case depends on what the merge before
        // it left behind.
        OEMDEV d = def;
        d.nOrientation = c.orient;
        d.bNup = c.bNup;
        d.nNup = c.nNup;
        d.nDuplex = c.nDuplexBefore;
        // None of the cases that check the edge expects 14, so finding 15 or 17 afterwards proves
        // that the merge has set it.
        d.nBinding = 14;
        DEVMODEW in = Public(c.fields);
        in.dmPaperSize = c.paper;
        in.dmPaperWidth = c.width;
        in.dmPaperLength = c.length;
        in.dmCopies = c.copies;
        in.dmDuplex = c.duplex;
        // The output devmode starts with no field bits. The merge fills in its values but must
        // leave dmFields at 0, which the last check of the loop confirms.
        DEVMODEW out = Public(0);
        l.merge(&out, &d, 0, &in, NULL, NULL);
        // The defaults stand in for the negative marks, so these cases keep working if the default
        // paper of the model changes.
        EXPECT_EQ(d.nPaperSize, c.wantPaper < 0 ? def.nPaperSize : c.wantPaper) << c.what;
        EXPECT_EQ(d.sizPaper.cx, c.wantWidth < 0 ? def.sizPaper.cx : c.wantWidth) << c.what;
        EXPECT_EQ(d.sizPaper.cy, c.wantLength < 0 ? def.sizPaper.cy : c.wantLength) << c.what;
        EXPECT_EQ(d.nCopies, c.wantCopies) << c.what;
        EXPECT_EQ(d.nDuplex, c.wantDuplex) << c.what;
        if (c.wantBinding != 0xFF) EXPECT_EQ(d.nBinding, c.wantBinding) << c.what;
        EXPECT_EQ(out.dmPaperSize, d.nPaperSize) << c.what << ": published";
        EXPECT_EQ(out.dmCopies, (SHORT)d.nCopies) << c.what << ": published";
        EXPECT_EQ(out.dmDuplex, d.nDuplex) << c.what << ": published";
        EXPECT_EQ(out.dmFields, 0u) << c.what << ": dmFields is the host's";
    }
}

// The user size is stored again even when the job already had it.
TEST(DevmodeServices, UserSizeMergedOverUserSize) {
    Lib l;
    OEMDEV d = l.Default();
    // The paper number is 256 both before and after the merge. A test for a changed number alone
    // would skip the new dimensions, so the user size has to be compared or stored regardless.
    d.nPaperSize = 256;
    d.sizPaper.cx = 2000;
    d.sizPaper.cy = 2000;
    d.bScaleAuto = 0;
    DEVMODEW in = Public(DM_PAPERSIZE);
    in.dmPaperSize = 256;
    in.dmPaperWidth = 1000;
    in.dmPaperLength = 1600;
    l.merge(NULL, &d, 0, &in, NULL, NULL);
    EXPECT_EQ(d.sizPaper.cx, 1000);
    EXPECT_EQ(d.sizPaper.cy, 1600);
    in.dmPaperSize = 9;
    l.merge(NULL, &d, 0, &in, NULL, NULL);
    EXPECT_EQ(d.sizPaper.cx, 2100);
    // Going back to a model paper takes the margins along with the size.
    EXPECT_EQ(d.rcMargin.left, 42);
    // A width of 1 is a marker that no paper has. If the merge applied paper 9 a second time, it
    // would be back at 2100.
    d.sizPaper.cx = 1;
    l.merge(NULL, &d, 0, &in, NULL, NULL);
    EXPECT_EQ(d.sizPaper.cx, 1) << "the same model paper again changes nothing";
}

// An old application's devmode is shorter than its bits claim: a bit
// counts only when its field lies within dmSize.
TEST(DevmodeServices, BitsPastTheDevmodeSizeAreIgnored) {
    Lib l;
    const OEMDEV def = l.Default();
    // Bytes that are not set below hold 0xEE, so a field read from beyond dmSize would bring in a
    // conspicuous value and not a harmless zero.
    std::vector<BYTE> buf(sizeof(DEVMODEW), 0xEE);
    DEVMODEW* in = (DEVMODEW*)buf.data();
    in->dmFields = DM_COPIES | DM_DUPLEX | DM_MEDIATYPE | DM_ORIENTATION | DM_YRESOLUTION | DM_PRINTQUALITY;
    in->dmOrientation = DMORIENT_LANDSCAPE;
    in->dmCopies = 5;
    // The structure now ends right after dmCopies. Orientation and copies lie before that point,
    // while print quality, duplex, vertical resolution and media type lie after it, although their
    // bits are set.
    in->dmSize = offsetof(DEVMODEW, dmCopies) + sizeof(SHORT);
    OEMDEV d = def;
    l.merge(NULL, &d, 0, in, NULL, NULL);
    EXPECT_EQ(d.nOrientation, 2);
    EXPECT_EQ(d.nCopies, 5);
    EXPECT_EQ(d.nDuplex, def.nDuplex) << "dmDuplex lies past dmSize";
    EXPECT_EQ(d.nMediaType, def.nMediaType);
    EXPECT_EQ(d.nResoH, def.nResoH);
    // Only two of the four bytes of dmFields lie within dmSize, so the mask itself cannot be used
    // and none of its bits counts.
    in->dmSize = offsetof(DEVMODEW, dmFields) + 2;
    d = def;
    l.merge(NULL, &d, 0, in, NULL, NULL);
    EXPECT_EQ(d.nOrientation, def.nOrientation) << "not even dmFields is whole";
    // d is not restored before this call, so the byte comparison covers the merge with the cut-off
    // mask as well as the one without input.
    l.merge(NULL, &d, 0, NULL, NULL, NULL);
    EXPECT_EQ(memcmp(&d, &def, sizeof(d)), 0) << "no input: the rules find nothing to correct in the defaults";
}

TEST(DevmodeServices, PublishedFields) {
    Lib l;
    OEMDEV d = l.Default();
    d.nOrientation = 2;
    d.nCopies = 7;
    // The private field is a narrower signed number, and the public one is a DWORD. -2 must arrive
    // as 0xFFFFFFFE and not as 0x0000FFFE.
    d.nMediaType = -2;
    d.nDuplex = 3;
    d.ColorICM.nMethod = 3;
    d.ColorICM.nIntent = 2;
    DEVMODEW dm = Public(DM_COPIES);
    // dmDeviceName holds 32 characters with its terminator, so 31 characters of this longer name
    // remain.
    const wchar_t* kServer = L"\\\\PRINTSERVER01\\ZQ8170 on the third floor east";
    l.update(&dm, &d, NULL, 0, kServer);
    std::wstring want(kServer, 31);
    EXPECT_EQ(std::wstring(dm.dmDeviceName), want) << "the server part stays, cut to 31 characters";
    EXPECT_EQ(dm.dmOrientation, 2);
    EXPECT_EQ(dm.dmCopies, 7);
    EXPECT_EQ(dm.dmScale, 100);
    EXPECT_EQ(dm.dmMediaType, (DWORD)-2) << "sign-extended";
    EXPECT_EQ(dm.dmDuplex, 3) << "booklet is published as 3";
    EXPECT_EQ(dm.dmColor, DMCOLOR_COLOR);
    EXPECT_EQ(dm.dmTTOption, DMTT_BITMAP);
    EXPECT_EQ(dm.dmICMMethod, 3u);
    EXPECT_EQ(dm.dmICMIntent, 2u);
    EXPECT_EQ(dm.dmPrintQuality, d.nResoH);
    // The mask belongs to the caller: the fields above were all filled in, yet the only bit set is
    // the one the caller had set.
    EXPECT_EQ(dm.dmFields, (DWORD)DM_COPIES);
    d.nPaperSize = 4242;
    // An old form name is put in first, so that the empty string afterwards can only come from the
    // update having cleared it.
    lstrcpyW(dm.dmFormName, L"stale");
    l.update(&dm, &d, NULL, 0, NULL);
    EXPECT_STREQ(dm.dmFormName, L"") << "a paper in no list has no form name";
    EXPECT_EQ(std::wstring(dm.dmDeviceName), want) << "no name given: kept";
}

TEST(DevmodeServices, Resets) {
    Lib l;
    const OEMDEV def = l.Default();
    OEMDEV d;
    // The pattern fills the whole structure, so a byte that the reset fails to write differs in
    // the comparison with the defaults.
    memset(&d, 0x5A, sizeof(d));
    DEVMODEW dm = Public(0);
    EXPECT_EQ(l.reset(&dm, &d, 0, NULL), 1);
    EXPECT_EQ(memcmp(&d, &def, sizeof(d)), 0);
    EXPECT_EQ(dm.dmPaperSize, def.nPaperSize);
    // Both structures may be null, and the call still reports success.
    EXPECT_EQ(l.reset(NULL, NULL, 0, NULL), 1);

    DEVAREA area;
    memset(&area, 0x5A, sizeof(area));
    EXPECT_EQ(l.lib.Get<PFN_ResetDevDMode>("Prc_ResetDevDMode")(&area, 0, 0), 1);
    // Read as a plain row of DWORDs and spot-checked by index. An entry that the reset skipped
    // would still hold 0x5A5A5A5A, or 1515870810.
    const DWORD* ht = (const DWORD*)&area.HTInfo;
    EXPECT_EQ(ht[0], 2u);
    EXPECT_EQ(ht[1], 7u);
    EXPECT_EQ(ht[3], 6810u);
    EXPECT_EQ(ht[14], 65534u);
    EXPECT_EQ(ht[23], 10000u);
    EXPECT_EQ(ht[32], 248u);
    EXPECT_EQ(area.szUserName[0], 0);
    DEVOPTION opt;
    memset(&opt, 0x5A, sizeof(opt));
    auto resetOpt = l.lib.Get<PFN_ResetDevOption>("Prc_ResetDevOption");
    resetOpt(&opt);
    // The options can be reset alone or as part of the device area, and both ways must give the
    // same bytes.
    EXPECT_EQ(memcmp(&opt, &area.DevOption, sizeof(opt)), 0);
    resetOpt(NULL);
}

// The printer's first preset image replaces the defaults only when it is a
// private devmode: its size, signature and version, not only its length.
TEST(DevmodeServices, EasySetFirstImage) {
    rig::StagedFolder folder(rig::kAllOurs);
    rig::TestPrinter printer(L"ZQ8170 EasySet First", folder);
    ASSERT_NE(printer.hPrinter, nullptr);
    rig::LoadedLibrary lib(folder);
    auto reset = lib.Get<PFN_ResetDocDMode>("Prc_ResetDocDMode");
    OEMDEV def;
    lib.Get<PFN_GetDefaultOEMDev>("Diag_GetDefaultOEMDev")(&def, sizeof(def));
    OEMDEV image = def;
    // The image differs from the defaults in its copies alone, so nCopies tells whether it was
    // used: 42 if so, 1 if the defaults stayed.
    image.nCopies = 42;
    // The first row is valid, and each of the others spoils exactly one condition. A refusal can
    // therefore be traced to that condition. In the last row the header is right but only 7000
    // bytes are stored.
    struct Case { const char* what; DWORD size, signature, version, cb; WORD want; } cases[] = {
        {"a whole private devmode", OEMDEV_SIZE, OEMDEV_SIGNATURE, 1, OEMDEV_SIZE, 42},
        {"wrong signature", OEMDEV_SIZE, 0x41414141, 1, OEMDEV_SIZE, 1},
        {"wrong version", OEMDEV_SIZE, OEMDEV_SIGNATURE, 2, OEMDEV_SIZE, 1},
        {"wrong size field", 7000, OEMDEV_SIGNATURE, 1, OEMDEV_SIZE, 1},
        {"short value", OEMDEV_SIZE, OEMDEV_SIGNATURE, 1, 7000, 1},
    };
    for (const Case& c : cases) {
        // image is shared by all the cases, so the three header fields are written anew each time
        // and a spoiled value does not carry over.
        image.dwSize = c.size;
        image.dwSignature = c.signature;
        image.dwVersion = c.version;
        ASSERT_EQ(SetPrinterDataW(printer.hPrinter, (LPWSTR)L"EasySetFirstOEMDev", REG_BINARY, (BYTE*)&image, c.cb),
                  (DWORD)ERROR_SUCCESS);
        OEMDEV d;
        DEVMODEW dm = Public(0);
        // The printer name is needed for more than the device name: it tells the reset which
        // printer's stored image to look for.
        reset(&dm, &d, 0, printer.name.c_str());
        EXPECT_EQ(d.nCopies, c.want) << c.what;
        EXPECT_EQ(dm.dmCopies, (SHORT)c.want) << c.what;
        EXPECT_STREQ(dm.dmDeviceName, printer.name.c_str());
    }
}

// A printer whose driver name ends in "Mono" starts its jobs in grayscale.
TEST(DevmodeServices, MonoDriverStartsInGrayscale) {
    rig::StagedFolder folder(rig::kAllOurs);
    rig::LoadedLibrary lib(folder);
    auto reset = lib.Get<PFN_ResetDocDMode>("Prc_ResetDocDMode");
    // want is a flag and not the mode itself: 1 asks for grayscale, mode 1, and 0 asks for
    // whatever the default image has.
    struct { const wchar_t* driver; BYTE want; } cases[] = {
        {L"ZQ8170 Series Mono", 1},
        {L"ZQ8170 Series MONO", 0},   // the comparison minds case
    };
    OEMDEV def;
    lib.Get<PFN_GetDefaultOEMDev>("Diag_GetDefaultOEMDev")(&def, sizeof(def));
    for (auto& c : cases) {
        // The printer is created inside the loop, so it is gone before the next pass sets up
        // another one under the same name with a different driver.
        rig::TestPrinter printer(L"ZQ8170 Grayscale", folder, c.driver);
        ASSERT_NE(printer.hPrinter, nullptr);
        OEMDEV d;
        reset(NULL, &d, 0, printer.name.c_str());
        EXPECT_EQ(d.nColorMode, c.want ? 1 : def.nColorMode) << c.driver;
    }
}

TEST(DevmodeServices, CopyPrinterName) {
    WCHAR out[8];
    // Mode 2 drops the server part and copies what follows the last backslash, and a name without
    // a server is copied as it is. Modes 0 and 1 keep the server part.
    struct { int mode; const wchar_t* name; const wchar_t* want; } cases[] = {
        {0, L"\\\\srv\\Printer", L"\\\\srv\\P"},   // 7 characters and the terminator
        {2, L"\\\\srv\\Printer", L"Printer"},
        {2, L"Local", L"Local"},
        {1, L"\\\\srv\\P", L"\\\\srv\\P"},
    };
    for (auto& c : cases) {
        memset(out, 0x7F, sizeof(out));
        EXPECT_EQ(CopyPrinterName(out, c.name, 8, c.mode), out);
        // The length is bounded by wcsnlen because mode 1 may fill the buffer without a
        // terminator. The 0x7F fill keeps leftover zeros from passing for one.
        EXPECT_EQ(std::wstring(out, wcsnlen(out, 8)), c.want) << c.mode << " " << c.name;
    }
    memset(out, 0x7F, sizeof(out));
    EXPECT_EQ(CopyPrinterName(out, L"ABCDEFGHIJ", 8, 1), out);
    // Ten characters into eight: mode 1 writes the first eight and no terminator, where mode 0
    // would stop at seven. Anyone who reads the result has to carry the length along.
    EXPECT_EQ(std::wstring(out, 8), L"ABCDEFGH") << "mode 1 fills all the characters it was given";
    // Null comes back in place of the buffer, but the first character has already been cleared, so
    // the buffer reads as an empty string.
    EXPECT_EQ(CopyPrinterName(out, NULL, 8, 1), nullptr);
    EXPECT_EQ(out[0], 0) << "cleared even without a name";
}

// The rules against a hand-made model block: the binding-edge switch, and
// staple and punch records with edge replacements.
struct CapsSwap {
    CAPSBLOCK caps = {};
    CAPSBLOCK* saved = g_CapsBlock;
    // Two records are filled in and the third stays zero, so its empty keyword ends the list.
    OPTROW288 staples[3] = {};
    CapsSwap() {
        g_CapsBlock = &caps;
        lstrcpyA(staples[0].hdr.szKeyword, "TwoStaplesLeft");
        staples[0].hdr.dwValue = 5;
        // Pos is indexed by the binding edge: 0 for left, code 15, and 2 for top, code 17. Under
        // top binding record 5 is replaced by 7, and under left binding 7 is replaced by 5, so the
        // two records point at each other.
        staples[0].Pos[2].dwReplace = 1;      // top binding: two staples at the top
        staples[0].Pos[2].dwReplacement = 7;
        lstrcpyA(staples[1].hdr.szKeyword, "TwoStaplesTop");
        staples[1].hdr.dwValue = 7;
        staples[1].Pos[0].dwReplace = 1;      // left binding: two staples left
        staples[1].Pos[0].dwReplacement = 5;
        caps.StapleList = staples;
        // Punching uses the same records as stapling, so one table of cases can test both rules.
        caps.HolePunchList = staples;
    }
    ~CapsSwap() { g_CapsBlock = saved; }
};

// Everything else is zero, so N-up is off and no staple or punch is chosen. nDuplex is 1,
// single-sided, since the rules work with codes that start at 1.
OEMDEV Dev(BYTE orient, BYTE binding) {
    OEMDEV d;
    memset(&d, 0, sizeof(d));
    d.nOrientation = orient;
    d.nBinding = binding;
    d.nDuplex = 1;
    return d;
}

TEST(DevmodeRules, DuplexBindingWithTheFourEdgeSwitch) {
    CapsSwap cs;
    cs.caps.BindingEdge = 1;
    // Without N-up the long edge gives 0 in portrait and 2 in landscape, and the short edge gives
    // 6 and 4. With 2-up the pages are turned, so each orientation takes the values of the other:
    // portrait with the long edge gives 2.
    struct { BYTE orient, bNup, nNup; SHORT duplex; BYTE want; } cases[] = {
        {1, 0, 0, 2, 0}, {2, 0, 0, 2, 2}, {1, 0, 0, 3, 6}, {2, 0, 0, 3, 4},
        {1, 1, 1, 2, 2}, {2, 1, 1, 2, 0}, {1, 1, 1, 3, 4}, {2, 1, 1, 3, 6},
        {1, 0, 1, 2, 0},   // code 1 kept while N-up is off
    };
    for (auto& c : cases) {
        // None of the cases expects the starting edge 9, so a merge that leaves the edge alone
        // would fail.
        OEMDEV d = Dev(c.orient, 9);
        d.bNup = c.bNup;
        d.nNup = c.nNup;
        DEVMODEW in = Public(DM_DUPLEX);
        in.dmDuplex = c.duplex;
        Prc_MergeDMode(NULL, &d, 0, &in, NULL, NULL);
        EXPECT_EQ(d.nBinding, c.want) << (int)c.orient << "/" << (int)c.bNup << "/" << (int)c.nNup << "/" << c.duplex;
    }
}

// A model that lists no user size takes no user size at all.
TEST(DevmodeRules, NoUserSizeOnAModelWithoutIt) {
    CapsSwap cs;
    // One paper and a zero row that ends the list. There is no row for 256, and that absence is
    // what makes the merge refuse a user size.
    PAPERSIZEROW papers[2] = {};
    lstrcpyA(papers[0].hdr.szKeyword, "A4");
    papers[0].hdr.dwValue = 9;
    papers[0].dwWidth = 2100;
    papers[0].dwLength = 2970;
    cs.caps.PaperSizeList = papers;
    // 1000 x 1000 matches no paper, so the job keeps paper 1 whether it is asked for as 256 or by
    // size alone. 2098 x 2972 is within 3 tenths of A4 on both sides and still becomes 9.
    struct { SHORT paper, width, length; SHORT want; } cases[] = {
        {256, 1000, 1000, 1}, {0, 1000, 1000, 1}, {0, 2098, 2972, 9}, {9, 0, 0, 9},
    };
    for (auto& c : cases) {
        OEMDEV d = Dev(1, 15);
        // Paper 1 is not in the list either, so finding it afterwards shows that the merge left
        // the field alone.
        d.nPaperSize = 1;
        DEVMODEW in = Public(DM_PAPERSIZE);
        in.dmPaperSize = c.paper;
        in.dmPaperWidth = c.width;
        in.dmPaperLength = c.length;
        Prc_MergeDMode(NULL, &d, 0, &in, NULL, NULL);
        EXPECT_EQ(d.nPaperSize, c.want) << c.paper << " " << c.width << "x" << c.length;
    }
}

TEST(DevmodeRules, RulesOnADevmode) {
    CapsSwap cs;
    // Each row pairs a rule with the field it corrects, by way of a member pointer, so rules on
    // different fields share one loop. changed is the value the rule returns.
    struct { const char* what; int (*rule)(OEMDEV*); BYTE OEMDEV::*field; BYTE orient, bNup, nNup, before, after; int changed; }
    cases[] = {
        {"2-up portrait keeps left-right", DMCheckPageLayout, &OEMDEV::nPageLayout, 1, 1, 1, 1, 1, 0},
        {"2-up portrait: top-bottom to left-right", DMCheckPageLayout, &OEMDEV::nPageLayout, 1, 1, 1, 3, 1, 1},
        {"2-up portrait: corner order to left", DMCheckPageLayout, &OEMDEV::nPageLayout, 1, 1, 1, 6, 0, 1},
        {"2-up landscape: left to top", DMCheckPageLayout, &OEMDEV::nPageLayout, 2, 1, 1, 0, 2, 1},
        {"2-up landscape: corner order to top", DMCheckPageLayout, &OEMDEV::nPageLayout, 2, 1, 1, 5, 2, 1},
        {"4-up: left-right to a corner order", DMCheckPageLayout, &OEMDEV::nPageLayout, 1, 1, 2, 1, 4, 1},
        {"4-up keeps a corner order", DMCheckPageLayout, &OEMDEV::nPageLayout, 1, 1, 5, 7, 7, 0},
        {"N-up off: any order", DMCheckPageLayout, &OEMDEV::nPageLayout, 1, 0, 1, 3, 3, 0},
        {"booklet order 0 on portrait", DMCheckBookletOrder, &OEMDEV::nBookletOrder, 1, 0, 0, 0, 1, 1},
        {"booklet order 1 on portrait", DMCheckBookletOrder, &OEMDEV::nBookletOrder, 1, 0, 0, 1, 1, 0},
        {"booklet top on portrait", DMCheckBookletOrder, &OEMDEV::nBookletOrder, 1, 0, 0, 3, 1, 1},
        {"booklet right on landscape", DMCheckBookletOrder, &OEMDEV::nBookletOrder, 2, 0, 0, 2, 4, 1},
        {"booklet 9 on landscape", DMCheckBookletOrder, &OEMDEV::nBookletOrder, 2, 0, 0, 9, 3, 1},
        {"booklet 3 on landscape reported though right", DMCheckBookletOrder, &OEMDEV::nBookletOrder, 2, 0, 0, 3, 3,
         0},
        {"repeat up on landscape", DMCheckLayoutMode, &OEMDEV::nLayoutMode, 2, 0, 0, 4, 2, 1},
        {"repeat left on portrait", DMCheckLayoutMode, &OEMDEV::nLayoutMode, 1, 0, 0, 3, 5, 1},
        {"repeat up on portrait stays", DMCheckLayoutMode, &OEMDEV::nLayoutMode, 1, 0, 0, 4, 4, 0},
        {"two-in-one stays", DMCheckLayoutMode, &OEMDEV::nLayoutMode, 2, 0, 0, 0, 0, 0},
    };
    for (auto& c : cases) {
        // A new devmode for each row keeps the rules apart, since only the field named in the row
        // is set to something that may need correcting.
        OEMDEV d = Dev(c.orient, 15);
        d.bNup = c.bNup;
        d.nNup = c.nNup;
        d.*c.field = c.before;
        EXPECT_EQ(c.rule(&d), c.changed) << c.what;
        EXPECT_EQ(d.*c.field, c.after) << c.what;
    }
    EXPECT_EQ(DMCheckPageLayout(NULL), 0);
    EXPECT_EQ(DMCheckBookletOrder(NULL), 0);
}

TEST(DevmodeRules, StapleAndPunchFollowTheBindingEdge) {
    CapsSwap cs;
    // binding selects the Pos entry of the record whose value is before. An edge beyond the three
    // entries, such as 2, leaves the choice alone, and so does a value like 9 that has no record.
    struct { BYTE binding, before, after; int changed; } cases[] = {
        {17, 5, 7, 1},   // top binding replaces two left staples
        {15, 5, 5, 0},   // left binding: no replacement flagged
        {15, 7, 5, 1},
        {16, 7, 7, 0},
        {2, 5, 5, 0},    // an edge code other than left, right, top
        {17, 9, 9, 0},   // no such record
    };
    for (auto& c : cases) {
        OEMDEV d = Dev(1, c.binding);
        d.nStapleMode = c.before;
        d.nPunchNum = c.before;
        EXPECT_EQ(DMCheckStapleMode(&d), c.changed) << (int)c.binding << "/" << (int)c.before;
        EXPECT_EQ(d.nStapleMode, c.after);
        EXPECT_EQ(DMCheckPunchNum(&d), c.changed);
        EXPECT_EQ(d.nPunchNum, c.after);
    }
    // The rule has to check for a missing list before it searches; a model need not have any
    // staple records.
    cs.caps.StapleList = NULL;
    OEMDEV d = Dev(1, 17);
    d.nStapleMode = 5;
    EXPECT_EQ(DMCheckStapleMode(&d), 0) << "no staple list";
}

// A document sheet whose host block holds the sheet's devmode.
struct DocSheet {
    // calloc leaves all the other fields of the block zero, so the four assignments in the
    // constructor are all that the rules can find set.
    HOSTUIBLOCK* block = (HOSTUIBLOCK*)calloc(1, sizeof(HOSTUIBLOCK));
    OEMCUIPPARAM cui = {};
    OEMUIPSPARAM uips = {};
    OEMDEV dev = Dev(1, 15);
    PAGECTX ctx = {};
    DocSheet() {
        block->byLayout = 1;
        block->byKind = SHEETKIND_DOCUMENT;
        block->pOEMCUIPParam = &cui;
        block->pOEMUIPSParam = &uips;
        uips.pOEMDM = &dev;
        ctx.lParam = (LPARAM)block;
    }
    ~DocSheet() { free(block); }
};

TEST(DevmodeRules, SheetRulesAndApplyDMChecks) {
    CapsSwap cs;
    cs.caps.Poster = 1;
    DocSheet s;
    s.dev.nBookletOrder = 3;   // wrong for portrait
    s.dev.nBinding = 2;        // an edge code the model without four-edge binding lacks
    EXPECT_EQ(CtxDMCheckBindEdge(&s.ctx), 0) << "only with the four-edge switch";
    // The devmode passed in is the sheet's own here, so there is nothing to swap. The unsuited
    // booklet order is corrected, while the edge 2 stays, because its rule takes effect only with
    // the four-edge switch.
    EXPECT_NE(ApplyDMChecks(&s.ctx, &s.dev), 0);
    EXPECT_EQ(s.dev.nBookletOrder, 1) << "the sheet's own devmode is corrected in place";
    EXPECT_EQ(s.dev.nBinding, 2);

    // Landscape with booklet order 1, which belongs to portrait; the correction to 3 shows that
    // the rules looked at this devmode's orientation and not at the sheet's.
    OEMDEV other = Dev(2, 15);
    other.nBookletOrder = 1;
    // The sheet's own order is made wrong again before the call. If the rules ran on the sheet's
    // devmode too, this 3 would turn into 1.
    s.dev.nBookletOrder = 3;
    EXPECT_NE(ApplyDMChecks(&s.ctx, &other), 0);
    EXPECT_EQ(other.nBookletOrder, 3);
    EXPECT_EQ(s.dev.nBookletOrder, 3) << "the sheet's devmode is restored";
    // A second pass over a corrected devmode reports no change, so the rules do not undo one
    // another's results.
    EXPECT_EQ(ApplyDMChecks(&s.ctx, &other), 0) << "nothing left to correct";
    EXPECT_EQ(ApplyDMChecks(NULL, &other), 0);
    EXPECT_EQ(ApplyDMChecks(&s.ctx, NULL), 0);

    cs.caps.Poster = 0;
    s.dev.bNup = 1;
    // N-up is on with code 8, which stands for a poster, so the rule has something to correct as
    // soon as the model's poster switch is off.
    s.dev.nNup = 8;
    EXPECT_EQ(DMCheckPoster(&s.ctx), 1) << "the model has no poster printing";
    // A page context whose lParam is zero has no host block behind it, and the rules for sheets
    // must return 0 without following the chain.
    PAGECTX none = {};
    EXPECT_EQ(DMCheckPoster(&none), 0);
    EXPECT_EQ(DMCheckBooklet(&none), 0);
}

}  // namespace
