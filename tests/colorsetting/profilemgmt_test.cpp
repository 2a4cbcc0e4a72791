// The profile management dialog over simulated devices: the profiles the
// device-data library reports at the printer's address, and on a model that
// reads them from the device's web service, those its answer names; damaged
// answers read no further than they go. The device's entries are offered,
// moved to the registered list and kept at OK; Cancel leaves the sheet's
// lists and the job alone; the dialog's note says whether the colour
// settings have registered profiles.
#include <gtest/gtest.h>

#include <windows.h>
#include <winspool.h>
#include <commctrl.h>
#include <cstring>
#include <string>
#include <vector>

#include "core/core.h"
#include "core/model/capsblock.h"
#include "core/model/ddproc.h"
#include "lists/sheetlists.h"
#include "pages/quality/colorpanes.h"
#include "pages/quality/devprofiles.h"
#include "resources/templates/ctlids.h"
#include "tests/layoutdlgs/dlghost.h"
#include "tests/support/modelvariant.h"
#include "tests/support/scenarios.h"
#include "tests/support/testprinter.h"

using namespace layoutdlgs_test;

namespace {

const wchar_t kNoProfilesNote[] = L"No profiles are in use by the colour settings.";
const wchar_t kProfilesNote[] = L"Registered profiles are in use by the colour settings.";

INT_PTR Launch(HWND parent, LPARAM lp) { return Popup_ManageProfileDlg(parent, (PAGECTX*)lp); }

int Count(HWND dlg, int id) { return (int)SendDlgItemMessageW(dlg, id, LVM_GETITEMCOUNT, 0, 0); }

std::wstring Cell(HWND dlg, int id, int item, int col) {
    wchar_t buf[260] = {0};
    LVITEMW it = {};
    it.iSubItem = col;
    it.pszText = buf;
    it.cchTextMax = 260;
    SendDlgItemMessageW(dlg, id, LVM_GETITEMTEXTW, item, (LPARAM)&it);
    return buf;
}

LPARAM ItemParam(HWND dlg, int id, int item) {
    LVITEMW it = {};
    it.mask = LVIF_PARAM;
    it.iItem = item;
    SendDlgItemMessageW(dlg, id, LVM_GETITEMW, 0, (LPARAM)&it);
    return it.lParam;
}

// The file names of a list, in order.
std::vector<std::wstring> Files(HWND dlg, int id) {
    std::vector<std::wstring> v;
    for (int i = 0; i < Count(dlg, id); i++) v.push_back(Cell(dlg, id, i, 0));
    return v;
}

void SelectItem(HWND dlg, int id, int item) {
    LVITEMW it = {};
    it.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    it.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendDlgItemMessageW(dlg, id, LVM_SETITEMSTATE, item, (LPARAM)&it);
    Pump();
}

void ShowTab(HWND dlg, int tab) {
    HWND hTab = GetDlgItem(dlg, IDC_MP_TAB);
    NMHDR nm = {hTab, IDC_MP_TAB, (UINT)TCN_SELCHANGING};
    SendMessageW(dlg, WM_NOTIFY, IDC_MP_TAB, (LPARAM)&nm);
    SendMessageW(hTab, TCM_SETCURSEL, tab, 0);
    nm.code = (UINT)TCN_SELCHANGE;
    SendMessageW(dlg, WM_NOTIFY, IDC_MP_TAB, (LPARAM)&nm);
    Pump();
}

// What the dialog offers on each tab when it opens, and its note.
struct Offer {
    std::vector<std::wstring> available[3];
    std::vector<std::wstring> names[3];
    std::wstring note;
};

Offer ReadOffer(HWND dlg) {
    Offer o;
    o.note = Text(dlg, IDC_HINT_TEXT);
    for (int tab = 0; tab < 3; tab++) {
        ShowTab(dlg, tab);
        o.available[tab] = Files(dlg, IDC_MP_AVAIL_LIST);
        for (int i = 0; i < Count(dlg, IDC_MP_AVAIL_LIST); i++) o.names[tab].push_back(Cell(dlg, IDC_MP_AVAIL_LIST, i, 1));
    }
    ShowTab(dlg, 0);
    return o;
}

std::wstring Repeated(const wchar_t* text, size_t n) {
    std::wstring s;
    while (s.size() < n) s += text;
    return s.substr(0, n);
}

void FreeSheetProfiles(DocSheet& s) {
    PRESETCTXLISTS* lists = GetCtxPresetLists(&s.ctx);
    for (PRNRESPROFILE** pp : {&lists->pRGBSourceProfs, &lists->pSimulationProfs, &lists->pDestinationProfs}) {
        if (*pp) LocalFree(*pp);
        *pp = NULL;
    }
    lists->nRGBSourceProfs = lists->nSimulationProfs = lists->nDestinationProfs = 0;
}

PRNRESPROFILE Profile(const wchar_t* file, const wchar_t* name, DWORD location) {
    PRNRESPROFILE r = {};
    lstrcpynW(r.szDownloadName, file, PRNRESPROFILE_NAME_LEN);
    lstrcpynW(r.szProfileName, name, PRNRESPROFILE_NAME_LEN);
    r.dwSrcType = location;
    return r;
}

// The device-data stand-in's count of answers not yet taken back.
LONG OpenProfileAnswers() {
    auto f = (LONG(WINAPI*)(void))(void*)GetProcAddress(GetDDProcInst(), "SimDD_GetOpenProfileAnswers");
    return f ? f() : -1;
}

// The model as it is: profiles through the device-data library at the
// address of the printer's port.
struct ManageProfile : ::testing::Test {
    static rig::StagedFolder* folder;
    static rig::TestPrinter* printer;
    static std::wstring monitorKey;
    static void SetUpTestSuite() {
        AttachLibrary(rig::kDevDataFull);
        folder = new rig::StagedFolder(rig::kAllOurs);
        printer = new rig::TestPrinter(L"ZQ8170 Profiles", *folder);
        DWORD cb = 0;
        GetPrinterW(printer->hPrinter, 2, NULL, 0, &cb);
        std::vector<BYTE> info(cb ? cb : 1);
        if (cb && GetPrinterW(printer->hPrinter, 2, info.data(), cb, &cb))
            monitorKey = L"System\\CurrentControlSet\\Control\\Print\\Monitors\\Standard TCP/IP Port\\Ports\\" +
                         std::wstring(((PRINTER_INFO_2W*)info.data())->pPortName);
    }
    static void TearDownTestSuite() {
        if (!monitorKey.empty()) RegDeleteKeyW(HKEY_LOCAL_MACHINE, monitorKey.c_str());
        delete printer;
        delete folder;
        DetachLibrary();
    }
    rig::DeviceScenarios devices;
    DocSheet s;
    void SetUp() override {
        ASSERT_TRUE(printer && printer->hPrinter);
        ASSERT_FALSE(monitorKey.empty());
        ASSERT_NE(DDProcs().MIB_ProfileRequest, nullptr) << "the device-data stand-in is bound";
        ASSERT_EQ(g_CapsBlock->ColorProfileSource, 0u) << "the model reads profiles through the device-data library";
        s.uips.hPrinter = printer->hPrinter;
        Device(L"answering.test");
    }
    void TearDown() override { FreeSheetProfiles(s); }
    // The device the printer's port names.
    void Device(const wchar_t* address) {
        HKEY h;
        ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, monitorKey.c_str(), 0, NULL, 0, KEY_ALL_ACCESS, NULL, &h, NULL),
                  ERROR_SUCCESS);
        RegSetValueExW(h, L"IPAddress", 0, REG_SZ, (const BYTE*)address, (DWORD)(wcslen(address) + 1) * 2);
        RegCloseKey(h);
    }
};
rig::StagedFolder* ManageProfile::folder;
rig::TestPrinter* ManageProfile::printer;
std::wstring ManageProfile::monitorKey;

