// Preset records and the preset list of a sheet, and the correction of a
// devmode's list positions.
#include <gtest/gtest.h>
#include <cstring>
#include <vector>

#include "settings/easyset.h"

namespace {

EASYSETREC* MakeRec(const wchar_t* name, const wchar_t* text = L"[OEMDEV]\r\n") {
    EASYSETHEAD head;
    memset(&head, 0, sizeof(head));
    head.dwSignature = EASYSET_SIGNATURE;
    head.dwVersionNum = EASYSET_VERSIONNUM;
    lstrcpynW(head.szName, name, EASYSET_NAME_LEN);
    return AllocEasySetRec(&head, text, (DWORD)(wcslen(text) * sizeof(WCHAR)));
}

TEST(EasySetList, AppendFindCountAndSelect) {
    EASYSETLIST* list = NewEasySetList();
    ASSERT_NE(list, nullptr);
    EASYSETREC* def = MakeRec(L"Default");
    def->bDefault = 1;
    EASYSETREC* shared = MakeRec(L"Office");
    EASYSETREC* mine = MakeRec(L"Office");
    ASSERT_EQ(AppendEasySet(list, def, 0), 1);
    ASSERT_EQ(AppendEasySet(list, shared, 0), 1);
    ASSERT_EQ(AppendEasySet(list, mine, 1), 1);

    EASYSETREC* bad = MakeRec(L"Old");
    bad->Head.dwVersionNum = 2;
    EXPECT_EQ(AppendEasySet(list, bad, 0), 0) << "another versionnum is refused";
    bad->Head.dwVersionNum = 1;
    bad->Head.dwSignature = 0;
    EXPECT_EQ(AppendEasySet(list, bad, 0), 0) << "another signature is refused";
    FreeLocalIfSet(bad);

    EXPECT_EQ(CountEasySet(list), 3u);
    EXPECT_EQ(CountSharedEasySet(list), 2u) << "the Default preset is a shared one";
    EXPECT_EQ(CountPrivateEasySet(list), 1u);
    EXPECT_EQ(FindEasySetByName(list, L"Office", 0), shared);
    EXPECT_EQ(FindEasySetByName(list, L"Office", 1), mine);
    EXPECT_EQ(FindEasySetByName(list, L"office", 0), nullptr) << "names are case-sensitive";
    EXPECT_EQ(FindEasySetByName(list, L"Default", 1), nullptr) << "a shared preset is not private";

    EXPECT_EQ(SelectEasySetByIndex(list, 1), shared);
    EXPECT_EQ(GetCurEasySet(list), shared);
    for (int index : {-1, 3, 100}) {
        SelectEasySetByIndex(list, 1);
        EXPECT_EQ(SelectEasySetByIndex(list, index), nullptr) << index;
        EXPECT_EQ(GetCurEasySet(list), nullptr) << index;
    }
    EASYSETREC* stranger = MakeRec(L"Elsewhere");
    EXPECT_EQ(SelectEasySet(list, stranger), 0);
    EXPECT_EQ(SelectEasySet(list, mine), 1);
    EXPECT_EQ(GetCurEasySet(list), mine);
    FreeLocalIfSet(stranger);

    int n = 0;
    for (EASYSETREC* p = GetFirstEasySet(list); p; p = GetNextEasySet(p)) n++;
    EXPECT_EQ(n, 3);
    FreeEasySetRecs(list);
    EXPECT_EQ(CountEasySet(list), 0u);
    EXPECT_EQ(GetCurEasySet(list), nullptr);
    FreeEasySetList(list);

    // A NULL list answers nothing and does nothing.
    EXPECT_EQ(AppendEasySet(NULL, def, 0), 0);
    EXPECT_EQ(CountEasySet(NULL), 0u);
    EXPECT_EQ(SelectEasySetByIndex(NULL, 0), nullptr);
    EXPECT_EQ(GetNextEasySet(NULL), nullptr);
    FreeEasySetList(NULL);
}

TEST(EasySetList, CopyOwnsItsText) {
    EASYSETREC* rec = MakeRec(L"Draft", L"[EasySetName]\r\nname=\"Draft\"\r\n");
    rec->bPrivate = 1;
    EASYSETREC* copy = CopyEasySetRec(rec);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->pszText, (WCHAR*)(copy + 1)) << "the text pointer is the copy's own";
    EXPECT_EQ(copy->Head.dwTextSize, rec->Head.dwTextSize);
    EXPECT_EQ(memcmp(copy->pszText, rec->pszText, rec->Head.dwTextSize), 0);
    EXPECT_EQ(copy->bPrivate, 1u);
    EXPECT_EQ(copy->pNext, nullptr);
    FreeLocalIfSet(rec);
    EXPECT_EQ(copy->pszText[0], L'[') << "the copy outlives its source";
    FreeLocalIfSet(copy);
    EXPECT_EQ(CopyEasySetRec(NULL), nullptr);
}

TEST(EasySetList, ListPositionsFollowTheLists) {
    struct Case {
        const char* name;
        DWORD forms, pub, priv;
        SHORT formPos;
        WORD wmkPos;
        BYTE overlay;
        SHORT wantFormPos;
        WORD wantWmkPos;
        BYTE wantOverlay;
        int result;
    } cases[] = {
        {"no forms turn the overlay off", 0, 3, 0, 2, 1, 1, -1, 1, 0, 0},
        {"a form position inside the list stays", 3, 3, 0, 2, 1, 1, 2, 1, 1, 0},
        {"a form position at the count becomes 0", 3, 3, 0, 3, 1, 1, 0, 1, 1, 0},
        {"a negative form position becomes 0", 3, 3, 0, -1, 1, 1, 0, 1, 1, 0},
        {"a watermark position at the total becomes 0", 1, 3, 2, 0, 5, 1, 0, 0, 1, 1},
        {"the last watermark stays", 1, 3, 2, 0, 4, 1, 0, 4, 1, 0},
        {"no watermarks reset any position", 1, 0, 0, 0, 0, 1, 0, 0, 1, 1},
    };
    for (const Case& c : cases) {
        std::vector<BYTE> buf(sizeof(OEMDEV));
        OEMDEV* dev = (OEMDEV*)buf.data();
        dev->nFormListPos = c.formPos;
        dev->wWmkListPos = c.wmkPos;
        dev->bOverlay = c.overlay;
        EXPECT_EQ(DMCheckListPositions(c.forms, c.pub, c.priv, dev), c.result) << c.name;
        EXPECT_EQ(dev->nFormListPos, c.wantFormPos) << c.name;
        EXPECT_EQ(dev->wWmkListPos, c.wantWmkPos) << c.name;
        EXPECT_EQ(dev->bOverlay, c.wantOverlay) << c.name;
    }
}

}  // namespace
