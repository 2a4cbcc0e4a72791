// A constraint fixture that needs no page: a test-only dialog with the
// controls the ZQ8170 rules name, inside a plug-in document sheet around a
// copy of the default private devmode, and the message boxes answered by a
// seam. Header only, so the benchmarks use it too.
#pragma once
#include <windows.h>
#include <commctrl.h>
#include <cstdlib>
#include <string>
#include <vector>

#include "checker/cstcheck.h"
#include "core/devmode/defdevmode.h"
#include "core/model/devoptionlist.h"

namespace cstfix {

enum Kind : WORD { kButton = 0x0080, kList = 0x0083, kStatic = 0x0082, kCombo = 0x0085 };

struct Control {
    WORD id;
    Kind kind;
    DWORD style;
};

// Combo boxes, check boxes, stop icons and the hint area of the rules.
inline std::vector<Control> RuleControls() {
    const DWORD combo = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
    const DWORD check = BS_AUTOCHECKBOX | WS_TABSTOP;
    const DWORD icon = SS_OWNERDRAW | SS_NOTIFY;
    return {
        {1000, kCombo, combo}, {1003, kCombo, combo}, {1006, kCombo, combo}, {1286, kCombo, combo},
        {1025, kCombo, combo}, {1047, kCombo, combo}, {1050, kCombo, combo}, {1179, kCombo, combo},
        {1779, kButton, check}, {1026, kButton, check}, {1029, kButton, check}, {1014, kButton, check},
        {1214, kButton, check},
        {1108, kStatic, icon}, {1113, kStatic, icon}, {2197, kStatic, icon}, {2198, kStatic, icon},
        {1154, kStatic, icon}, {2264, kStatic, icon},
        {1015, kStatic, SS_OWNERDRAW}, {1016, kStatic, SS_LEFT},
    };
}

inline void Put(std::vector<WORD>& t, const wchar_t* s) {
    for (; *s; s++) t.push_back(*s);
    t.push_back(0);
}

inline std::vector<WORD> BuildTemplate(const std::vector<Control>& controls) {
    std::vector<WORD> t(sizeof(DLGTEMPLATE) / 2, 0);
    DLGTEMPLATE* d = (DLGTEMPLATE*)t.data();
    d->style = WS_POPUP | WS_CAPTION | DS_SETFONT;
    d->cdit = (WORD)controls.size();
    d->cx = 400;
    d->cy = 300;
    t.push_back(0);
    t.push_back(0);
    Put(t, L"Constraints");
    t.push_back(9);
    Put(t, L"MS Shell Dlg");
    short x = 4, y = 4;
    for (const Control& c : controls) {
        if (t.size() % 2) t.push_back(0);
        size_t at = t.size();
        t.resize(at + sizeof(DLGITEMTEMPLATE) / 2, 0);
        DLGITEMTEMPLATE* it = (DLGITEMTEMPLATE*)(t.data() + at);
        it->style = WS_CHILD | WS_VISIBLE | c.style;
        it->x = x;
        it->y = y;
        it->cx = c.kind == kStatic ? 10 : 90;
        it->cy = c.kind == kCombo ? 100 : 10;
        if (c.id == 1016) it->cx = 200;
        it->id = c.id;
        y = (short)(y + 14);
        if (y > 280) { y = 4; x = (short)(x + 100); }
        t.push_back(0xFFFF);
        t.push_back(c.kind);
        Put(t, L"");
        t.push_back(0);
    }
    return t;
}

inline INT_PTR CALLBACK NoProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

// What the message-box seam saw and how it answers.
struct Boxes {
    int count = 0;
    std::wstring text, caption;
    UINT flags = 0;
    int answer = IDYES;
};

inline int AnswerBox(void* p, HWND, const WCHAR* text, const WCHAR* caption, UINT flags) {
    Boxes* b = (Boxes*)p;
    b->count++;
    b->text = text ? text : L"";
    b->caption = caption ? caption : L"";
    b->flags = flags;
    return b->answer;
}

// A plug-in document sheet with its blocks, all zeroed but the devmode
// (the default image) and the device options (the defaults).
struct Sheet {
    HOSTUIBLOCK* ui = (HOSTUIBLOCK*)calloc(1, sizeof(HOSTUIBLOCK));
    OEMDEV* dev = (OEMDEV*)calloc(1, sizeof(OEMDEV));
    OEMCUIPPARAM cui = {};
    OEMUIPSPARAM uips = {};
    DEVMODEW pub = {};
    PAGECTX ctx = {};
    Sheet() {
        *dev = g_DefaultOEMDev;
        ui->byLayout = 1;
        ui->byKind = SHEETKIND_DOCUMENT;
        ui->pOEMCUIPParam = &cui;
        ui->pOEMUIPSParam = &uips;
        ui->DevOption = g_DefaultDevOption;
        ui->DevOption.DisplayConstMsg = 1;
        cui.pPublicDM = &pub;
        uips.pOEMDM = dev;
        ctx.dwSize = sizeof(ctx);
        ctx.lParam = (LPARAM)ui;
    }
    ~Sheet() { free(ui); free(dev); }
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;
    DEVOPTION& DevOpt() { return ui->DevOption; }
    PAGEDATA& Data() { return ui->PageData.PageData; }
};

inline int Item(const wchar_t* feature) {
    return FindUIItemByKeyword(g_UIItemTable, feature, NULL, g_CapsBlock);
}

// The value of an option of an item, -1 when the item or option is missing.
inline DWORD OptionValue(const wchar_t* feature, const wchar_t* option) {
    int n = Item(feature);
    if (n < 0) return (DWORD)-1;
    DWORD idx = GetOptionIndex(option, &g_UIItemTable[n]);
    if (idx >= 65519) return (DWORD)-1;
    return GetOptionValue(&g_UIItemTable[n], idx);
}

// The dialog of the rules inside the sheet, known by a template id.
struct Fixture {
    Sheet sheet;
    Boxes boxes;
    std::vector<WORD> tmpl;
    HWND dlg = NULL;
    HWND tip = NULL;
    explicit Fixture(DWORD templateId = 100, const std::vector<Control>& controls = RuleControls())
        : tmpl(BuildTemplate(controls)) {
        InitCommonControls();
        dlg = CreateDialogIndirectParamW(GetModuleHandleW(NULL), (DLGTEMPLATE*)tmpl.data(), NULL, NoProc, 0);
        SetWindowLongPtrW(dlg, DWLP_USER, (LONG_PTR)&sheet.ctx);
        SetDlgTemplateId(dlg, templateId);
        SetMessageBoxSeam(AnswerBox, &boxes);
        StoreStopIconRectExp(dlg);
        tip = CreateToolWnd(dlg);
        DoConstraints(1, dlg, tip, 0, -1, 0);
        for (const Control& c : controls)
            if (c.kind == kCombo) FillCombo(c.id);
    }
    ~Fixture() {
        SetMessageBoxSeam(NULL, NULL);
        if (tip) DestroyWindow(tip);
        if (dlg) {
            RemoveDlgTemplateId(dlg);
            DestroyWindow(dlg);
        }
    }
    Fixture(const Fixture&) = delete;
    Fixture& operator=(const Fixture&) = delete;

