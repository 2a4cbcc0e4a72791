// The private devmode inside a devmode, and the device area a printer keeps
// in its printer data, on a real printer of the Wine prefix.
#include <gtest/gtest.h>
#include <cstring>
#include <vector>

#include "core/model/devoptionlist.h"
#include "settings/zazodov.h"
#include "tests/support/rig.h"
#include "tests/support/testprinter.h"

namespace {

typedef OEMDEV*(WINAPI* PFN_FindOEMDevPtr)(DEVMODEW*);

// A devmode of the public size with a driver-extra area of cbExtra bytes,
// holding a private devmode header at byte nAt (or none when nAt < 0).
std::vector<BYTE> MakeDevMode(DWORD cbExtra, int nAt) {
    std::vector<BYTE> buf(sizeof(DEVMODEW) + cbExtra);
    DEVMODEW* pdm = (DEVMODEW*)buf.data();
    pdm->dmSize = sizeof(DEVMODEW);
    pdm->dmDriverExtra = (WORD)cbExtra;
    if (nAt >= 0) {
        const DWORD hdr[3] = {OEMDEV_SIZE, OEMDEV_SIGNATURE, 1};
        memcpy(buf.data() + sizeof(DEVMODEW) + nAt, hdr, sizeof(hdr));
    }
    return buf;
}

TEST(FindOEMDevPtr, FindsOnlyAWholeBlockBehindTheHeader) {
    rig::StagedFolder folder(rig::kAllOurs);
    rig::LoadedLibrary lib(folder);
    auto find = lib.Get<PFN_FindOEMDevPtr>("FindOEMDevPtr");
    ASSERT_NE(find, nullptr);

    struct Case { const char* name; DWORD cbExtra; int nAt; bool found; } cases[] = {
        {"block at the start", OEMDEV_SIZE, 0, true},
        {"block after 5 bytes", OEMDEV_SIZE + 5, 5, true},
        {"block that would run past the area", OEMDEV_SIZE + 5, 6, false},
        {"area of 12 bytes", 12, 0, false},
        {"area without a header", OEMDEV_SIZE, -1, false},
    };
    for (const Case& c : cases) {
        std::vector<BYTE> dm = MakeDevMode(c.cbExtra, c.nAt);
        SetLastError(0);
        OEMDEV* p = find((DEVMODEW*)dm.data());
        if (c.found) {
            EXPECT_EQ((BYTE*)p, dm.data() + sizeof(DEVMODEW) + c.nAt) << c.name;
        } else {
            EXPECT_EQ(p, nullptr) << c.name;
            EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_DATA) << c.name;
        }
    }
    SetLastError(0);
    EXPECT_EQ(find(NULL), nullptr);
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER);
}

