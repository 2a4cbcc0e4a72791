// Whole settings texts and the sections of the lists and printer blocks:
// the settings file against its golden text, round trips of every list,
// recall flags, and damaged counts and values from outside texts.
#include "tests/settings/settingstext_fixture.h"

#include <cstring>

#include "core/core.h"

using namespace stx;

namespace {

const RECALLFLAGS kAll = {1, 1, 1, 1, 1, 1, 1, 1};

std::wstring WriteFile(SETTINGSDATA* d) {
    Doc doc(NewSettingDoc());
    EXPECT_TRUE(SerializeSettingsFile(SETTINGS_WRITE, doc.get(), d));
    return Emit(doc.get());
}

std::vector<std::string> SectionNames(const std::wstring& text) {
    std::vector<std::string> names;
    for (const std::string& l : Lines(Utf8(text)))
        if (!l.empty() && l[0] == '[') names.push_back(l);
    return names;
}

void ExpectSameList(const INTERSHEETLIST* a, const INTERSHEETLIST* b, int n) {
    ASSERT_TRUE(a && b) << "list " << n;
    EXPECT_EQ(std::wstring(a->szListName), std::wstring(b->szListName)) << "list " << n;
    ASSERT_EQ(a->dwEntryCount, b->dwEntryCount) << "list " << n;
    EXPECT_EQ(memcmp(&a->TabPaper, &b->TabPaper, sizeof(TabPaper)), 0) << "tab paper of list " << n;
    for (DWORD u = 0; u < a->dwEntryCount; u++)
        EXPECT_EQ(memcmp(&a->pEntries[u], &b->pEntries[u], 568), 0) << "entry " << u << " of list " << n;
}

TEST(SettingsText, WrittenTextMatchesTheGoldenFile) {
    OEMDEV dev;
    FillOEMDev(&dev);
    Data data = MakeFullData(&dev);
    std::wstring text = WriteFile(data.get());
    ExpectGolden(text, "settings_file.txt");
    std::vector<std::string> want = {"[DriverInfo]", "[EasySetName]", "[OEMDEV]", "[InterSheet1]", "[InterSheet3]",
                                     "[InterSheet10]", "[Overlay]", "[Watermark_Private]", "[Watermark_Public]",
                                     "[Watermark_Order]", "[DeviceOption]", "[SourceTraySetting]",
                                     "[AcquistionSetting]", "[InitialSetting]", "[Vistaline]", "[CustomPaper]"};
    EXPECT_EQ(SectionNames(text), want) << "sections in their fixed order, no ColorProfile section";
}

TEST(SettingsText, RoundTripGivesBackEveryListAndBlock) {
    OEMDEV dev, devBack;
    FillOEMDev(&dev);
    Data data = MakeFullData(&dev);
    Doc doc = Parse(WriteFile(data.get()));
    ZeroMemory(&devBack, sizeof(devBack));
    Data back(NewEasySetData());
    back->pDevmode = &devBack;
    ASSERT_TRUE(SerializeSettingsFile(SETTINGS_READ, doc.get(), back.get()));
    EXPECT_EQ(memcmp(&dev.bPassthruOff, &devBack.bPassthruOff, sizeof(OEMDEV) - 48), 0) << "devmode fields";
    EXPECT_EQ(memcmp(back->head.szName, data->head.szName, offsetof(EASYSETHEAD, RecallFlags) - 8), 0)
        << "header strings";
    EXPECT_EQ(back->head.dwVersionNum, 1u);
    ExpectSameList(data->pInterSheet[0], back->pInterSheet[0], 1);
    ExpectSameList(data->pInterSheet[2], back->pInterSheet[2], 3);
    ExpectSameList(data->pInterSheet[9], back->pInterSheet[9], 10);
    ASSERT_TRUE(back->pInterSheet[1]) << "a list without a section reads as an empty list";
    EXPECT_EQ(back->pInterSheet[1]->dwEntryCount, 0u);
    ASSERT_EQ(back->nFormRows, 2u);
    EXPECT_EQ(memcmp(back->pFormRows, data->pFormRows, 2 * sizeof(SETTINGSFORMROW)), 0) << "form rows";
    ASSERT_EQ(back->nPublicWMarks, 2u);
    EXPECT_EQ(memcmp(back->pPublicWMarks, data->pPublicWMarks, 2 * sizeof(WMINFO)), 0) << "public watermarks";
    ASSERT_EQ(back->nPrivateWMarks, 1u);
    EXPECT_EQ(memcmp(back->pPrivateWMarks, data->pPrivateWMarks, sizeof(WMINFO)), 0) << "private watermarks";
    ASSERT_EQ(back->nWMarkOrder, 3u);
    EXPECT_EQ(memcmp(back->pWMarkOrder, data->pWMarkOrder, 3 * sizeof(WMORDER)), 0) << "watermark order";
    // The printer blocks: every carried field (tray keywords and ids, the
    // encryption key and the reserved bytes travel elsewhere).
    const DEVOPTION &a = data->DevOption, &b = back->DevOption;
    for (int t = 0; t < DEVOPTION_TRAYS; t++)
        EXPECT_EQ(memcmp(&a.TrayRows[t].PaperSize, &b.TrayRows[t].PaperSize, 11), 0) << "tray " << t + 1;
    EXPECT_EQ(memcmp(&a.Vistaline, &b.Vistaline, offsetof(DEVOPTION, DeviceSwitchA) - offsetof(DEVOPTION, Vistaline)),
              0)
        << "acquisition, options and switches";
    EXPECT_EQ(memcmp(&data->CustomPaper, &back->CustomPaper, sizeof(CUSTOMPAPERDATA)), 0) << "custom papers";
}

TEST(SettingsText, PresetTextHoldsThePresetSectionsOnly) {
    OEMDEV dev;
    FillOEMDev(&dev);
    Data data = MakeFullData(&dev);
    Doc doc(NewSettingDoc());
    ASSERT_TRUE(WriteEasySetData(doc.get(), 0, data.get()));
    std::vector<std::string> names = SectionNames(Emit(doc.get()));
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "[DriverInfo]");
    EXPECT_EQ(names.back(), "[Watermark_Order]");
}

