// Device capabilities: the DC_ answers of the ZQ8170 model through the
// staged library, with the device-data library bound and not, the device
// paper list over a real printer's custom papers and forms, the machine
// option's print rate.
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>

#include "core/core.h"
#include "core/model/devoptionlist.h"
#include "exports/diag.h"
#include "tests/papers/papermodel.h"
#include "tests/support/rig.h"
#include "tests/support/testprinter.h"

namespace {

constexpr DWORD kNone = 0xFFFFFFFF;
constexpr int kDevCapsIndex = 12;   // DDProc_DeviceCapabilities in the binding table's order
const WORD kModelPapers[] = {9, 1, 5, 8, 11, 13, 7, 3, 256};
constexpr DWORD kM = sizeof(kModelPapers) / sizeof(kModelPapers[0]);

struct Job {
    DEVMODEW dm;
    std::vector<BYTE> oem;
    OEMDEV* poem() { return (OEMDEV*)oem.data(); }
};

Job DefaultJob(const rig::LoadedLibrary& lib) {
    Job j;
    memset(&j.dm, 0, sizeof(j.dm));
    j.dm.dmSize = sizeof(DEVMODEW);
    j.dm.dmDriverExtra = 7936;
    j.dm.dmSpecVersion = DM_SPECVERSION;
    j.dm.dmDriverVersion = 0x0501;
    j.dm.dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES;
    j.oem.assign(7936, 0);
    auto getDefault = lib.Get<PFN_GetDefaultOEMDev>("Diag_GetDefaultOEMDev");
    EXPECT_TRUE(getDefault && getDefault(j.oem.data(), (DWORD)j.oem.size()));
    EXPECT_FALSE(getDefault(j.oem.data(), 7935)) << "a short buffer is refused";
    return j;
}

TEST(DevCaps, AnswersOfTheModelWithAndWithoutTheDeviceDataLibrary) {
    struct Folder {
        const char* name;
        unsigned siblings;
    } folders[] = {
        {"device-data library bound (answers nothing)", rig::kAllOurs | rig::kDevDataFull},
        {"device-data library missing", rig::kAllOurs},
    };
    for (const Folder& f : folders) {
        rig::StagedFolder folder(f.siblings);
        rig::LoadedLibrary lib(folder);
        ASSERT_NE(lib.h, nullptr) << f.name;
        auto caps = lib.Get<PFN_Prc_DeviceCapabilities>("Prc_DeviceCapabilities");
        ASSERT_NE(caps, nullptr);
        Job j = DefaultJob(lib);
        struct Case {
            WORD cap;
            DWORD want;
        } cases[] = {
            {DC_FIELDS, j.dm.dmFields}, {DC_PAPERS, kM}, {DC_PAPERSIZE, kM},
            {DC_MINEXTENT, MAKELONG(900, 1480)}, {DC_MAXEXTENT, MAKELONG(3200, 4570)},
            {DC_BINS, kNone}, {DC_DUPLEX, 1}, {DC_SIZE, sizeof(DEVMODEW)}, {DC_EXTRA, 7936},
            {DC_VERSION, DM_SPECVERSION}, {DC_DRIVER, 0x0501}, {DC_BINNAMES, kNone},
            {DC_ENUMRESOLUTIONS, 2}, {DC_FILEDEPENDENCIES, kNone}, {DC_PAPERNAMES, kM},
            {DC_ORIENTATION, 90}, {DC_COPIES, 9999}, {DC_BINADJUST, kNone},
            {DC_EMF_COMPLIANT, kNone}, {DC_DATATYPE_PRODUCED, kNone}, {DC_COLLATE, 0},
            {DC_MANUFACTURER, kNone}, {DC_MODEL, kNone}, {DC_PERSONALITY, kNone},
            {DC_PRINTRATE, 45}, {DC_PRINTRATEUNIT, PRINTRATEUNIT_PPM}, {DC_PRINTERMEM, kNone},
            {DC_MEDIAREADY, kM}, {DC_STAPLE, 1}, {DC_PRINTRATEPPM, 45}, {DC_COLORDEVICE, 1},
            {DC_NUP, kNone}, {0, kNone}, {36, kNone}, {0xFFFF, kNone},
        };
        // The device-data library, loaded by the first query that needs it,
        // is asked first on every query.
        EXPECT_EQ(GetModuleHandleW(L"WUDX4QED.DLL"), nullptr) << f.name << ": not loaded before its first use";
        caps(&j.dm, j.poem(), NULL, 0, DC_VERSION, NULL);
        HMODULE hDD = GetModuleHandleW(L"WUDX4QED.DLL");
        auto calls = hDD ? (LONG(WINAPI*)(int))(void*)GetProcAddress(hDD, "SimDD_GetCallCount") : nullptr;
        EXPECT_EQ(calls != nullptr, (f.siblings & rig::kDevDataFull) != 0) << f.name;
        for (const Case& c : cases) {
            LONG before = calls ? calls(kDevCapsIndex) : 0;
            EXPECT_EQ(caps(&j.dm, j.poem(), NULL, 0, c.cap, NULL), c.want) << f.name << ": capability " << c.cap;
            if (calls)
                EXPECT_EQ(calls(kDevCapsIndex), before + 1) << "asked first: capability " << c.cap;
        }
        DWORD nMedia = caps(&j.dm, j.poem(), NULL, 0, DC_MEDIATYPES, NULL);
        EXPECT_GT(nMedia, 0u) << f.name;
        EXPECT_EQ(caps(&j.dm, j.poem(), NULL, 0, DC_MEDIATYPENAMES, NULL), nMedia) << f.name;
        EXPECT_EQ(caps(NULL, j.poem(), NULL, 0, DC_COPIES, NULL), kNone) << "no public devmode";
        EXPECT_EQ(caps(&j.dm, NULL, NULL, 0, DC_COPIES, NULL), kNone) << "no private devmode";
    }
}

template <class ARG>
DWORD WINAPI QueryRateThread(LPVOID p) {
    ARG* a = (ARG*)p;
    Job j = a->sh->job;
    WaitForSingleObject(a->sh->go, INFINITE);
    a->sh->answers[a->i] = (LONG)a->sh->caps(&j.dm, j.poem(), NULL, 0, DC_PRINTRATE, NULL);
    return 0;
}

// Threads that query at once right after the load: the one that loads the
// device-data library binds it whole before any other uses it, so every
// query is answered the same and reaches the library once.
TEST(DevCaps, QueriesFromManyThreadsAtFirstUseEachReachTheLibraryOnce) {
    rig::StagedFolder folder(rig::kAllOurs | rig::kDevDataFull);
    rig::LoadedLibrary lib(folder);
    ASSERT_NE(lib.h, nullptr);
    struct Shared {
        PFN_Prc_DeviceCapabilities caps;
        Job job;
        HANDLE go;
        LONG answers[16];
    } sh = {lib.Get<PFN_Prc_DeviceCapabilities>("Prc_DeviceCapabilities"), DefaultJob(lib),
            CreateEventW(NULL, TRUE, FALSE, NULL), {}};
    ASSERT_NE(sh.caps, nullptr);
    ASSERT_EQ(GetModuleHandleW(L"WUDX4QED.DLL"), nullptr);
    struct Arg {
        Shared* sh;
        int i;
    } args[16];
    HANDLE threads[16];
    for (int i = 0; i < 16; i++) {
        args[i] = {&sh, i};
        threads[i] = CreateThread(NULL, 0, QueryRateThread<Arg>, &args[i], 0, NULL);
        ASSERT_NE(threads[i], nullptr);
    }
    SetEvent(sh.go);
    EXPECT_EQ(WaitForMultipleObjects(16, threads, TRUE, 10000), WAIT_OBJECT_0);
    for (HANDLE t : threads) CloseHandle(t);
    CloseHandle(sh.go);
    for (LONG a : sh.answers) EXPECT_EQ(a, 45);
    HMODULE hDD = GetModuleHandleW(L"WUDX4QED.DLL");
    ASSERT_NE(hDD, nullptr);
    auto calls = (LONG(WINAPI*)(int))(void*)GetProcAddress(hDD, "SimDD_GetCallCount");
    ASSERT_NE(calls, nullptr);
    EXPECT_EQ(calls(kDevCapsIndex), 16) << "each query asked the library first, once";
}

TEST(DevCaps, ListsFillTheCallersBufferAndNoMore) {
    rig::StagedFolder folder(rig::kAllOurs | rig::kDevDataFull);
    rig::LoadedLibrary lib(folder);
    auto caps = lib.Get<PFN_Prc_DeviceCapabilities>("Prc_DeviceCapabilities");
    ASSERT_NE(caps, nullptr);
    Job j = DefaultJob(lib);
    j.poem()->sizInUserDefPaperMM.cx = 1234;
    j.poem()->sizInUserDefPaperMM.cy = 2345;

    std::vector<WORD> ids(kM + 1, 0xBEEF);
    ASSERT_EQ(caps(&j.dm, j.poem(), NULL, 0, DC_PAPERS, ids.data()), kM);
    for (DWORD i = 0; i < kM; i++) EXPECT_EQ(ids[i], kModelPapers[i]) << "paper " << i;
    EXPECT_EQ(ids[kM], 0xBEEF) << "written past the count";

    std::vector<POINT> sizes(kM + 1, POINT{-7, -7});
    ASSERT_EQ(caps(&j.dm, j.poem(), NULL, 0, DC_PAPERSIZE, sizes.data()), kM);
    EXPECT_EQ(sizes[0].x, 2100);
    EXPECT_EQ(sizes[0].y, 2970);
    EXPECT_EQ(sizes[kM - 1].x, 1234) << "the user size is the job's";
    EXPECT_EQ(sizes[kM - 1].y, 2345);
    EXPECT_EQ(sizes[kM].x, -7);

    for (WORD cap : {(WORD)DC_PAPERNAMES, (WORD)DC_MEDIAREADY}) {
        std::vector<WCHAR> names(64 * (kM + 1), L'#');
        ASSERT_EQ(caps(&j.dm, j.poem(), NULL, 0, cap, names.data()), kM);
        EXPECT_STREQ(names.data(), L"A4 (210 x 297 mm)") << cap;
        EXPECT_STREQ(names.data() + 64, L"Letter (8.5 x 11 in)") << cap;
        EXPECT_EQ(names[64 * kM], L'#') << cap;
    }

    LONG reso[5] = {0, 0, 0, 0, -9};
    ASSERT_EQ(caps(&j.dm, j.poem(), NULL, 0, DC_ENUMRESOLUTIONS, reso), 2u);
    EXPECT_EQ(reso[0], 600);
    EXPECT_EQ(reso[1], 600);
    EXPECT_EQ(reso[2], 1200);
    EXPECT_EQ(reso[3], 1200);
    EXPECT_EQ(reso[4], -9);

    LONG ext[3] = {0, 0, -9};
    EXPECT_EQ(caps(&j.dm, j.poem(), NULL, 0, DC_MAXEXTENT, ext), (DWORD)MAKELONG(3200, 4570));
    EXPECT_EQ(ext[0], 3200);
    EXPECT_EQ(ext[1], 4570);
    EXPECT_EQ(ext[2], -9);

    DWORD n = caps(&j.dm, j.poem(), NULL, 0, DC_MEDIATYPES, NULL);
    std::vector<DWORD> media(n + 1, 0xDEAD);
    std::vector<WCHAR> mediaNames(64 * (n + 1), L'#');
    ASSERT_EQ(caps(&j.dm, j.poem(), NULL, 0, DC_MEDIATYPES, media.data()), n);
    ASSERT_EQ(caps(&j.dm, j.poem(), NULL, 0, DC_MEDIATYPENAMES, mediaNames.data()), n);
    EXPECT_EQ(media[0], 1u);
    EXPECT_STREQ(mediaNames.data(), L"Plain Paper");
    EXPECT_EQ(media[n], 0xDEADu);
    EXPECT_EQ(mediaNames[64 * n], L'#');
}

TEST(DevCaps, HostileDevmodeValuesGetPlainAnswers) {
    rig::StagedFolder folder(rig::kAllOurs);
    rig::LoadedLibrary lib(folder);
    auto caps = lib.Get<PFN_Prc_DeviceCapabilities>("Prc_DeviceCapabilities");
    ASSERT_NE(caps, nullptr);
    Job j = DefaultJob(lib);
    struct Case {
        BYTE ttFont, rotate;
        DWORD trueType, orientation;
    } cases[] = {
        {0, 0, DCTT_SUBDEV, 90}, {1, 1, DCTT_DOWNLOAD, 270}, {2, 255, 0, 270}, {255, 0, 0, 90},
    };
    for (const Case& c : cases) {
        j.poem()->nTTFont = c.ttFont;
        j.poem()->bRotate270 = c.rotate;
        EXPECT_EQ(caps(&j.dm, j.poem(), NULL, 0, DC_TRUETYPE, NULL), c.trueType) << (int)c.ttFont;
        EXPECT_EQ(caps(&j.dm, j.poem(), NULL, 0, DC_ORIENTATION, NULL), c.orientation) << (int)c.rotate;
    }
    // A device name with no terminator, a paper id and a user size out of
    // any range: the list is the model's and nothing is read past the block.
    for (WCHAR& ch : j.dm.dmDeviceName) ch = L'Z';
    j.poem()->nPaperSize = -1;
    j.poem()->sizInUserDefPaperMM.cx = -5;
    std::vector<POINT> sizes(kM);
    EXPECT_EQ(caps(&j.dm, j.poem(), NULL, 0, DC_PAPERSIZE, sizes.data()), kM);
    EXPECT_EQ(sizes[kM - 1].x, -5) << "the user size is reported as the job holds it";
    // A device area whose options are all ones: no server forms can be read
    // without a printer, and the rate stays the model's.
    std::vector<BYTE> area(sizeof(DEVAREA), 0xFF);
    EXPECT_EQ(caps(&j.dm, j.poem(), (DEVAREA*)area.data(), 0, DC_PAPERS, NULL), kM);
    EXPECT_EQ(caps(&j.dm, j.poem(), (DEVAREA*)area.data(), 0, DC_PRINTRATE, NULL), 45u);
}

// The device paper list over a printer: model papers, the printer's custom
// papers, then the forms that may be offered.
TEST(DevCaps, PaperListOverCustomPapersAndForms) {
    papertest::PaperModel m;
    rig::StagedFolder folder(rig::kAllOurs);
    rig::TestPrinter printer(L"ZQ8170 Device Papers", folder);
    ASSERT_NE(printer.hPrinter, nullptr);
    CUSTOMPAPERDATA custom;
    memset(&custom, 0, sizeof(custom));
    custom.PaperCount = 3;
    lstrcpyW(custom.Rows[0].szName, L"Card");
    custom.Rows[0].nPaperId = 512;
    custom.Rows[0].nWidth = 100000;
    custom.Rows[0].nLength = 150000;
    // A row numbered like a model paper is not listed, as in the sheet's lists.
    lstrcpyW(custom.Rows[1].szName, L"Nine");
    custom.Rows[1].nPaperId = 9;
    custom.Rows[1].nWidth = 210000;
    custom.Rows[1].nLength = 297000;
    lstrcpyW(custom.Rows[2].szName, L"Wide");
    custom.Rows[2].nPaperId = 515;
    custom.Rows[2].nWidth = 250000;
    custom.Rows[2].nLength = 300099;
    ASSERT_TRUE(WriteCustomPaperData(printer.hPrinter, &custom));

    OEMDEV dev;
    memset(&dev, 0, sizeof(dev));
    dev.nPaperSize = 9;
    DEVAREA area;
    memset(&area, 0, sizeof(area));
    const DWORD M = 4;   // the small model's papers

    DEVPAPERSRC src;
    OpenDevPaperSource(printer.hPrinter, &dev, &area, &src);
    EXPECT_EQ(GetDevPaperCount(&src), M + 2) << "server forms off";
    EXPECT_EQ(FindDevPaperIndex(&src, 515), (int)M + 1);
    EXPECT_EQ(GetDevPaperId(&src, M + 1), 515u);
    EXPECT_EQ(GetDevPaperId(&src, M + 2), 9u) << "past the list: the job's paper";
    EXPECT_EQ(FindDevPaperIndex(&src, 0x1001), -1);
    EXPECT_EQ(FindDevPaperIndex(&src, 517), -1) << "a custom id the printer does not hold";
    SIZE siz = {0, 0};
    ASSERT_TRUE(GetDevPaperSize(&src, M + 1, &siz));
    EXPECT_EQ(siz.cx, 2500);
    EXPECT_EQ(siz.cy, 3000);
    EXPECT_FALSE(GetDevPaperSize(&src, M + 2, &siz));
    WCHAR name[3];
    ASSERT_TRUE(GetDevPaperName(&src, M + 1, name, 3));
    EXPECT_STREQ(name, L"Wi") << "bounded by the caller's count";
    RECT rc;
    GetDevPaperMargins(&src, 1, &rc);
    EXPECT_EQ(rc.left, 50) << "a model paper's own margins";
    GetDevPaperMargins(&src, M, &rc);
    EXPECT_EQ(rc.left, 41) << "the model's general margins";
    EXPECT_EQ(rc.bottom, 44);
    CloseDevPaperSource(&src);

    area.DevOption.UseServerForm = 1;
    OpenDevPaperSource(printer.hPrinter, &dev, &area, &src);
    DWORD n = GetDevPaperCount(&src);
    ASSERT_GT(n, M + 2) << "forms listed";
    EXPECT_EQ(FindDevPaperIndex(&src, 515), (int)M + 1) << "the custom paper keeps its index";
    DWORD prev = 0;
    bool gap = false;
    for (DWORD i = M + 2; i < n; i++) {
        DWORD id = GetDevPaperId(&src, i);
        ASSERT_TRUE(id & 0x1000) << i;
        gap = gap || (id & 0xFFF) > prev + 1;
        EXPECT_GT(id & 0xFFF, prev) << "forms in enumeration order";
        prev = id & 0xFFF;
        EXPECT_EQ(FindDevPaperIndex(&src, id), (int)i);
        SIZE s = {0, 0};
        EXPECT_TRUE(GetDevPaperSize(&src, i, &s));
        EXPECT_GE(s.cx, 900) << "an accepted form fits the user size";
    }
    EXPECT_TRUE(gap) << "refused forms still count in the ids of the forms after them";
    CloseDevPaperSource(&src);
    EXPECT_EQ(src.pForms, nullptr);

    OpenDevPaperSource(NULL, &dev, &area, &src);
    EXPECT_EQ(GetDevPaperCount(&src), M) << "no printer: the model's papers only";
    CloseDevPaperSource(&src);
}

// The export reads custom papers through the printer handle the host keeps
// in the private devmode, and only when that handle is the printer the
// devmode names; it never opens a printer by the devmode's cut name.
TEST(DevCaps, CustomPapersComeThroughTheKeptPrinterHandle) {
    rig::StagedFolder folder(rig::kAllOurs);
    rig::TestPrinter printer(L"ZQ8170 Printer With A Name Longer Than Thirty-One", folder);
    ASSERT_NE(printer.hPrinter, nullptr);
    CUSTOMPAPERDATA custom;
    memset(&custom, 0, sizeof(custom));
    custom.PaperCount = 1;
    lstrcpyW(custom.Rows[0].szName, L"Card");
    custom.Rows[0].nPaperId = 512;
    custom.Rows[0].nWidth = 100000;
    custom.Rows[0].nLength = 150000;
    ASSERT_TRUE(WriteCustomPaperData(printer.hPrinter, &custom));
    rig::LoadedLibrary lib(folder);
    auto caps = lib.Get<PFN_Prc_DeviceCapabilities>("Prc_DeviceCapabilities");
    ASSERT_TRUE(caps);
    Job j = DefaultJob(lib);
    lstrcpynW(j.dm.dmDeviceName, printer.name.c_str(), CCHDEVICENAME);
    ASSERT_EQ(wcslen(j.dm.dmDeviceName), 31u) << "the devmode holds a cut name";

    struct Case { const char* what; HANDLE h; const wchar_t* device; DWORD papers; } cases[] = {
        {"the kept handle of the named printer", printer.hPrinter, j.dm.dmDeviceName, kM + 1},
        {"no handle: the name is not opened", NULL, j.dm.dmDeviceName, kM},
        {"a handle of another printer than the named one", printer.hPrinter, L"ZQ8170 Another Printer", kM},
    };
    for (const Case& c : cases) {
        Job k = j;
        k.poem()->hPrinter = c.h;
        lstrcpynW(k.dm.dmDeviceName, c.device, CCHDEVICENAME);
        EXPECT_EQ(caps(&k.dm, k.poem(), NULL, 0, DC_PAPERS, NULL), c.papers) << c.what;
    }
}

// Forms come through the kept printer handle too, with the device area's
// server-forms switch: a printer form of the user size (90 x 148 to 320 x
// 457 mm) named like no model paper is listed under its name, its id (0x1000
// and its place among the printer's forms) and its size.
TEST(DevCaps, FormsComeThroughTheKeptPrinterHandle) {
    rig::StagedFolder folder(rig::kAllOurs);
    rig::TestPrinter printer(L"ZQ8170 Device Forms", folder);
    ASSERT_NE(printer.hPrinter, nullptr);
    CUSTOMPAPERDATA custom;
    memset(&custom, 0, sizeof(custom));
    ASSERT_TRUE(WriteCustomPaperData(printer.hPrinter, &custom));

    rig::LoadedLibrary lib(folder);
    auto caps = lib.Get<PFN_Prc_DeviceCapabilities>("Prc_DeviceCapabilities");
    ASSERT_TRUE(caps);
    Job j = DefaultJob(lib);
    lstrcpynW(j.dm.dmDeviceName, printer.name.c_str(), CCHDEVICENAME);
    j.poem()->hPrinter = printer.hPrinter;
    std::vector<BYTE> areaBytes(sizeof(DEVAREA), 0);
    DEVAREA* area = (DEVAREA*)areaBytes.data();
    ASSERT_EQ(caps(&j.dm, j.poem(), area, 0, DC_PAPERS, NULL), kM) << "server forms off";
    std::vector<WCHAR> modelNames(64 * kM);
    ASSERT_EQ(caps(&j.dm, j.poem(), area, 0, DC_PAPERNAMES, modelNames.data()), kM);

    // The first such form of the printer.
    DWORD cb = 0, nForms = 0;
    EnumFormsW(printer.hPrinter, 1, NULL, 0, &cb, &nForms);
    std::vector<BYTE> buf(cb);
    ASSERT_TRUE(EnumFormsW(printer.hPrinter, 1, buf.data(), cb, &cb, &nForms));
    const FORM_INFO_1W* forms = (const FORM_INFO_1W*)buf.data();
    DWORD pos = 0;
    for (DWORD i = 0; i < nForms && !pos; i++) {
        const SIZE& sz = forms[i].Size;
        bool named = false;
        for (DWORD k = 0; k < kM; k++) named = named || !lstrcmpW(forms[i].pName, &modelNames[64 * k]);
        if (!named && sz.cx >= 90000 && sz.cx <= 320000 && sz.cy >= 148000 && sz.cy <= 457000 && wcslen(forms[i].pName) < 64)
            pos = i + 1;
    }
    ASSERT_NE(pos, 0u) << "the printer has a form of the user size";
    const FORM_INFO_1W& form = forms[pos - 1];

    area->DevOption.UseServerForm = 1;
    DWORD n = caps(&j.dm, j.poem(), area, 0, DC_PAPERS, NULL);
    ASSERT_GT(n, kM);
    ASSERT_LE(n, kM + nForms);
    std::vector<WORD> ids(n + 1, 0xDEAD);
    std::vector<WCHAR> names(64 * (n + 1), L'#');
    std::vector<POINT> sizes(n + 1);
    ASSERT_EQ(caps(&j.dm, j.poem(), area, 0, DC_PAPERS, ids.data()), n);
    ASSERT_EQ(caps(&j.dm, j.poem(), area, 0, DC_PAPERNAMES, names.data()), n);
    ASSERT_EQ(caps(&j.dm, j.poem(), area, 0, DC_PAPERSIZE, sizes.data()), n);
    EXPECT_EQ(ids[n], 0xDEADu);
    DWORD at = 0;
    for (DWORD i = kM; i < n; i++) {
        EXPECT_TRUE(ids[i] & 0x1000) << i;
        if (!at && !lstrcmpW(&names[64 * i], form.pName)) at = i;
    }
    ASSERT_NE(at, 0u) << "the form is listed";
    EXPECT_EQ(ids[at], 0x1000 | pos);
    EXPECT_EQ(sizes[at].x, form.Size.cx / 100);
    EXPECT_EQ(sizes[at].y, form.Size.cy / 100);

    j.poem()->hPrinter = NULL;
    EXPECT_EQ(caps(&j.dm, j.poem(), area, 0, DC_PAPERS, NULL), kM) << "no kept handle: no forms";
}

TEST(DevCaps, PrintRateOfTheChosenMachine) {
    papertest::PaperModel m;
    m.caps.PrintRate = 30;
    m.caps.PrintRateUnit = 9;
    m.caps.PrintRatePPM = 31;
    DEVOPTIONROW rows[2];
    memset(rows, 0, sizeof(rows));
    OPTTBLREC choices[3];
    memset(choices, 0, sizeof(choices));
    lstrcpyA(choices[0].hdr.szKeyword, "OpMachine_45");
    lstrcpyA(choices[1].hdr.szKeyword, "OpMachine_55");
    choices[1].hdr.dwValue = 1;
    lstrcpyA(rows[0].hdr.szKeyword, "opmachine");
    rows[0].pChoices = choices;
    DEVOPTIONROW* savedList = g_DeviceOptionList;
    g_DeviceOptionList = rows;
    DEVAREA area;
    memset(&area, 0, sizeof(area));
    area.DevOption.Option[0] = 1;

    struct Case {
        const char* name;
        MACHINEINFOITEM items[4];
        LONG rate, unit, ppm;
    } cases[] = {
        {"unit then rate", {{"PrintRateUnit", "PPM"}, {"PrintRate", "40"}, {"", ""}}, 40, 1, 31},
        {"rate then unit", {{"printrate", "  +40x"}, {"PRINTRATEUNIT", "ppm"}, {"", ""}}, 40, 1, 31},
        {"characters per second", {{"PrintRateUnit", "CPS"}, {"PrintRatePPM", "-12"}, {"", ""}}, 30, 2, -12},
        {"unknown unit changes nothing", {{"PrintRateUnit", "XYZ"}, {"", ""}}, 30, 1, 31},
    };
    for (Case& c : cases) {
        MACHINEINFOITEM other[2] = {{"PrintRate", "99"}, {"", ""}};
        MACHINEINFOREC info[3] = {
            {"OpMachine_45", 2, other}, {"OpMachine_55xx", 4, c.items}, {"", 0, NULL},
        };
        m.caps.MachineInfo = info;
        m.caps.MachineInfoCount = 3;
        LONG rate = 0, unit = 0, ppm = 0;
        ASSERT_EQ(GetPrintRate(&area, &rate, &unit), 1);
        ASSERT_EQ(GetPrintRatePPM(&area, &ppm), 1);
        EXPECT_EQ(rate, c.rate) << c.name;
        EXPECT_EQ(unit, c.unit) << c.name;
        EXPECT_EQ(ppm, c.ppm) << c.name;
        ASSERT_EQ(GetPrintRate(NULL, &rate, &unit), 1);
        EXPECT_EQ(rate, 30) << "without a device area the model's rate";
    }
    m.caps.MachineInfo = NULL;
    m.caps.MachineInfoCount = 0;
    g_DeviceOptionList = savedList;
}

TEST(DevCaps, TrayAndMediaTypeLookups) {
    papertest::PaperModel m;
    INTRAYROW trays[3];
    memset(trays, 0, sizeof(trays));
    lstrcpyA(trays[0].hdr.szKeyword, "InTrayAuto");
    trays[0].hdr.dwValue = 7;
    lstrcpyA(trays[1].hdr.szKeyword, "InTray1");
    trays[1].hdr.dwValue = 257;
    OPTROW240 media[3];
    memset(media, 0, sizeof(media));
    lstrcpyA(media[0].hdr.szKeyword, "Plain");
    media[0].hdr.dwValue = 1;
    lstrcpyW(media[0].szText, L"Plain Paper");
    lstrcpyA(media[1].hdr.szKeyword, "Thick");
    media[1].hdr.dwValue = 6;
    lstrcpyW(media[1].szText, L"Thick Paper");
    m.caps.InTrayList = trays;
    m.caps.MediaTypeList = media;
    EXPECT_EQ(FindInputTrayIndex(257), 1);
    EXPECT_EQ(FindInputTrayIndex(258), -1);
    EXPECT_EQ(GetMediaTypeCount(), 2u);
    EXPECT_EQ(GetMediaTypeId(1), 6);
    EXPECT_EQ(GetMediaTypeId(2), -1);
    EXPECT_EQ(FindMediaTypeIndex(6), 1);
    EXPECT_EQ(FindMediaTypeIndex(9), -1);
    WCHAR name[6] = L"?????";
    EXPECT_TRUE(GetMediaTypeName(1, name, 6));
    EXPECT_STREQ(name, L"Thick");
    EXPECT_FALSE(GetMediaTypeName(5, name, 6));
    EXPECT_FALSE(GetMediaTypeName(0, NULL, 6));
    m.caps.InTrayList = NULL;
    m.caps.MediaTypeList = NULL;
    EXPECT_EQ(GetMediaTypeCount(), 0u) << "a model without media types";
    EXPECT_EQ(GetResolutionCount(), 0u);
}

}  // namespace