// The device options are stored in the two chunks of the device area; a
// new area on a printer that had none, the colour block and the tail kept on
// one that had one.
TEST(DevArea, DeviceOptionsGoIntoTheAreaAndKeepTheRest) {
    rig::StagedFolder folder(rig::kAllOurs);
    rig::TestPrinter printer(L"ZQ8170 Device Area", folder);
    ASSERT_NE(printer.hPrinter, nullptr);
    HANDLE h = printer.hPrinter;

    DEVAREA area;
    DWORD dwErr = 0;
    EXPECT_EQ(ReadDevArea(h, &area, &dwErr), (DWORD)ZAZODOV_ERR_GETDEVOPTION);
    EXPECT_EQ(dwErr, (DWORD)ERROR_FILE_NOT_FOUND);
    DEVOPTION opt;
    memset(&opt, 0x5A, sizeof(opt));
    g_DefaultDevOption.OptionCount = 7;
    ASSERT_EQ(ReadDevOption(h, &opt), (DWORD)ZAZODOV_OK) << "a printer without an area has the defaults";
    EXPECT_EQ(memcmp(&opt, &g_DefaultDevOption, sizeof(opt)), 0);

    opt.OptionCount = 3;
    opt.Option[2] = 2;
    ASSERT_EQ(WriteDevOption(h, &opt), (DWORD)ZAZODOV_OK) << "a printer without an area gets one";
    ASSERT_EQ(ReadDevArea(h, &area, NULL), (DWORD)ZAZODOV_OK);
    EXPECT_EQ(memcmp(&area.DevOption, &opt, sizeof(opt)), 0);

    memset(&area.HTInfo, 0x11, sizeof(area.HTInfo));
    memset(area.szUserName, 0x22, sizeof(area.szUserName) + sizeof(area.byReserved1181));
    ASSERT_EQ(WriteDevArea(h, &area), (DWORD)ZAZODOV_OK);
    BYTE chunk[1100];
    DWORD dwType = 0, cb = 0;
    ASSERT_EQ(GetPrinterDataW(h, (LPWSTR)L"Private DevMode01", &dwType, chunk, sizeof(chunk), &cb), 0u);
    EXPECT_EQ(cb, 1024u);
    EXPECT_EQ(dwType, (DWORD)REG_BINARY);
    ASSERT_EQ(GetPrinterDataW(h, (LPWSTR)L"Private DevMode02", &dwType, chunk, sizeof(chunk), &cb), 0u);
    EXPECT_EQ(cb, 220u);

    DEVOPTION opt2 = opt;
    opt2.Option[2] = 0;
    opt2.EMFSpool = 1;
    ASSERT_EQ(WriteDevOption(h, &opt2), (DWORD)ZAZODOV_OK);
    DEVAREA after;
    ASSERT_EQ(ReadDevArea(h, &after, NULL), (DWORD)ZAZODOV_OK);
    EXPECT_EQ(memcmp(&after.HTInfo, &area.HTInfo, sizeof(area.HTInfo)), 0) << "colour block kept";
    EXPECT_EQ(memcmp(after.szUserName, area.szUserName, sizeof(area.szUserName) + sizeof(area.byReserved1181)), 0)
        << "tail kept";
    EXPECT_EQ(memcmp(&after.DevOption, &opt2, sizeof(opt2)), 0);
    ASSERT_EQ(ReadDevOption(h, &opt), (DWORD)ZAZODOV_OK);
    EXPECT_EQ(opt.EMFSpool, 1);
}

TEST(ZazodovArgs, LongTextsAreRefusedNotCut) {
    WCHAR out[MAX_PATH];
    std::string fits(MAX_PATH - 1, 'a'), tooLong(MAX_PATH, 'a');
    EXPECT_TRUE(ConvZazodovArg(fits.c_str(), out));
    EXPECT_EQ(lstrlenW(out), MAX_PATH - 1);
    EXPECT_FALSE(ConvZazodovArg(tooLong.c_str(), out));
    EXPECT_FALSE(ConvZazodovArg("", out));
    EXPECT_FALSE(ConvZazodovArg(NULL, out));
}

}  // namespace

namespace {

// The devmode written as the user's and the printer's default is the one the
// spooler hands out next, through the driver's configuration module.
TEST(DevArea, DevModeLevelsAreThePrintersCurrentDevMode) {
    rig::StagedFolder folder(rig::kAllOurs);
    rig::TestPrinter printer(L"ZQ8170 Devmode Levels", folder);
    ASSERT_NE(printer.hPrinter, nullptr);
    DEVMODEW* pdm = NULL;
    OEMDEV* poem = NULL;
    ASSERT_EQ(ReadPrinterDevMode(printer.hPrinter, printer.name.c_str(), &pdm, &poem), (DWORD)ZAZODOV_OK);
    ASSERT_NE(poem, nullptr);
    EXPECT_EQ(poem->dwSignature, OEMDEV_SIGNATURE);
    WORD wCopies = poem->nCopies;
    poem->nCopies = (WORD)(wCopies + 4);
    lstrcpyW(poem->szJobName, L"levels");
    ASSERT_EQ(WriteDevModeLevels(printer.hPrinter, TRUE, pdm), (DWORD)ZAZODOV_OK);

    DEVMODEW* pdm2 = NULL;
    OEMDEV* poem2 = NULL;
    ASSERT_EQ(ReadPrinterDevMode(printer.hPrinter, printer.name.c_str(), &pdm2, &poem2), (DWORD)ZAZODOV_OK);
    EXPECT_EQ(poem2->nCopies, wCopies + 4);
    EXPECT_STREQ(poem2->szJobName, L"levels");
    EXPECT_EQ(memcmp(poem, poem2, sizeof(OEMDEV)), 0);
    FreeMemSettings(pdm);
    FreeMemSettings(pdm2);
}

}  // namespace
