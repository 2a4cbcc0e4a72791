// The watermark editor's preview: the paper fitted to the control, the
// font description taken from a watermark, and the drawing itself.
#include <gtest/gtest.h>

#include "tests/framework/dlgtemplate.h"
#include "tests/preview/render.h"
#include "framework/preview/preview.h"

using namespace preview_test;

namespace {

TEST(WmkPreview, PaperSizesAndFitInTheControl) {
    WMPREVIEWINFO* p = AllocWmkPreviewInfo();
    ASSERT_NE(p, nullptr);
    SetWmkPreviewPaper(p, TRUE, 2100, 2970);
    EXPECT_EQ(p->rcPaperInch.right, 827);
    EXPECT_EQ(p->rcPaperInch.bottom, 1169);
    EXPECT_EQ(p->rcPaperPt.right, 595);
    EXPECT_EQ(p->rcPaperPt.bottom, 841);
    HWND h = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 200, 250, NULL, NULL, NULL, NULL);
    ASSERT_NE(h, nullptr);
    RECT rc;
    GetClientRect(h, &rc);
    ASSERT_EQ(rc.right, 200);
    FitWmkPreviewPaper(p, h);
    EXPECT_EQ(p->rcPaperWnd.left, 29);
    EXPECT_EQ(p->rcPaperWnd.top, 25);
    EXPECT_EQ(p->rcPaperWnd.right, 170);
    EXPECT_EQ(p->rcPaperWnd.bottom, 225);
    SetWmkPreviewPaper(p, FALSE, 2100, 2970);
    FitWmkPreviewPaper(p, h);
    EXPECT_EQ(p->rcPaperWnd.right - p->rcPaperWnd.left, 160) << "landscape: 80 % of the width";
    DestroyWindow(h);
    LocalFree(p);
    SetWmkPreviewPaper(NULL, TRUE, 1, 1);
    SetWmkPreviewText(NULL, L"x");
    DrawWmkPreview(NULL, NULL, 1693, NULL);
}

TEST(WmkPreview, FontFromTheWatermark) {
    WMPREVIEWINFO p = {};
    WMINFO w = {};
    lstrcpyW(w.szWmkStr, L"CONFIDENTIAL");
    lstrcpyW(w.szFontName, L"Courier");
    w.nStyle = WM_Style_BI;
    w.wSize = 48;
    w.nAngle = 45;
    w.crColor = RGB(200, 100, 50);
    w.wFrame = WM_Circle;
    SetWmkPreviewFromInfo(&p, &w);
    EXPECT_STREQ(p.lfFont.lfFaceName, L"Courier New");
    EXPECT_EQ(p.lfFont.lfWeight, 700);
    EXPECT_EQ(p.lfFont.lfItalic, 1);
    EXPECT_EQ(p.lfFont.lfHeight, 48);
    EXPECT_EQ(p.lfFont.lfEscapement, 450);
    EXPECT_EQ(p.lfFont.lfOutPrecision, OUT_TT_ONLY_PRECIS);
    EXPECT_STREQ(p.szText, L"CONFIDENTIAL");
    EXPECT_EQ(p.nFrame, (DWORD)WM_Circle);
    lstrcpyW(w.szFontName, L"courier");
    SetWmkPreviewFromInfo(&p, &w);
    EXPECT_STREQ(p.lfFont.lfFaceName, L"courier") << "only the exact name is replaced";
    for (int style : {0, 5}) {
        p.lfFont.lfWeight = 123;
        p.lfFont.lfItalic = 0;
        SetWmkPreviewStyle(&p, style);
        EXPECT_EQ(p.lfFont.lfWeight, 123) << style;
    }
    WCHAR longText[200];
    for (int i = 0; i < 199; i++) longText[i] = L'a' + i % 26;
    longText[199] = 0;
    SetWmkPreviewText(&p, longText);
    EXPECT_EQ(lstrlenW(p.szText), 63);
}

TEST(WmkPreview, DrawsThePaperTheTextAndTheCornerMarks) {
    dlg::Dialog d(L"Watermark", {{1693, dlg::kStatic, L""}});
    ASSERT_NE(d.h, nullptr);
    HWND ctl = GetDlgItem(d.h, 1693);
    SetWindowPos(ctl, NULL, 0, 0, 200, 250, SWP_NOZORDER | SWP_NOMOVE);
    ShowWindow(d.h, SW_SHOWNOACTIVATE);
    Zeroed<OEMDEV> dev;
    WMINFO& w = dev.p->WmkInfo;
    lstrcpyW(w.szWmkStr, L"DRAFT COPY");
    lstrcpyW(w.szFontName, L"DejaVu Sans");
    w.nStyle = WM_Style_B;
    w.wSize = 60;
    w.crColor = RGB(200, 100, 50);
    w.bBkGrnd = 1;
    w.wFrame = WM_Square;
    dev.p->bOverlay = 1;
    WMPREVIEWINFO p = {};
    SetWmkPreviewPaper(&p, TRUE, 2100, 2970);
    SetWmkPreviewFromInfo(&p, &w);
    // Draw, then read the control's pixels back through WM_PRINT-free copying.
    DrawWmkPreview(&p, d.h, 1693, dev.p);
    HDC hdc = GetDC(ctl);
    Picture pic(200, 250);
    BitBlt(pic.hdc, 0, 0, 200, 250, hdc, 0, 0, SRCCOPY);
    ReleaseDC(ctl, hdc);
    EXPECT_EQ(pic.At(29, 120), RGB(0, 0, 0)) << "the paper's outline";
    EXPECT_EQ(pic.At(29 + 5, 25 + 8), RGB(0, 0, 0)) << "an overlay corner mark";
    int lightened = 0;
    for (int y = 25; y < 225; y++)
        for (int x = 29; x < 170; x++) lightened += pic.At(x, y) == RGB(225, 175, 150);
    EXPECT_GT(lightened, 50) << "the background watermark in its lighter colour";
}

}  // namespace
