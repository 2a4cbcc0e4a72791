// The overlay form management dialog over the simulated devices: the
// device's forms beside the registered ones, moves between the lists, hand
// registrations checked for a name and a unique key, OK rebuilding the
// sheet's list, Cancel leaving list and job alone, and damaged device
// answers read no further than their fields.
#include "tests/overlaydlgs/fixture.h"

#include <cstring>

#include "pages/watermark/wodialogs.h"
#include "resources/templates/ctlids.h"

namespace overlaydlgs_test {
namespace {

// Gives the dialog's entry point the signature RunDialog calls. The LPARAM must carry a PAGECTX
// pointer, because it is cast without a check.
INT_PTR Manage(HWND parent, LPARAM lp) { return Popup_ManageOvlFormDlg(parent, (PAGECTX*)lp); }

// Starts each test with two registered device forms: one that the answering device also holds and
// one known only from the store. The texts and the count must be written before LoadList, which
// builds the sheet's list from them.
struct ManageForms : OverlayDlgs {
    void SetUp() override {
        OverlayDlgs::SetUp();
        DeviceForms();
        // The answering device holds LETTER01.TFO and INVOICE.TFO on its
        // hard disk (location 1).
        StoreText(L"Form1", L"LETTER01.TFO,My letter,1");
        StoreText(L"Form2", L"MEMO.TFO,Memo,0");
        StoreCount(2);
        LoadList();
    }
    // Turns the whole list into text so that order, registration and presence on the device are
    // compared at once. A form with both marks reads "LETTER01.TFO+r+d". Nodes without the
    // registration mark are listed too, so a leftover device-only node would show up.
    std::vector<std::string> Registered() {
        std::vector<std::string> v;
        for (PRNFORMNODE* p = GetPrnFormListHead((PRNFORMLIST*)List()); p; p = p->pNext)
            v.push_back(std::string(p->szFname) + (p->bRegistered ? "+r" : "") + (p->bOnDevice ? "+d" : ""));
        return v;
    }
};

TEST_F(ManageForms, TheDevicesFormsAreOfferedMovedAndKeptAtOk) {
    Device(L"answering.test");
    // Says yes to the question each removal asks and keeps the texts, so the two removals below
    // must leave two of them.
    Answer yes(IDYES);
    int avail = -1, reg = -1, availAfterRemove = -1, regAfterRemove = -1;
    bool letterFileOn = true, letterLocOn = true, memoFileOn = false;
    std::wstring availText;
    // Control states are copied out while the windows exist and compared after the dialog has
    // closed. Many of the start values differ from the expected ones, so a body that never ran
    // would be noticed.
    INT_PTR r = RunDialog(Manage, s, [&](HWND dlg) {
        avail = RowCount(dlg, IDC_MO_AVAIL_LIST);
        reg = RowCount(dlg, IDC_MO_REG_LIST);
        availText = RowText(dlg, IDC_MO_AVAIL_LIST, 0, 0) + L"|" + RowText(dlg, IDC_MO_AVAIL_LIST, 0, 1) + L"|" +
                    RowText(dlg, IDC_MO_AVAIL_LIST, 0, 2);
        SelectRow(dlg, IDC_MO_REG_LIST, 0);
        EXPECT_EQ(Text(dlg, IDC_MO_FILE_EDIT), L"LETTER01.TFO");
        EXPECT_EQ(Text(dlg, IDC_MO_NAME_EDIT), L"My letter");
        letterFileOn = Enabled(dlg, IDC_MO_FILE_EDIT);
        letterLocOn = Enabled(dlg, IDC_MO_LOC_COMBO);
        SelectRow(dlg, IDC_MO_REG_LIST, 1);
        memoFileOn = Enabled(dlg, IDC_MO_FILE_EDIT);
        SelectRow(dlg, IDC_MO_REG_LIST, 0);
        Click(dlg, IDC_MO_REMOVE);   // on the device: back to the available list
        // The first removal moved MEMO.TFO up to row 0, so the same index now selects the other
        // form.
        SelectRow(dlg, IDC_MO_REG_LIST, 0);
        Click(dlg, IDC_MO_REMOVE);   // by hand only: gone
        availAfterRemove = RowCount(dlg, IDC_MO_AVAIL_LIST);
        regAfterRemove = RowCount(dlg, IDC_MO_REG_LIST);
        // LETTER01.TFO came back behind INVOICE.TFO, so row 0 is still the form the device offered
        // at opening.
        SelectRow(dlg, IDC_MO_AVAIL_LIST, 0);   // INVOICE.TFO
        Click(dlg, IDC_MO_ADD);
        Click(dlg, IDOK);
    });
    EXPECT_EQ(r, IDOK);
    EXPECT_EQ(avail, 1) << "the registered device form is not offered twice";
    EXPECT_EQ(reg, 2);
    EXPECT_EQ(availText, L"INVOICE.TFO|Invoice|Printer Hard Disk");
    EXPECT_FALSE(letterFileOn) << "a device form's file name is the device's";
    EXPECT_FALSE(letterLocOn);
    EXPECT_TRUE(memoFileOn);
    EXPECT_EQ(yes.texts.size(), 2u);
    EXPECT_EQ(availAfterRemove, 2);
    EXPECT_EQ(regAfterRemove, 0);
    EXPECT_EQ(Registered(), (std::vector<std::string>{"INVOICE.TFO+r+d"}))
        << "the device-only form leaves the list when the dialog closes";
    // Saving renumbers what is left: the one remaining form becomes Form1 and the count falls from
    // 2 to 1.
    ASSERT_TRUE(SavePrnFormList((PRNFORMLIST*)List()));
    EXPECT_EQ(StoredCount(), 1u);
    EXPECT_EQ(StoredValue(L"Form1"), L"INVOICE.TFO,Invoice,1");
}

TEST_F(ManageForms, CancelLeavesTheListAndTheJobByteForByte) {
    Device(L"answering.test");
    s.Dev().dwOvlSrcType = 1;   // not the default: opening moves it
    // A copy of the whole structure, so the comparison after Cancel also catches a change in a
    // field this test does not name.
    OEMDEV before = s.Dev();
    INT_PTR r = RunDialog(Manage, s, [&](HWND dlg) {
        // Opening has already replaced the location set above, so Cancel has a real change to take
        // back.
        EXPECT_EQ(s.Dev().dwOvlSrcType, GetCtxDefOEMDev(&s.ctx)->dwOvlSrcType);
        // Both steps alter the dialog's working state: one registers every offered form, the other
        // begins a registration with no name yet. Cancel must drop both.
        Click(dlg, IDC_MO_ADDALL);
        EXPECT_EQ(RowCount(dlg, IDC_MO_AVAIL_LIST), 0);
        Click(dlg, IDC_MO_NEW);
        Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(r, IDCANCEL);
    EXPECT_EQ(memcmp(&s.Dev(), &before, sizeof(OEMDEV)), 0) << "location " << s.Dev().dwOvlSrcType;
    // INVOICE.TFO is gone again, but LETTER01.TFO keeps the device mark it gained when the dialog
    // opened.
    EXPECT_EQ(Registered(), (std::vector<std::string>{"LETTER01.TFO+r+d", "MEMO.TFO+r"}));
    EXPECT_EQ(StoredCount(), 2u);
}

TEST_F(ManageForms, AHandRegistrationNeedsANameThatNoOtherFormHasAtItsLocation) {
    Device(L"answering.test");
    struct Step { const wchar_t* name; bool okOn; };
    // A new registration starts at the default location, where MEMO.TFO is.
    const Step steps[] = {{L"", false}, {L"memo.tfo", false}, {L"OTHER.TFO", true}, {L"INVOICE.TFO", true}};
    std::vector<bool> okOn;
    bool listsOff = false, okAtLocation1 = true;
    INT_PTR r = RunDialog(Manage, s, [&](HWND dlg) {
        Click(dlg, IDC_MO_NEW);
        // Read before anything is typed, while the new registration still has its empty name.
        listsOff = !Enabled(dlg, IDC_MO_AVAIL_LIST) && !Enabled(dlg, IDC_MO_REG_LIST) && !Enabled(dlg, IDC_MO_NEW);
        for (const Step& st : steps) {
            Type(dlg, IDC_MO_FILE_EDIT, st.name);
            okOn.push_back(Enabled(dlg, IDOK));
        }
        // INVOICE.TFO is offered at location 1: the same key once chosen.
        Choose(dlg, IDC_MO_LOC_COMBO, ComboIndexOf(dlg, IDC_MO_LOC_COMBO, 1));
        okAtLocation1 = Enabled(dlg, IDOK);
        // A name that is free at location 1 makes the registration valid again, so OK can close
        // the dialog.
        Type(dlg, IDC_MO_FILE_EDIT, L"LONGER.TFO");
        Type(dlg, IDC_MO_NAME_EDIT, L"Typed form");
        Click(dlg, IDOK);
    });
    EXPECT_TRUE(listsOff) << "an empty name locks the lists and the buttons";
    for (size_t i = 0; i < okOn.size(); i++)
        EXPECT_EQ(okOn[i], steps[i].okOn) << Narrow(steps[i].name);
    EXPECT_FALSE(okAtLocation1);
    EXPECT_EQ(r, IDOK);
    // Looking the form up at location 1 also proves that the location chosen earlier survived the
    // new name.
    PRNFORMNODE* p = FindPrnFormNode((PRNFORMLIST*)List(), "LONGER.TFO", 1);
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p->szFormName, "Typed form");
    EXPECT_EQ(p->bRegistered, 1u);
    EXPECT_EQ(p->bOnDevice, 0u);
}

TEST_F(ManageForms, AnUnreachableDeviceOffersNothingAndMarksNoRegisteredForm) {
    Device(L"unreachable.test");
    // Starts at -1 because 0 is the expected result and must come from the dialog itself.
    int avail = -1;
    RunDialog(Manage, s, [&](HWND dlg) {
        avail = RowCount(dlg, IDC_MO_AVAIL_LIST);
        Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(avail, 0);
    // LETTER01.TFO lacks the "+d" it gets when the device answers: the mark comes from the
    // device's reply and not from the stored location.
    EXPECT_EQ(Registered(), (std::vector<std::string>{"LETTER01.TFO+r", "MEMO.TFO+r"}));
}

// Unterminated texts that fill their fields and a count past the entries.
TEST_F(ManageForms, DamagedDeviceFormsAreCutToTheirFields) {
    Device(L"damaged.test");
    std::vector<std::wstring> files, names;
    RunDialog(Manage, s, [&](HWND dlg) {
        for (int i = 0; i < RowCount(dlg, IDC_MO_AVAIL_LIST); i++) {
            files.push_back(RowText(dlg, IDC_MO_AVAIL_LIST, i, 0));
            names.push_back(RowText(dlg, IDC_MO_AVAIL_LIST, i, 1));
        }
        Click(dlg, IDCANCEL);
    });
    // With no rows the loop below would check nothing and the test would pass.
    ASSERT_FALSE(files.empty());
    for (size_t i = 0; i < files.size(); i++) {
        // The limits are one less than the 41 and 64 characters of the two fields, which leaves
        // room for a terminator.
        EXPECT_LE(files[i].size(), 40u) << Narrow(files[i]);
        EXPECT_LE(names[i].size(), 63u) << Narrow(names[i]);
    }
    // Compares just the length of "LETTER01.TFO", since the damaged text may run on behind it.
    EXPECT_EQ(files[0].substr(0, 12), L"LETTER01.TFO");
    EXPECT_EQ(Registered().size(), 2u) << "only the registered forms stay in the sheet's list";
}

TEST_F(ManageForms, TheModelsManagerTypeChoosesTheTemplate) {
    struct Case { DWORD mgrType; bool stacked; };
    for (const Case& c : {Case{1, false}, Case{2, true}}) {
        // Replaces the manager type from SetUp. It has to be set before the dialog opens, because
        // the template is chosen then.
        DeviceForms(c.mgrType);
        // Starts as the opposite of the expected answer, so a dialog that never opened fails the
        // check.
        bool stacked = !c.stacked;
        RunDialog(Manage, s, [&](HWND dlg) {
            RECT a, b;
            GetWindowRect(GetDlgItem(dlg, IDC_MO_AVAIL_LIST), &a);
            GetWindowRect(GetDlgItem(dlg, IDC_MO_REG_LIST), &b);
            // Screen coordinates grow downwards, so the lists are stacked when the registered one
            // begins at or below the bottom of the available one. Side by side, its top lies
            // higher than that.
            stacked = b.top >= a.bottom;
            Click(dlg, IDCANCEL);
        });
        EXPECT_EQ(stacked, c.stacked) << "manager type " << c.mgrType;
    }
}

}  // namespace
}  // namespace overlaydlgs_test