    int ItemOfCtl(WORD id) const {
        for (int i = 0; g_UIItemTable && g_UIItemTable[i].szFeature[0]; i++)
            if (g_UIItemTable[i].dwCtlId == id && g_UIItemTable[i].pOptionList) return i;
        return -1;
    }

    // Entries as a page fills them: one per option row, the row as item data.
    void FillCombo(WORD id) {
        HWND h = GetDlgItem(dlg, id);
        SendMessageW(h, CB_RESETCONTENT, 0, 0);
        int n = ItemOfCtl(id);
        if (n < 0) return;
        BYTE* list = (BYTE*)g_UIItemTable[n].pOptionList;
        DWORD stride = ((OPTROWHDR*)list)->dwSize;
        for (BYTE* p = list; ((OPTROWHDR*)p)->szKeyword[0]; p += stride) {
            WCHAR text[33] = L"";
            MultiByteToWideChar(CP_ACP, 0, ((OPTROWHDR*)p)->szKeyword, -1, text, 32);
            int at = (int)SendMessageW(h, CB_ADDSTRING, 0, (LPARAM)text);
            SendMessageW(h, CB_SETITEMDATA, at, (LPARAM)p);
        }
        ShowValue(id);
    }

    void ShowValue(WORD id) {
        int n = ItemOfCtl(id);
        if (n < 0) return;
        DoConstraints(1, dlg, tip, 0, -1, 0);
        DWORD v = GetItemValue(g_UIItemTable[n].pField, n);
        HWND h = GetDlgItem(dlg, id);
        int count = (int)SendMessageW(h, CB_GETCOUNT, 0, 0);
        for (int i = 0; i < count; i++)
            if (((OPTROWHDR*)SendMessageW(h, CB_GETITEMDATA, i, 0))->dwValue == v)
                SendMessageW(h, CB_SETCURSEL, i, 0);
    }

    // Writes a setting through its bound field, as a page's handler does.
    void Set(const wchar_t* feature, const wchar_t* option) {
        DoConstraints(1, dlg, tip, 0, -1, 0);
        int n = Item(feature);
        if (n < 0) return;
        SetItemValue(n, g_UIItemTable[n].pField, OptionValue(feature, option));
        if (g_UIItemTable[n].dwCtlType == UICTL_COMBO) ShowValue((WORD)g_UIItemTable[n].dwCtlId);
        if (g_UIItemTable[n].dwCtlType == UICTL_CHECK)
            CheckDlgButton(dlg, g_UIItemTable[n].dwCtlId, OptionValue(feature, option) ? BST_CHECKED : BST_UNCHECKED);
    }

    DWORD Get(const wchar_t* feature) {
        DoConstraints(1, dlg, tip, 0, -1, 0);
        int n = Item(feature);
        return n < 0 ? (DWORD)-1 : GetItemValue(g_UIItemTable[n].pField, n);
    }

    // A user's change of a setting on the page of templateId.
    DWORD Change(DWORD templateId, const wchar_t* feature, const wchar_t* option) {
        SetDlgTemplateId(dlg, templateId);
        Set(feature, option);
        int n = Item(feature);
        return DoConstraints(0, dlg, tip, n < 0 ? 0 : g_UIItemTable[n].dwCtlId, -1, 0);
    }

    DWORD Init() { return DoConstraints(0, dlg, tip, 0, -1, 0); }

    const STOPICONREC* Icon(DWORD id) const {
        for (const STOPICONREC* p = g_StopIconTable; p->dwIconId; p++)
            if (p->dwIconId == id) return p;
        return nullptr;
    }

    std::wstring Text(int id) const {
        WCHAR buf[2048] = L"";
        GetDlgItemTextW(dlg, id, buf, 2048);
        return buf;
    }
};

}  // namespace cstfix