TEST_F(ManageProfile, TheDevicesProfilesAreOfferedPerListAndRegisteredAtOk) {
    s.Dev().dwProfSrcType = 7;
    const OEMDEV before = s.Dev();
    Offer offer;
    bool newBlocksOk = false;
    INT_PTR r = RunDialog(Launch, s, [&](HWND dlg) {
        offer = ReadOffer(dlg);
        SelectItem(dlg, IDC_MP_AVAIL_LIST, 0);
        Click(dlg, IDC_MP_ADD);
        Click(dlg, IDC_MP_NEW);
        newBlocksOk = !Enabled(dlg, IDOK) && !Enabled(dlg, IDC_MP_TAB);
        SetFocus(GetDlgItem(dlg, IDC_MP_FILE_EDIT));
        Type(dlg, IDC_MP_FILE_EDIT, L"HAND.ICC");
        Click(dlg, IDOK);
    });
    // The entry without a kind takes its list's; the one on a location the
    // model lacks is dropped.
    EXPECT_EQ(offer.available[0], (std::vector<std::wstring>{L"VIVID.ICC", L"OFFICE.ICC"}));
    EXPECT_EQ(offer.names[0], (std::vector<std::wstring>{L"Vivid Photo", L"Office Document"}));
    EXPECT_EQ(offer.available[1], (std::vector<std::wstring>{L"PRESS.ICC"}));
    EXPECT_EQ(offer.available[2], (std::vector<std::wstring>{L"COATED.ICC"}));
    EXPECT_EQ(offer.note, kNoProfilesNote);
    EXPECT_TRUE(newBlocksOk) << "an entry without a file name locks OK and the tabs";
    EXPECT_EQ(r, IDOK);
    ASSERT_EQ(devices.Calls("MIB_ProfileRequest").size(), 1u);
    EXPECT_EQ(rig::JournalField(devices.Calls("MIB_ProfileRequest")[0], "address"), "answering.test");
    EXPECT_EQ(OpenProfileAnswers(), 0) << "the answer went back to the library";
    PRESETCTXLISTS* lists = GetCtxPresetLists(&s.ctx);
    ASSERT_NE(lists->pRGBSourceProfs, nullptr);
    ASSERT_EQ(lists->nRGBSourceProfs, 2u);
    EXPECT_STREQ(lists->pRGBSourceProfs[0].szDownloadName, L"VIVID.ICC");
    EXPECT_STREQ(lists->pRGBSourceProfs[0].szProfileName, L"Vivid Photo");
    EXPECT_EQ(lists->pRGBSourceProfs[0].dwSrcType, 1u);
    EXPECT_EQ(lists->pRGBSourceProfs[0].dwProfKind, 6u);
    EXPECT_STREQ(lists->pRGBSourceProfs[1].szDownloadName, L"HAND.ICC");
    EXPECT_EQ(memcmp(&s.Dev(), &before, sizeof(OEMDEV)), 0) << "the job's devmode, its location included";
}