TEST(SettingsText, ReadingWithNoRecallFlagLeavesTheListsEmpty) {
    OEMDEV dev;
    FillOEMDev(&dev);
    Data data = MakeFullData(&dev);
    Doc doc = Parse(WriteFile(data.get()));
    OEMDEV devBack;
    ZeroMemory(&devBack, sizeof(devBack));
    Data back(NewEasySetData());
    back->pDevmode = &devBack;
    ASSERT_TRUE(SerializeEasySetData(SETTINGS_READ, doc.get(), back.get()));
    for (INTERSHEETLIST* l : back->pInterSheet) EXPECT_EQ(l, nullptr);
    EXPECT_EQ(back->pFormRows, nullptr);
    EXPECT_EQ(back->pPublicWMarks, nullptr);
    EXPECT_EQ(back->pPrivateWMarks, nullptr);
    EXPECT_EQ(back->pWMarkOrder, nullptr);
    EXPECT_EQ(std::wstring(back->head.szName), std::wstring(data->head.szName)) << "the header is read";
    EXPECT_EQ(devBack.nScale, dev.nScale) << "always-read devmode keys are read";
    EXPECT_EQ(devBack.nOrientation, 0);
}

TEST(SettingsText, PrivateWatermarksAndOrderWithoutThePublicList) {
    OEMDEV dev;
    FillOEMDev(&dev);
    Data data = MakeFullData(&dev);
    Doc doc = Parse(WriteFile(data.get()));
    Data back(NewEasySetData());
    RECALLFLAGS flags = {0, 0, 0, 0, 0, 1, 0, 0};
    EXPECT_TRUE(SerializeWatermarkList(&flags, back.get(), FALSE, SETTINGS_READ, doc.get()));
    EXPECT_TRUE(SerializeWatermarkList(&flags, back.get(), TRUE, SETTINGS_READ, doc.get()));
    EXPECT_TRUE(SerializeWatermarkOrder(doc.get(), back.get(), SETTINGS_READ, &flags));
    EXPECT_EQ(back->nPrivateWMarks, 1u);
    EXPECT_EQ(back->nWMarkOrder, 3u);
    EXPECT_EQ(back->pPublicWMarks, nullptr);
}

TEST(SettingsText, NullArrayWritesItsCountAsZero) {
    Data d(NewEasySetData());
    d->nPublicWMarks = 2;
    d->pPublicWMarks = (WMINFO*)LocalAlloc(LPTR, 3 * sizeof(WMINFO));
    d->pPublicWMarks[0] = MakeWMark(1);
    d->pPublicWMarks[1] = MakeWMark(2);
    Doc doc(NewSettingDoc());
    EXPECT_TRUE(SerializeWatermarkList(&kAll, d.get(), TRUE, SETTINGS_WRITE, doc.get()));
    EXPECT_TRUE(SerializeWatermarkList(&kAll, d.get(), FALSE, SETTINGS_WRITE, doc.get()));
    std::wstring text = Emit(doc.get());
    EXPECT_NE(text.find(L"[Watermark_Public]\r\nWMInfoCnt=2\r\n"), std::wstring::npos);
    EXPECT_NE(text.find(L"[Watermark_Private]\r\nWMInfoCnt=0\r\n"), std::wstring::npos);
}

