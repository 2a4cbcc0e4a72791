// What the watermark/overlay page shows of the device and of the job: the
// stamps the device applies itself, asked at every activation, and the
// watermark drawn in the list and the preview (the printer's image library
// is the id-coded one).
#include "tests/wopage/worig.h"

#include <winspool.h>

#include "core/records/devoptionrecs.h"
#include "resources/images/idcolour.h"

using namespace wopage_test;

namespace {

constexpr WORD kPage = IDD_WOPAGE;
const int kInfoIcons[] = {IDC_WO_INFO_COPYPROTECT, IDC_WO_INFO_DATETIME, IDC_WO_INFO_PAGENUMBER,
                          IDC_WO_INFO_HEADERFOOTER};

class WODevice : public ::testing::Test {
protected:
    static void SetUpTestSuite() { p = new Printer(L"ZQ WO Device", rig::kImagesIds); }
    static void TearDownTestSuite() { delete p; }
    void SetUp() override {
        ASSERT_NE(p->printer.hPrinter, nullptr);
        p->ResetLists();
    }
    // The printer's device options name the device by its address (the test
    // printer's port is a file, which has none).
    void Device(const wchar_t* address) {
        HMODULE lib = LoadLibraryW((p->printer.DriverFolder() + L"WUDX4QEU.DLL").c_str());
        auto reset = lib ? (int(WINAPI*)(DEVAREA*, DWORD, DWORD))(void*)GetProcAddress(lib, "Prc_ResetDevDMode") : NULL;
        ASSERT_TRUE(reset);
        DEVAREA area = {};
        reset(&area, 0, 0);
        FreeLibrary(lib);
        area.DevOption.CustomAcquisition = 2;
        lstrcpynW(area.DevOption.IPAddress, address, 64);
        HANDLE h = p->printer.hPrinter;
        SetPrinterDataW(h, (LPWSTR)L"Private DevMode01", REG_BINARY, (BYTE*)&area, DEVAREA_PART1_SIZE);
        SetPrinterDataW(h, (LPWSTR)L"Private DevMode02", REG_BINARY, (BYTE*)&area + DEVAREA_PART1_SIZE,
                        DEVAREA_PART2_SIZE);
    }
    static Printer* p;
    rig::DeviceScenarios scn;
};
Printer* WODevice::p;

TEST_F(WODevice, TheDevicesOwnStampsShowTheirIconsAndAreAskedAtEveryActivation) {
    struct Case {
        const wchar_t* address;
        bool shown;
    } cases[] = {{L"answering.test", true}, {L"unreachable.test", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        Device(c.address);
        scn.ClearJournal();
        rig::Sheet s(p->host, p->printer, rig::kDocPlugin);
        HWND page = s.Page(kPage);
        ASSERT_NE(page, nullptr);
        for (int id : kInfoIcons)
            EXPECT_EQ(IconShown(page, id), c.shown) << "icon " << id;
        size_t asked = scn.Calls("CRVXGetDevicePermanentSetting kind=4").size();
        EXPECT_EQ(asked, c.shown ? 1u : 0u);
        s.Page(IDD_QUALITY);
        s.Page(kPage);
        if (c.shown) {
            EXPECT_EQ(scn.Calls("CRVXGetDevicePermanentSetting kind=4").size(), 2u) << "asked again";
        }
        for (int id : kInfoIcons)
            EXPECT_EQ(IconShown(page, id), c.shown) << "icon " << id << " after the second activation";
        s.Cancel();
    }
}

// A device that stops applying its stamps takes the icons away at the next
// activation.
TEST_F(WODevice, IconsFollowTheDevicesLatestAnswer) {
    Device(L"answering.test");
    rig::Sheet s(p->host, p->printer, rig::kDocPlugin);
    HWND page = s.Page(kPage);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(IconShown(page, IDC_WO_INFO_HEADERFOOTER));
    // The same device, now applying only its date/time stamp.
    scn.Write(L"answering.test.ini", "[Device]\nReachable=1\nSupported=1\n[Web]\nAuthType=Server\nAllowPublic=1\n"
                                     "HeaderFooterSetting=Off\nDateTimeSetting=1\n");
    s.Page(IDD_QUALITY);
    s.Page(kPage);
    EXPECT_FALSE(IconShown(page, IDC_WO_INFO_HEADERFOOTER));
    EXPECT_FALSE(IconShown(page, IDC_WO_INFO_COPYPROTECT));
    EXPECT_TRUE(IconShown(page, IDC_WO_INFO_DATETIME));
    EXPECT_FALSE(IconShown(page, IDC_WO_INFO_PAGENUMBER));
    s.Cancel();
}

// Pixels of an owner-drawn control as the page draws it into a bitmap.
static std::vector<COLORREF> DrawControl(HWND page, int id, int item, RECT* pRect)
{
    HWND h = GetDlgItem(page, id);
    RECT rc = {};
    if (item >= 0)
        SendMessageW(h, LB_GETITEMRECT, item, (LPARAM)&rc);
    else
        GetClientRect(h, &rc);
    *pRect = rc;
    int w = rc.right, hgt = rc.bottom;
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = w;
    bi.bmiHeader.biHeight = -hgt;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* bits = NULL;
    HDC dc = CreateCompatibleDC(NULL);
    HBITMAP bmp = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, NULL, 0);
    HGDIOBJ old = SelectObject(dc, bmp);
    PatBlt(dc, 0, 0, w, hgt, WHITENESS);
    DRAWITEMSTRUCT dis = {};
    dis.CtlType = item >= 0 ? ODT_LISTBOX : ODT_STATIC;
    dis.CtlID = id;
    dis.itemID = item >= 0 ? item : 0;
    dis.itemAction = ODA_DRAWENTIRE;
    dis.hwndItem = h;
    dis.hDC = dc;
    dis.rcItem = rc;
    if (item >= 0)
        dis.itemData = (ULONG_PTR)SendMessageW(h, LB_GETITEMDATA, item, 0);
    SendMessageW(page, WM_DRAWITEM, id, (LPARAM)&dis);
    GdiFlush();
    std::vector<COLORREF> px;
    for (int y = rc.top; y < hgt; y++)
        for (int x = 0; x < w; x++) {
            DWORD v = ((const DWORD*)bits)[y * w + x];
            px.push_back(RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF));
        }
    SelectObject(dc, old);
    DeleteObject(bmp);
    DeleteDC(dc);
    return px;
}

