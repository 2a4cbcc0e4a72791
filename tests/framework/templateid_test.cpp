// Template ids of pages and dialogs: recorded by the creator, read back by
// every lookup that addresses a window by its template.
#include <gtest/gtest.h>

#include "framework/framework.h"
#include "tests/framework/dlgtemplate.h"

namespace {

TEST(TemplateId, RecordedIdWinsOverThePageContext) {
    dlg::Dialog d(L"Page", {{1016, dlg::kStatic, L"hint"}});
    ASSERT_NE(d.h, nullptr);
    // Wine (and Windows, for dialogs made from templates) gives such a window no id.
    EXPECT_EQ(GetWindowLongW(d.h, GWL_ID), 0);
    EXPECT_EQ(GetDlgTemplateId(d.h), 0u) << "nothing recorded, no context";

    PROPSHEETPAGEW psp = {};
    psp.dwSize = sizeof(psp);
    psp.pszTemplate = MAKEINTRESOURCEW(101);
    SetWindowLongPtrW(d.h, DWLP_USER, (LONG_PTR)&psp);
    EXPECT_EQ(GetDlgTemplateId(d.h), 101u) << "a page is known by its context's template";

    ASSERT_TRUE(SetDlgTemplateId(d.h, 151));
    EXPECT_EQ(GetDlgTemplateId(d.h), 151u) << "a sub-dialog keeps its page's context";
    RemoveDlgTemplateId(d.h);
    EXPECT_EQ(GetDlgTemplateId(d.h), 101u);

    psp.dwFlags = PSP_DLGINDIRECT;
    EXPECT_EQ(GetDlgTemplateId(d.h), 0u) << "an in-memory template has no id";
    psp.dwFlags = 0;
    psp.pszTemplate = L"NAMED";
    EXPECT_EQ(GetDlgTemplateId(d.h), 0u) << "a named template has no id";
    SetWindowLongPtrW(d.h, DWLP_USER, 0);
}

TEST(TemplateId, BadWindows) {
    EXPECT_FALSE(SetDlgTemplateId(NULL, 100));
    EXPECT_EQ(GetDlgTemplateId(NULL), 0u);
    dlg::Dialog d(L"Dialog", {});
    HWND h = d.h;
    ASSERT_TRUE(SetDlgTemplateId(h, 115));
    EXPECT_TRUE(SetDlgTemplateId(h, 0));
    EXPECT_EQ(GetDlgTemplateId(h), 0u) << "0 removes the record";
    RemoveDlgTemplateId(NULL);
}

}  // namespace