// A count read from a text names at most as many records as the section
// has keys; anything else fails its section without a large allocation.
TEST(SettingsText, DamagedCountsFailTheirSectionWithoutAllocating) {
    struct Case {
        const wchar_t* text;
        const char* what;
    } cases[] = {
        {L"[InterSheet1]\r\nISPerPageNum=5000000\r\n", "per-page count of millions"},
        {L"[InterSheet2]\r\nISPerPageNum=-1\r\n", "negative per-page count"},
        {L"[Watermark_Private]\r\nWMInfoCnt=9999999\r\nWMInfo1.nStyle=1\r\n", "watermark count of millions"},
        {L"[Watermark_Public]\r\nWMInfoCnt=-3\r\n", "negative watermark count"},
        {L"[Watermark_Order]\r\nWMOrderCnt=2147483647\r\n", "order count at the top of 32 bits"},
        {L"[Overlay]\r\nFormListNum=100000000\r\n", "form count of millions"},
        {L"[DeviceOption]\r\nOptionCount=65\r\n", "option count past the block"},
        {L"[CustomPaper]\r\nPaperCount=11\r\n", "custom paper count past the block"},
        {L"[CustomPaper]\r\nPaperCount=-1\r\n", "negative custom paper count"},
    };
    for (const Case& c : cases) {
        Doc doc = Parse(c.text);
        OEMDEV dev;
        FillOEMDev(&dev);
        Data back(NewEasySetData());
        back->pDevmode = &dev;
        back->DevOption.OptionCount = 3;
        back->CustomPaper.PaperCount = 1;
        SetLastError(0);
        EXPECT_FALSE(SerializeSettingsFile(SETTINGS_READ, doc.get(), back.get())) << c.what;
        EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_DATA) << c.what;
        for (INTERSHEETLIST* l : back->pInterSheet) {
            ASSERT_TRUE(l) << c.what;
            EXPECT_EQ(l->dwEntryCount, 0u) << c.what;
        }
        EXPECT_EQ(back->nPrivateWMarks + back->nPublicWMarks + back->nWMarkOrder + back->nFormRows, 0u) << c.what;
        EXPECT_EQ(back->DevOption.OptionCount, 3u) << c.what << ": the block keeps its count";
        EXPECT_EQ(back->CustomPaper.PaperCount, 1) << c.what;
    }
}

TEST(SettingsText, PrinterSectionsKeepWhatAFileDoesNotCarry) {
    OEMDEV dev;
    FillOEMDev(&dev);
    Data d = MakeFullData(&dev);
    std::wstring addr63(63, L'7');
    Doc doc = Parse(L"[AcquistionSetting]\r\nCustomAcquisition=2\r\nIPAddress=\"" + addr63 +
                    L"\"\r\n[SourceTraySetting]\r\nPaperSize1=99\r\n[CustomPaper]\r\nPaperCount=2\r\npaper2=600\r\n");
    DEVOPTION before = d->DevOption;
    CUSTOMPAPERDATA papersBefore = d->CustomPaper;
    ASSERT_TRUE(SerializeAcquisition(doc.get(), d.get(), SETTINGS_READ));
    ASSERT_TRUE(SerializeSourceTrays(doc.get(), d.get(), SETTINGS_READ));
    ASSERT_TRUE(SerializeCustomPapers(doc.get(), d.get(), SETTINGS_READ));
    EXPECT_EQ(std::wstring(d->DevOption.IPAddress), addr63) << "an address of 63 characters keeps all of them";
    EXPECT_EQ(d->DevOption.TrayRows[0].PaperSize, 99);
    EXPECT_EQ(d->DevOption.TrayRows[0].PaperType, before.TrayRows[0].PaperType) << "missing tray keys keep the media";
    EXPECT_EQ(d->DevOption.TrayRows[5].PaperColor, before.TrayRows[5].PaperColor);
    EXPECT_EQ(d->DevOption.AutoAcquisition, before.AutoAcquisition);
    EXPECT_EQ(d->CustomPaper.Rows[1].nPaperId, papersBefore.Rows[1].nPaperId) << "a paper id outside 512-522 is refused";
    std::wstring addr70(70, L'8');
    Doc longer = Parse(L"[AcquistionSetting]\r\nIPAddress=\"" + addr70 + L"\"\r\n");
    ASSERT_TRUE(SerializeAcquisition(longer.get(), d.get(), SETTINGS_READ));
    EXPECT_EQ(std::wstring(d->DevOption.IPAddress), std::wstring(63, L'8'));
}

