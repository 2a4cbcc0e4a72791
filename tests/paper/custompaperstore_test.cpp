// Storing the registered custom papers: the printer data first, then the
// forms through a seam (Wine's AddFormW and DeleteFormW change nothing), and
// every failure reported to the user.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include <vector>

#include "core/model/paperids.h"
#include "framework/framework.h"
#include "pages/paper/paper.h"
#include "tests/support/rig.h"
#include "tests/support/testprinter.h"

namespace {

// Runs StoreCustomPapers against a test printer's data while its form calls go to a log. The form
// seam functions find the running test's log through a global pointer, whereas the message box
// seam is handed its collector as an argument. Blocks of old and new papers are built with regular
// sizes, so the expected log lines can be worked out by hand. The tests compare the order of the
// form calls, the texts shown and, where it matters, the block read back from the printer.
struct FormLog {
    std::vector<std::wstring> calls;   // "add NAME", "delete NAME", in order
    // Makes SeamAdd return FALSE after logging, so a failed attempt still shows in calls.
    bool failAdd = false;
    // Names SeamGet reports as present. SeamDelete does not remove them, so the list stays as the
    // test set it.
    std::vector<std::wstring> existing;
};
// Valid only between SetUp and TearDown; the seam functions use it without a check.
FormLog* g_log;

BOOL WINAPI SeamAdd(HANDLE, DWORD, LPBYTE p)
{
    FORM_INFO_1W* f = (FORM_INFO_1W*)p;
    g_log->calls.push_back(L"add " + std::wstring(f->pName) + L" " + std::to_wstring(f->Size.cx) + L"x" +
                           std::to_wstring(f->Size.cy) + L" " + std::to_wstring(f->ImageableArea.right));
    return !g_log->failAdd;
}
BOOL WINAPI SeamDelete(HANDLE, LPWSTR name)
{
    g_log->calls.push_back(L"delete " + std::wstring(name));
    return TRUE;
}
// Returns FALSE either way; the last error carries the answer. ERROR_INSUFFICIENT_BUFFER means the
// form exists and only the buffer was too small, ERROR_INVALID_FORM_NAME that there is no such
// form.
BOOL WINAPI SeamGet(HANDLE, LPWSTR name, DWORD, LPBYTE, DWORD, LPDWORD)
{
    for (auto& e : g_log->existing)
        if (e == name) {
            SetLastError(ERROR_INSUFFICIENT_BUFFER);
            return FALSE;
        }
    SetLastError(ERROR_INVALID_FORM_NAME);
    return FALSE;
}

struct Boxes {
    std::vector<std::wstring> texts;
    static int Seam(void* c, HWND, const WCHAR* text, const WCHAR*, UINT) {
        ((Boxes*)c)->texts.push_back(text);
        return IDOK;
    }
};

// Row i gets width 200000 + 1000 * i and id 512 + i, so the second paper is 201000 wide, its image
// ends at 197000 and its id is 513.
CUSTOMPAPERDATA Papers(std::initializer_list<const wchar_t*> names)
{
    // Zeroed, so unused rows and the bytes behind each name compare equal in the tests' memcmp.
    CUSTOMPAPERDATA d = {};
    for (const wchar_t* n : names) {
        CUSTOMPAPERROW& r = d.Rows[d.PaperCount];
        lstrcpyW(r.szName, n);
        r.nWidth = 200000 + 1000 * d.PaperCount;
        r.nLength = 300000;
        r.nImageRight = r.nWidth - 4000;
        r.nImageBottom = 296000;
        r.nPaperId = (SHORT)(512 + d.PaperCount);
        d.PaperCount++;
    }
    return d;
}

class Store : public ::testing::Test {
protected:
    static rig::StagedFolder* folder;
    static rig::TestPrinter* printer;
    FormLog log;
    Boxes boxes;
    static void SetUpTestSuite() {
        folder = new rig::StagedFolder(rig::kAllOurs);
        printer = new rig::TestPrinter(L"ZQ8170 Custom Papers", *folder);
    }
    static void TearDownTestSuite() {
        delete printer;
        delete folder;
    }
    void SetUp() override {
        ASSERT_NE(printer->hPrinter, nullptr);
        g_log = &log;
        FORMSEAM seam = {SeamAdd, SeamDelete, SeamGet};
        SetFormSeam(&seam);
        FreeMessageBlocks();
        AllocMessageBlocks();
        HGLOBAL h = GetMessageStrBlock();
        MSGSTRREC* p = (MSGSTRREC*)GlobalLock(h);
        // Two distinct texts in records 294 and 295 let a test tell which failure was reported,
        // without loading a model.
        lstrcpyW(p[294].szText, L"not stored");
        lstrcpyW(p[295].szText, L"forms not updated");
        GlobalUnlock(h);
        SetMessageBoxSeam(Boxes::Seam, &boxes);
    }
    void TearDown() override {
        SetMessageBoxSeam(NULL, NULL);
        FreeMessageBlocks();
        // The seam goes before g_log is cleared, so no form call can meet a null log.
        SetFormSeam(NULL);
        g_log = NULL;
    }
};
rig::StagedFolder* Store::folder;
rig::TestPrinter* Store::printer;

TEST_F(Store, WritesTheDataThenReplacesTheFormsOfTheOldPapers) {
    // "Old A" is in both blocks, "Gone B" only in the old one and "New C" only in the new one.
    CUSTOMPAPERDATA before = Papers({L"Old A", L"Gone B"});
    CUSTOMPAPERDATA after = Papers({L"Old A", L"New C"});
    log.existing = {L"Old A", L"Gone B"};
    ASSERT_TRUE(StoreCustomPapers(NULL, printer->hPrinter, FALSE, &before, &after));
    CUSTOMPAPERDATA stored;
    ASSERT_TRUE(ReadCustomPaperData(printer->hPrinter, &stored));
    EXPECT_EQ(memcmp(&stored, &after, sizeof(after)), 0) << "the printer data holds the new block";
    // All old forms go before any is added, so a paper that stays, such as "Old A", is deleted and
    // then added afresh.
    std::vector<std::wstring> want = {L"delete Old A", L"delete Gone B", L"add Old A 200000x300000 196000",
                                      L"add New C 201000x300000 197000"};
    EXPECT_EQ(log.calls, want);
    EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(Store, AFormOfAnOldPaperThatIsGoneIsNotDeleted) {
    // The log's existing list stays empty, so the lookup finds no form "Old A" and the delete is
    // skipped.
    CUSTOMPAPERDATA before = Papers({L"Old A"});
    CUSTOMPAPERDATA after = Papers({});
    ASSERT_TRUE(StoreCustomPapers(NULL, printer->hPrinter, FALSE, &before, &after));
    EXPECT_TRUE(log.calls.empty());
}

TEST_F(Store, NoSaveWritesTheDataOnly) {
    CUSTOMPAPERDATA before = Papers({L"Old A"});
    CUSTOMPAPERDATA after = Papers({L"New C"});
    // The old form exists, so the absence of a delete comes from the TRUE flag below and not from
    // the lookup.
    log.existing = {L"Old A"};
    ASSERT_TRUE(StoreCustomPapers(NULL, printer->hPrinter, TRUE, &before, &after));
    EXPECT_TRUE(log.calls.empty());
    CUSTOMPAPERDATA stored;
    ASSERT_TRUE(ReadCustomPaperData(printer->hPrinter, &stored));
    EXPECT_EQ(memcmp(&stored, &after, sizeof(after)), 0);
}

TEST_F(Store, FailuresAreReportedAndUnwrittenDataLeavesTheFormsAlone) {
    CUSTOMPAPERDATA before = Papers({L"Old A"});
    CUSTOMPAPERDATA after = Papers({L"New C"});
    log.existing = {L"Old A"};
    // The printer data cannot be written: nothing else happens.
    EXPECT_FALSE(StoreCustomPapers(NULL, NULL, FALSE, &before, &after));
    EXPECT_TRUE(log.calls.empty()) << "forms untouched when the data was not stored";
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], L"not stored");
    // A form that cannot be added is reported once, after the data was stored.
    boxes.texts.clear();
    log.failAdd = true;
    // FALSE although the data was written: the result covers the forms too.
    EXPECT_FALSE(StoreCustomPapers(NULL, printer->hPrinter, FALSE, &before, &after));
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], L"forms not updated");
    CUSTOMPAPERDATA stored;
    ASSERT_TRUE(ReadCustomPaperData(printer->hPrinter, &stored));
    // The new block stays in the printer data; a form failure does not roll it back.
    EXPECT_EQ(memcmp(&stored, &after, sizeof(after)), 0);
}

}  // namespace
