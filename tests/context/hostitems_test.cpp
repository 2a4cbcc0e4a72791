// The host's option items on plug-in sheets: lookups, selections applied
// through the host's driver-UI interface, the host callback and the
// installable options brought in line with the device options.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/devoptionlist.h"
#include "framework/framework.h"
#include "tests/support/rig.h"
#include "tests/support/testprinter.h"

namespace {

// What the host's interface saw at each call.
struct Update {
    // Compared with addresses in the Host's items vector, so it proves which item the code passed
    // as well as how many calls it made.
    void* item;
    DWORD flags;
    LONG sel;
    DWORD mode;
    void* uiobj;
};
// RecordUpdate appends here and the Host constructor empties it, so a test has to build its Host
// before the calls it wants to count.
std::vector<Update> g_Updates;

// Flags and selection are copied at the moment of the call. The item itself would not do later,
// because its hide flag is back on once the call has returned.
HRESULT STDMETHODCALLTYPE RecordUpdate(HOSTDRVUI*, void* pci, void* pOptItem, DWORD prev, DWORD mode) {
    EXPECT_EQ(prev, 0u);
    OPTITEM* it = (OPTITEM*)pOptItem;
    g_Updates.push_back({it, it->Flags, it->Sel, mode, pci});
    return S_OK;
}
// The other five slots are null, so a call through one of them would fault in the test instead of
// passing unnoticed.
const HOSTDRVUIVTBL kVtbl = {nullptr, nullptr, nullptr, nullptr, nullptr, RecordUpdate};

// A plug-in document sheet with host items, reached through ctx.lParam. The UI block and the
// option type hold pointers to this object's own members, so a Host must stay where it was built
// and must not be copied. The order of use is every Add, then Publish, then the calls under test.
struct Host {
    // Zeroed memory matters: bNoSave and bChanged start at 0, which the callback test relies on
    // before it sets bNoSave.
    HOSTUIBLOCK* ui = (HOSTUIBLOCK*)calloc(1, sizeof(HOSTUIBLOCK));
    OEMCUIPPARAM cui = {};
    OEMUIPSPARAM uips = {};
    HOSTDRVUI drv = {&kVtbl};
    std::vector<OPTITEM> items;
    OPTPARAM params[3] = {};
    OPTTYPE type = {};
    PAGECTX ctx = {};
    Host() {
        ui->byLayout = 1;
        ui->byKind = SHEETKIND_DOCUMENT;
        // The two values differ so that the callback test can tell which one landed in which slot
        // of the data.
        ui->dwHostValue1 = 0xA1;
        ui->dwHostValue2 = 0xA2;
        ui->pOEMCUIPParam = &cui;
        ui->pOEMUIPSParam = &uips;
        ui->pDriverUI = &drv;
        // A marker address that is passed along and compared, never read through here.
        uips.poemuiobj = (void*)0xBEEF;
        params[0].pData = (LPWSTR)L"Letter";
        // A number in place of a string pointer. Name matching has to recognise it and compare the
        // value, since reading it as text would fault.
        params[1].pData = (LPWSTR)(ULONG_PTR)123;
        params[2].pData = (LPWSTR)L"A4";
        type.Count = 3;
        type.pOptParam = params;
        ctx.lParam = (LPARAM)ui;
        g_Updates.clear();
    }
    // Every item shares the one option type, so each offers the same three parameters: Letter at
    // 0, id 123 at 1 and A4 at 2. A push_back may move the vector's storage, so item pointers must
    // be taken after the last Add.
    void Add(const WCHAR* name, BYTE dmpub, BYTE level = 1) {
        OPTITEM it = {};
        it.pName = (LPWSTR)name;
        it.DMPubID = dmpub;
        it.Level = level;
        it.pOptType = &type;
        items.push_back(it);
    }
    // Hands over the vector's current address and size. An Add after this could leave the
    // parameter block with an old address and a count that is too small.
    void Publish() {
        cui.pDrvOptItems = items.data();
        cui.cDrvOptItems = (DWORD)items.size();
    }
    ~Host() { free(ui); }
};

// Makes a resource-id name in the way MAKEINTRESOURCE does. The result may be compared but not
// read as a string.
const WCHAR* Id(ULONG_PTR n) { return (const WCHAR*)n; }

TEST(HostItems, LookupsByIdAndName) {
    Host h;
    h.Add(L"Copies", 3);
    h.Add(Id(464), 0);
    h.Add(L"Form", 9);
    h.Publish();
    OPTITEM* it = h.items.data();
    EXPECT_EQ(FindOptItemByDMPubID(it, 3, 9), &it[2]);
    EXPECT_EQ(FindOptItemByDMPubID(it, 3, 7), nullptr);
    EXPECT_EQ(FindOptItemByDMPubID(NULL, 3, 3), nullptr);
    // The first item does have id 3, so a null result shows that the count is respected and not
    // just that the id is absent.
    EXPECT_EQ(FindOptItemByDMPubID(it, 0, 3), nullptr);
    // The search passes the string name "Copies" first, so an id and a string must compare as
    // different without the id being read as text.
    EXPECT_EQ(FindOptItemByName(it, 3, Id(464)), &it[1]);
    EXPECT_EQ(FindOptItemByName(it, 3, L"Form"), &it[2]);
    EXPECT_EQ(FindOptItemByName(it, 3, L"form"), nullptr) << "names compare exactly";
    EXPECT_EQ(FindOptItemByName(it, 3, Id(465)), nullptr);

    // Starting at 2 makes the 0 below a result of the search and not the value the item began
    // with.
    it[2].Sel = 2;
    SelectOptParamByName(&it[2], L"Letter");
    EXPECT_EQ(it[2].Sel, 0);
    SelectOptParamByName(&it[2], Id(123));
    EXPECT_EQ(it[2].Sel, 1);
    SelectOptParamByName(&it[2], L"A4");
    EXPECT_EQ(it[2].Sel, 2);
    // Sel is 2 from the A4 call before, so the fallback shows as a real change to 0.
    SelectOptParamByName(&it[2], L"B5");
    EXPECT_EQ(it[2].Sel, 0) << "no parameter has the name: the first one";
}

TEST(HostItems, ChangesGoThroughTheHostWithTheItemShown) {
    Host h;
    h.Add(L"Copies", 3);
    h.Add(L"Form", 9);
    h.Add(Id(464), 0);
    h.Publish();
    // Item 0 starts hidden and the other two start shown. All must be shown during the call and
    // hidden after it, so the final state is set and not merely put back as it was.
    h.items[0].Flags = OPTIF_HIDE;
    SetHostOptItemSel(&h.ctx, 3, 5);
    SelectHostOptItemParam(&h.ctx, 9, L"A4");
    // A4 has already set Sel to 2, and the last of three parameters is also index 2. The update is
    // still counted below, so the host is called even when the selection does not move.
    SelectHostOptItemLast(&h.ctx, 9);
    SetHostOptItemSelByName(&h.ctx, Id(464), 1);
    SetHostOptItemExtChecked(&h.ctx, 3, TRUE);
    SetHostOptItemSel(&h.ctx, 12, 1);  // no such item: nothing
    // An assertion that stops the test, because the indexes 0 to 4 below would run past a shorter
    // list.
    ASSERT_EQ(g_Updates.size(), 5u);
    for (const Update& u : g_Updates) {
        // Masking both bits and comparing with one checks in a single step that the changed bit is
        // set and the hide bit is clear.
        EXPECT_EQ(u.flags & (OPTIF_HIDE | OPTIF_CHANGED), (DWORD)OPTIF_CHANGED) << "shown and changed during the call";
        EXPECT_EQ(u.mode, 1u);
        EXPECT_EQ(u.uiobj, (void*)0xBEEF);
    }
    EXPECT_EQ(g_Updates[0].sel, 5);
    EXPECT_EQ(g_Updates[1].sel, 2);
    EXPECT_EQ(g_Updates[2].sel, 2);
    EXPECT_EQ(g_Updates[3].item, &h.items[2]);
    EXPECT_TRUE(g_Updates[4].flags & OPTIF_ECB_CHECKED);
    for (const OPTITEM& it : h.items) EXPECT_TRUE(it.Flags & OPTIF_HIDE) << "hidden again afterwards";
    SetHostOptItemExtChecked(&h.ctx, 3, FALSE);
    EXPECT_FALSE(h.items[0].Flags & OPTIF_ECB_CHECKED);
}

TEST(HostItems, FullUISheetsHaveNoHostItems) {
    HOSTFULLSHEET* full = (HOSTFULLSHEET*)calloc(1, sizeof(HOSTFULLSHEET));
    PAGECTX c = {};
    c.lParam = (LPARAM)full;
    // No Host is built in this test, so the list left by an earlier one has to be emptied by hand.
    g_Updates.clear();
    SetHostOptItemSel(&c, 3, 1);
    NotifyHostCallback(&c, 6);
    SyncHostInstallOptions(&c, &full->DefaultDevOption);
    EXPECT_TRUE(g_Updates.empty());
    free(full);
}

struct CallbackSeen {
    int calls = 0;
    WORD reason = 0;
    DWORD data[6] = {};
    OEMCUIPPARAM* cui = nullptr;
} g_Cb;

LONG APIENTRY RecordCallback(PCPSUICBPARAM p, OEMCUIPPARAM* cui) {
    g_Cb.calls++;
    g_Cb.reason = p->Reason;
    // UserData carries the address of six DWORDs, 24 bytes in all. They are copied during the
    // call, so the checks do not depend on how long the caller keeps that block.
    memcpy(g_Cb.data, (void*)p->UserData, sizeof(g_Cb.data));
    g_Cb.cui = cui;
    return 0;
}

TEST(HostItems, CallbackCarriesTheHostValuesAndMarksAnUnsavedSheet) {
    Host h;
    h.cui.OEMCUIPCallback = RecordCallback;
    // Resets the count for this test. It is not reset again, so the last check is on the running
    // total.
    g_Cb = {};
    NotifyHostCallback(&h.ctx, 6);
    EXPECT_EQ(g_Cb.calls, 1);
    EXPECT_EQ(g_Cb.reason, 6);
    EXPECT_EQ(g_Cb.cui, &h.cui);
    // Slots 0 and 3 carry the host's two values and slot 2 the low 32 bits of the parameter
    // block's address. Slot 1 stays 0, and slots 4 and 5 stay 0 because this is a document sheet.
    DWORD doc[6] = {0xA1, 0, (DWORD)(ULONG_PTR)&h.uips, 0xA2, 0, 0};
    EXPECT_EQ(0, memcmp(g_Cb.data, doc, sizeof(doc)));
    EXPECT_EQ(h.ui->bChanged, 0u) << "saved sheets are not marked";
    // The same call as before now marks the sheet, so the difference comes from this flag alone.
    h.ui->bNoSave = 1;
    NotifyHostCallback(&h.ctx, 6);
    EXPECT_EQ(h.ui->bChanged, 1u);

    // A printer sheet adds its device options and the block after them.
    HOSTPRNSHEET* prn = (HOSTPRNSHEET*)calloc(1, sizeof(HOSTPRNSHEET));
    prn->byLayout = 1;
    prn->byKind = SHEETKIND_PRINTER;
    // The printer sheet has no callback of its own here; it reaches the parameter blocks through
    // this UI block.
    prn->pUIBlock = h.ui;
    PAGECTX pc = {};
    pc.lParam = (LPARAM)prn;
    NotifyHostCallback(&pc, 6);
    EXPECT_EQ(g_Cb.data[4], (DWORD)(ULONG_PTR)&prn->DevOption);
    EXPECT_EQ(g_Cb.data[5], (DWORD)(ULONG_PTR)prn->byDevOptionExt);
    h.cui.OEMCUIPCallback = NULL;
    NotifyHostCallback(&pc, 6);  // no callback: nothing to call
    // Two calls from the document sheet and one from the printer sheet. The call after the pointer
    // was cleared adds nothing.
    EXPECT_EQ(g_Cb.calls, 3);
    free(prn);
}

TEST(HostItems, FreeMemoryItemWrittenAsPrinterData) {
    rig::StagedFolder folder(rig::kAllOurs);
    rig::TestPrinter printer(L"ZQ8170 Host Items", folder);
    ASSERT_TRUE(printer.hPrinter);
    Host h;
    // WriteFreeMemPrinterData gets its printer from the sheet's context, so the real handle has to
    // be in place before the call.
    h.uips.hPrinter = printer.hPrinter;
    h.Add(Id(400), 0);
    h.Publish();
    // The selection itself is the number stored, so 12582 must come back unchanged from the
    // printer data.
    h.items[0].Sel = 12582;
    WriteFreeMemPrinterData(&h.ctx);
    DWORD type = 0, value = 0, cb = 0;
    ASSERT_EQ(GetPrinterDataW(printer.hPrinter, (LPWSTR)L"FreeMem", &type, (BYTE*)&value, 4, &cb), ERROR_SUCCESS);
    EXPECT_EQ(type, (DWORD)REG_DWORD);
    EXPECT_EQ(value, 12582u);
}

TEST(HostItems, InstallOptionsNeedTheirCaptions) {
    // Without captions from the image library no host item is matched,
    // even an item whose name is a resource id.
    HINSTANCE saved = GetImgResInst();
    SetImgResInst(NULL);
    // One row more than is filled in, so the used row is followed by an all-zero one.
    DEVOPTIONROW rows[2] = {};
    lstrcpyA(rows[0].hdr.szKeyword, "OpHDD");
    // The list is a global and rows lives on this test's stack, so the old pointer must be put
    // back before the test returns.
    DEVOPTIONROW* savedList = g_DeviceOptionList;
    g_DeviceOptionList = rows;
    Host h;
    h.Add(L"Hard Disk", 0, 2);
    h.Add(Id(9006), 0, 2);
    h.Publish();
    DEVOPTION opt = {};
    SyncHostInstallOptions(&h.ctx, &opt);
    EXPECT_TRUE(g_Updates.empty());
    g_DeviceOptionList = savedList;
    SetImgResInst(saved);
}

// With the image library's captions the host's items of that name follow the
// device options: the memory item takes the selection and sets the free-memory
// item, the others are on for an enabling choice; items of another level or
// of a feature the model has no row for stay as they were.
TEST(HostItems, InstallOptionsFollowTheDeviceOptions) {
    rig::StagedFolder folder(rig::kAllOurs);
    HMODULE images = LoadLibraryExW(folder.Path(L"WUDX4QER.DLL").c_str(), NULL, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_TRUE(images);
    HINSTANCE saved = GetImgResInst();
    SetImgResInst(images);
    // Each array has one zeroed record beyond the choices filled in below.
    OPTTBLREC memory[11] = {}, hdd[3] = {}, tray[3] = {};
    for (int i = 0; i < 10; i++) lstrcpyA(memory[i].hdr.szKeyword, ("Mem" + std::to_string(i)).c_str());
    lstrcpyA(hdd[0].hdr.szKeyword, "Disable_HDD");
    lstrcpyA(hdd[1].hdr.szKeyword, "Enable_HDD");
    lstrcpyA(tray[0].hdr.szKeyword, "NotInstalled");
    // The odd capitals here and the lower-case "ophdd" below show that keywords match without
    // regard to case.
    lstrcpyA(tray[1].hdr.szKeyword, "ENAbled");
    DEVOPTIONROW rows[4] = {};
    lstrcpyA(rows[0].hdr.szKeyword, "OpMemory");
    rows[0].pChoices = memory;
    lstrcpyA(rows[1].hdr.szKeyword, "ophdd");
    rows[1].pChoices = hdd;
    lstrcpyA(rows[2].hdr.szKeyword, "OpInTray2");
    rows[2].pChoices = tray;
    DEVOPTIONROW* savedList = g_DeviceOptionList;
    g_DeviceOptionList = rows;

    // For example, {3, 1, 0, ...} picks memory choice 3, which gives Sel 3 and free memory 12582,
    // turns the disk on through "Enable_HDD" and leaves the tray off through "NotInstalled".
    struct Case { DWORD mem, hddSel, traySel; LONG memSel, freeMem, hddOn, trayOn; } cases[] = {
        {3, 1, 0, 3, 12582, 1, 0},
        {0, 0, 1, 0, 11534, 0, 1},
        {9, 1, 1, 9, -7, 1, 1},   // no free-memory value is known above 8
    };
    for (const Case& c : cases) {
        Host h;
        h.Add(L"Memory", 0, 2);
        h.Add(Id(400), 0, 1);
        h.Add(L"Hard Disk", 0, 2);
        h.Add(L"Tray 2", 0, 2);
        h.Add(L"Tray 1", 0, 2);        // no row for it in the model
        h.Add(L"Hard Disk", 0, 1);     // not an installable-option item
        h.Publish();
        // A preset that no case selects, so an item still at -7 was not touched.
        for (OPTITEM& it : h.items) it.Sel = -7;
        DEVOPTION opt = {};
        // Option is indexed by row: entry 0 belongs to the OpMemory row, 1 to the disk row and 2
        // to the tray row.
        opt.Option[0] = c.mem;
        opt.Option[1] = c.hddSel;
        opt.Option[2] = c.traySel;
        SyncHostInstallOptions(&h.ctx, &opt);
        EXPECT_EQ(h.items[0].Sel, c.memSel) << c.mem;
        EXPECT_EQ(h.items[1].Sel, c.freeMem) << c.mem;
        EXPECT_EQ(h.items[2].Sel, c.hddOn) << c.mem;
        EXPECT_EQ(h.items[3].Sel, c.trayOn) << c.mem;
        EXPECT_EQ(h.items[4].Sel, -7) << "a feature without a row";
        EXPECT_EQ(h.items[5].Sel, -7) << "another level";
        // Item 1 is left out because it is not changed in the case with memory choice 9.
        for (int i : {0, 2, 3}) {
            EXPECT_TRUE(h.items[i].Flags & OPTIF_CHANGED) << i;
            EXPECT_TRUE(h.items[i].Flags & OPTIF_HIDE) << i;
        }
        std::vector<void*> seen;
        for (const Update& u : g_Updates) seen.push_back(u.item);
        std::vector<void*> want = {&h.items[0]};
        // The free-memory item comes right after the memory item that drives it, and is missing
        // from the list when its value is unknown.
        if (c.mem <= 8) want.push_back(&h.items[1]);
        want.push_back(&h.items[2]);
        want.push_back(&h.items[3]);
        EXPECT_EQ(seen, want) << "the host is told of each change, in item order";
        for (const Update& u : g_Updates) {
            if (u.item == &h.items[2]) {
                EXPECT_FALSE(u.flags & OPTIF_HIDE) << "shown while the host takes it";
            }
        }
    }
    g_DeviceOptionList = savedList;
    SetImgResInst(saved);
    // Unloaded last, once the old image handle is back and nothing can look up captions in this
    // module.
    FreeLibrary(images);
}

}  // namespace