TEST_F(ManageProfile, CancelKeepsTheSheetsListsAndRemoveReturnsADeviceEntry) {
    int afterRemove = -1;
    Boxes boxes;   // the removal question, answered with OK: not a yes
    INT_PTR r = RunDialog(Launch, s, [&](HWND dlg) {
        Click(dlg, IDC_MP_ADDALL);
        EXPECT_EQ(Count(dlg, IDC_MP_REG_LIST), 2);
        EXPECT_EQ(Count(dlg, IDC_MP_AVAIL_LIST), 0);
        SelectItem(dlg, IDC_MP_REG_LIST, 0);
        Click(dlg, IDC_MP_REMOVE);
        afterRemove = Count(dlg, IDC_MP_AVAIL_LIST);
        Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(r, IDCANCEL);
    EXPECT_EQ(afterRemove, 0) << "a question not answered yes removes nothing";
    EXPECT_EQ(boxes.texts.size(), 1u);
    PRESETCTXLISTS* lists = GetCtxPresetLists(&s.ctx);
    EXPECT_EQ(lists->pRGBSourceProfs, nullptr);
    EXPECT_EQ(lists->nRGBSourceProfs, 0u);
}

// A registered profile the device keeps is marked and not offered again;
// one it does not keep is not marked; with either the note says profiles
// are registered. Each list counts alone.
TEST_F(ManageProfile, RegisteredProfilesAreMarkedByTheDeviceAndNamedInTheNote) {
    PRESETCTXLISTS* lists = GetCtxPresetLists(&s.ctx);
    for (int list = 0; list < 3; list++) {
        SCOPED_TRACE(list);
        FreeSheetProfiles(s);
        PRNRESPROFILE** pp[] = {&lists->pRGBSourceProfs, &lists->pSimulationProfs, &lists->pDestinationProfs};
        DWORD* pn[] = {&lists->nRGBSourceProfs, &lists->nSimulationProfs, &lists->nDestinationProfs};
        const wchar_t* onDevice[] = {L"VIVID.ICC", L"PRESS.ICC", L"COATED.ICC"};
        *pp[list] = (PRNRESPROFILE*)LocalAlloc(LPTR, PRNRESPROFILE_LIST_MAX * sizeof(PRNRESPROFILE));
        ASSERT_NE(*pp[list], nullptr);
        (*pp[list])[0] = Profile(onDevice[list], L"From the device", 1);
        (*pp[list])[1] = Profile(L"GONE.ICC", L"No longer there", 1);
        *pn[list] = 2;
        std::wstring note;
        std::vector<std::wstring> available, registered;
        std::vector<LPARAM> marks;
        RunDialog(Launch, s, [&](HWND dlg) {
            note = Text(dlg, IDC_HINT_TEXT);
            ShowTab(dlg, list);
            available = Files(dlg, IDC_MP_AVAIL_LIST);
            registered = Files(dlg, IDC_MP_REG_LIST);
            for (int i = 0; i < Count(dlg, IDC_MP_REG_LIST); i++) marks.push_back(ItemParam(dlg, IDC_MP_REG_LIST, i));
            Click(dlg, IDCANCEL);
        });
        EXPECT_EQ(note, kProfilesNote);
        EXPECT_EQ(registered, (std::vector<std::wstring>{onDevice[list], L"GONE.ICC"}));
        EXPECT_EQ(marks, (std::vector<LPARAM>{1, 0}));
        EXPECT_EQ(available, list == 0 ? std::vector<std::wstring>{L"OFFICE.ICC"} : std::vector<std::wstring>{});
    }
}

// No device at the address, none that is this model, or no address at
// all: nothing is offered and no registered entry is marked.
TEST_F(ManageProfile, WithoutAnAnsweringDeviceNothingIsOffered) {
    std::string other;
    {
        std::vector<uint8_t> b = rig::ReadFileBytes(devices.dir + L"answering.test.ini");
        other.assign(b.begin(), b.end());
        other.replace(other.find("Supported=1"), 11, "Supported=0");
        ASSERT_TRUE(devices.Write(L"notsupported.test.ini", other));
    }
    PRESETCTXLISTS* lists = GetCtxPresetLists(&s.ctx);
    lists->pRGBSourceProfs = (PRNRESPROFILE*)LocalAlloc(LPTR, PRNRESPROFILE_LIST_MAX * sizeof(PRNRESPROFILE));
    ASSERT_NE(lists->pRGBSourceProfs, nullptr);
    lists->pRGBSourceProfs[0] = Profile(L"VIVID.ICC", L"Vivid Photo", 1);
    lists->nRGBSourceProfs = 1;
    for (const wchar_t* address : {L"unreachable.test", L"notsupported.test", L""}) {
        SCOPED_TRACE(std::string(address, address + wcslen(address)));
        Device(address);
        Offer offer;
        LPARAM mark = -1;
        RunDialog(Launch, s, [&](HWND dlg) {
            offer = ReadOffer(dlg);
            mark = ItemParam(dlg, IDC_MP_REG_LIST, 0);
            Click(dlg, IDCANCEL);
        });
        for (int tab = 0; tab < 3; tab++) EXPECT_TRUE(offer.available[tab].empty()) << tab;
        EXPECT_EQ(mark, 0);
    }
    EXPECT_EQ(OpenProfileAnswers(), 0);
}

// Names that fill their fields without terminators and lists that claim
// 100,000 entries: each array is read only as far as the answer goes and
// each name within its field, cut to 40 characters.
TEST_F(ManageProfile, ADamagedAnswerIsReadOnlyAsFarAsItGoes) {
    Device(L"damaged.test");
    Offer offer;
    RunDialog(Launch, s, [&](HWND dlg) {
        offer = ReadOffer(dlg);
        Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(offer.available[0], (std::vector<std::wstring>{Repeated(L"DAMAGEDPROFILEFILENAME.ICC", 40)}));
    EXPECT_EQ(offer.names[0], (std::vector<std::wstring>{Repeated(L"A profile name that runs on past its field", 40)}));
    EXPECT_EQ(offer.available[1], (std::vector<std::wstring>{Repeated(L"DAMAGEDSIMULATION.ICC", 40)}));
    EXPECT_TRUE(offer.available[2].empty());
    EXPECT_EQ(OpenProfileAnswers(), 0);
}

// What of a device list's arrays is read: as far as the answer's block
// goes when the array lies in it, else the cap.
TEST(DeviceProfileList, ACountIsCutAtTheEndOfTheAnswer) {
    const DWORD kMax = 256;
    DEVPROFILELIST* list = (DEVPROFILELIST*)LocalAlloc(LPTR, sizeof(DEVPROFILELIST) + 3 * sizeof(DEVPROFILEENTRY));
    ASSERT_NE(list, nullptr);
    DEVPROFILEENTRY* arrays = (DEVPROFILEENTRY*)(list + 1);
    DEVPROFILEENTRY outside[2] = {};
    struct Case {
        const DEVPROFILEENTRY* entries;
        DWORD claimed, expect;
        const char* what;
    } cases[] = {
        {arrays, 3, 3, "the count the block holds"},
        {arrays, 100000, 3, "a count past the block"},
        {arrays + 2, 0xFFFFFFFF, 1, "an array at the block's end"},
        {arrays, 1, 1, "fewer than the block holds"},
        {outside, 100000, kMax, "an array of its own: the cap"},
        {NULL, 5, 0, "no array"},
    };
    for (const Case& c : cases) EXPECT_EQ(CountGivenProfileEntries(list, c.entries, c.claimed, kMax), c.expect) << c.what;
    EXPECT_EQ(CountGivenProfileEntries(NULL, arrays, 3, kMax), 0u);
    LocalFree(list);
}

// The same dialog on a model of the family that reads the device's
// profiles from its web service, at the address typed in the device options.
struct ManageProfileWeb : ::testing::Test {
    static void SetUpTestSuite() {
        std::vector<uint8_t> model = rig::VariantModel({{"ColorProfileSource = Local", "ColorProfileSource = Corvex"}});
        ASSERT_FALSE(model.empty());
        AttachLibrary(rig::kDevDataFull | rig::kWebClientFull, &model);
    }
    static void TearDownTestSuite() { DetachLibrary(); }
    rig::DeviceScenarios devices;
    DocSheet s;
    void SetUp() override {
        ASSERT_NE(g_CapsBlock, nullptr);
        ASSERT_EQ(g_CapsBlock->ColorProfileSource, 1u);
        std::string damaged;
        std::vector<uint8_t> b = rig::ReadFileBytes(devices.dir + L"damaged.test.ini");
        damaged.assign(b.begin(), b.end());
        damaged.insert(damaged.find('\n', damaged.find("[Web]")) + 1, "AllowPublic=1\n");
        ASSERT_TRUE(devices.Write(L"damagedpublic.test.ini", damaged));
    }
    void TearDown() override { FreeSheetProfiles(s); }
    void Device(const wchar_t* address) {
        DEVOPTION* d = GetCtxDevOption(&s.ctx);
        ASSERT_NE(d, nullptr);
        d->CustomAcquisition = 2;
        lstrcpynW(d->IPAddress, address, 64);
    }
};

TEST_F(ManageProfileWeb, TheWebServicesUsableProfilesAreSortedIntoTheLists) {
    Device(L"answering.test");
    Offer offer;
    INT_PTR r = RunDialog(Launch, s, [&](HWND dlg) {
        offer = ReadOffer(dlg);
        ShowTab(dlg, 1);
        Click(dlg, IDC_MP_ADDALL);
        Click(dlg, IDOK);
    });
    // Scanner and monitor RGB profiles are RGB sources, the printer's CMYK
    // profile is both a simulation and a destination; a profile that is
    // off, one in a storage the model does not know and one of another
    // class are not offered.
    EXPECT_EQ(offer.available[0], (std::vector<std::wstring>{L"CAMERA.ICC", L"STUDIO.ICC"}));
    EXPECT_EQ(offer.names[0], (std::vector<std::wstring>{L"Camera RGB", L"Studio Monitor"}));
    EXPECT_EQ(offer.available[1], (std::vector<std::wstring>{L"HOUSE.ICC"}));
    EXPECT_EQ(offer.available[2], (std::vector<std::wstring>{L"HOUSE.ICC"}));
    ASSERT_EQ(devices.Calls("CRVXGetFileInfo").size(), 1u);
    EXPECT_EQ(rig::JournalField(devices.Calls("CRVXGetFileInfo")[0], "kind"), "8");
    EXPECT_EQ(rig::JournalField(devices.Calls("CRVXGetFileInfo")[0], "max"), "20");
    EXPECT_TRUE(devices.Calls("MIB_ProfileRequest").empty()) << "the device-data library is not asked";
    EXPECT_EQ(r, IDOK);
    PRESETCTXLISTS* lists = GetCtxPresetLists(&s.ctx);
    ASSERT_EQ(lists->nSimulationProfs, 1u);
    EXPECT_STREQ(lists->pSimulationProfs[0].szDownloadName, L"HOUSE.ICC");
    EXPECT_STREQ(lists->pSimulationProfs[0].szProfileName, L"House Proof");
    EXPECT_EQ(lists->pSimulationProfs[0].dwSrcType, 1u);
    EXPECT_EQ(lists->pSimulationProfs[0].dwProfKind, 10u) << "a web profile takes its list's kind";
    EXPECT_EQ(lists->nRGBSourceProfs, 0u);
}

// A device that does not answer offers nothing; a damaged answer claims
// 32,767 entries (at most 20 are read) and names that fill their fields.
TEST_F(ManageProfileWeb, UnreachableAndDamagedDevices) {
    struct Case {
        const wchar_t* address;
        std::vector<std::wstring> rgb, simulation;
    } cases[] = {
        {L"unreachable.test", {}, {}},
        {L"damagedpublic.test", {}, {Repeated(L"DAMAGEDWEBPROFILE.ICC", 40)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.address, c.address + wcslen(c.address)));
        Device(c.address);
        Offer offer;
        RunDialog(Launch, s, [&](HWND dlg) {
            offer = ReadOffer(dlg);
            Click(dlg, IDCANCEL);
        });
        EXPECT_EQ(offer.available[0], c.rgb);
        EXPECT_EQ(offer.available[1], c.simulation);
        EXPECT_EQ(offer.available[2], c.simulation);
        if (!c.simulation.empty()) {
            EXPECT_EQ(offer.names[1][0], Repeated(L"A web profile name that runs on past its field", 40));
        }
    }
}

}  // namespace