TEST_F(WODevice, TheListAndThePreviewShowTheWatermark) {
    Device(L"unreachable.test");
    auto countId = [](const std::vector<COLORREF>& px, int id) {
        size_t n = 0;
        for (COLORREF c : px) n += IdOfColour(c) == id;
        return n;
    };
    auto countRed = [](const std::vector<COLORREF>& px) {
        size_t n = 0;
        // Red, as the watermark's text (smoothed edges included); no id
        // colour of the image library is red.
        for (COLORREF c : px) n += GetRValue(c) > 200 && GetGValue(c) < 90 && GetBValue(c) < 90;
        return n;
    };
    {
        rig::Sheet s(p->host, p->printer, rig::kDocPlugin);
        HWND page = s.Page(kPage);
        ASSERT_NE(page, nullptr);
        RECT rc;
        EXPECT_EQ(countRed(DrawControl(page, IDC_PREVIEW, -1, &rc)), 0u) << "no watermark, none drawn";
        Click(page, IDC_WO_WATERMARK);
        std::vector<COLORREF> item = DrawControl(page, IDC_WO_WMARK_LIST, 0, &rc);
        // The shared watermark's 16 x 16 icon, whole, beside its name.
        EXPECT_EQ(countId(item, 482), 256u);
        EXPECT_GT(countRed(DrawControl(page, IDC_PREVIEW, -1, &rc)), 0u) << "the red CONFIDENTIAL is drawn";
        s.Cancel();
    }
}

}  // namespace