TEST(SettingsText, SoftOverlayPathsMustBeLocalFormFiles) {
    CAPSBLOCK* saved = g_CapsBlock;
    CAPSBLOCK* caps = (CAPSBLOCK*)LocalAlloc(LPTR, sizeof(CAPSBLOCK));
    caps->Overlay_DlgType = 1;
    g_CapsBlock = caps;
    Doc doc = Parse(
        L"[Overlay]\r\nFormListNum=5\r\n"
        L"Form1.szPath=\"C:\\\\forms\\\\letter.tfo\"\r\n"
        L"Form2.szPath=\"\\\\\\\\server\\\\share\\\\letter.TFO\"\r\n"
        L"Form3.szPath=\"C:\\\\forms\\\\letter.txt\"\r\n"
        L"Form4.szPath=\"\\\\\\\\?\\\\C:\\\\forms\\\\x.TFO\"\r\n"
        L"Form5.szPath=\"D:\\\\other\\\\memo.TFO\"\r\n");
    Data d(NewEasySetData());
    EXPECT_TRUE(SerializeOverlayForms(doc.get(), d.get(), SETTINGS_READ, &kAll));
    ASSERT_EQ(d->nFormRows, 2u) << "the UNC path, the other extension and the device path are dropped";
    EXPECT_EQ(std::wstring(d->pFormRows[0].szPath), L"C:\\forms\\letter.tfo");
    EXPECT_EQ(std::wstring(d->pFormRows[1].szPath), L"D:\\other\\memo.TFO");
    Doc out(NewSettingDoc());
    EXPECT_TRUE(SerializeOverlayForms(out.get(), d.get(), SETTINGS_WRITE, &kAll));
    EXPECT_NE(Emit(out.get()).find(L"Form2.szPath=\"D:\\\\other\\\\memo.TFO\""), std::wstring::npos);
    g_CapsBlock = saved;
    LocalFree(caps);
}

TEST(SettingsText, HeaderFromANameRowAndATextWithoutHeader) {
    Doc empty(NewSettingDoc());
    EASYSETHEAD h;
    ZeroMemory(&h, sizeof(h));
    lstrcpyW(h.szModel, L"kept");
    h.dwVersionNum = 7;
    int changed = -1;
    ASSERT_TRUE(ReadEasySetHead(empty.get(), NULL, &h, &changed));
    EXPECT_EQ(h.dwSignature, EASYSET_SIGNATURE);
    EXPECT_EQ(h.dwVersionNum, 0u) << "a text without header reads as versionnum 0";
    EXPECT_EQ(std::wstring(h.szModel), L"kept");
    EXPECT_EQ(changed, 0);
    EASYSETNAMEROW row;
    ZeroMemory(&row, sizeof(row));
    lstrcpyW(row.szName, L"Factory name");
    Doc named = Parse(L"[EasySetName]\r\nname=\"\"\r\ncomment=\"Own comment\"\r\n");
    ASSERT_TRUE(ReadEasySetHead(named.get(), &row, &h, &changed));
    EXPECT_EQ(std::wstring(h.szName), L"Factory name");
    EXPECT_EQ(std::wstring(h.szComment), L"Own comment");
    EXPECT_EQ(changed, 1);
}

TEST(SettingsText, AFailedPresetTextLeavesTheDevmodeAsItWas) {
    OEMDEV dev, current;
    FillOEMDev(&dev);
    Data data = MakeFullData(&dev);
    Doc doc(NewSettingDoc());
    ASSERT_TRUE(WriteEasySetData(doc.get(), 0, data.get()));
    // Damage one 8-bit key so that it no longer fits its field.
    ASSERT_TRUE(PutSettingStr(doc.get(), L"OEMDEV", L"szTDSectionName", L"\"much too long for nine\""));
    std::wstring text = Emit(doc.get());
    ZeroMemory(&current, sizeof(current));
    current.nScale = 77;
    OEMDEV snapshot = current;
    EASYSETHEAD head = data->head;
    SETTINGSDATA* got = ReadEasySetText(&head, text.data(), (DWORD)(text.size() * sizeof(WCHAR)), &current);
    EXPECT_EQ(got, nullptr);
    EXPECT_EQ(memcmp(&snapshot, &current, sizeof(OEMDEV)), 0) << "no half-read devmode";

    // The same text undamaged is read whole.
    Doc good(NewSettingDoc());
    ASSERT_TRUE(WriteEasySetData(good.get(), 0, data.get()));
    text = Emit(good.get());
    got = ReadEasySetText(&head, text.data(), (DWORD)(text.size() * sizeof(WCHAR)), &current);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->pDevmode, &current);
    EXPECT_EQ(current.nScale, dev.nScale);
    EXPECT_EQ(got->nPublicWMarks, 2u);
    DeleteEasySetData(got);
}

}  // namespace
