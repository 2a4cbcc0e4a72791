// The middle-server login dialog: built at run time from the device's stored
// login form, its entries checked against the form's definitions and kept
// encrypted in the devmode's middle-server block.
#include "pages/auth/auth.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "core/model/disptables.h"
#include "core/ciphers/encinfo.h"
#include "device/middlestore.h"
#include "framework/framework.h"
#include "base/messages.h"
#include "framework/dispstrings.h"
#include "device/msfieldareas.h"

constexpr int ID_PUBLIC = 999;
constexpr int FIRST_LABEL = 1000;
constexpr int BASE_TEXT1 = 1500, BASE_NUMBER = 2000, BASE_YESNO = 2500, BASE_DATE = 3000, BASE_LIST = 3500,
              BASE_TEXT9 = 4500, BASE_TEXT10 = 5000;

// Date parts: length and range, by part.
struct MSLIMIT { int nMinLen, nMaxLen; long lMin, lMax; };
static const MSLIMIT kNumberLimit = {1, 11, (long)0x80000000L, 0x7FFFFFFFL};
static const MSLIMIT kDateLimits[7] = {{1, 4, 0, 9999}, {1, 2, 1, 12}, {1, 2, 1, 31}, {1, 2, 0, 23},
                                       {1, 2, 0, 59}, {1, 3, -12, 12}, {1, 2, 0, 59}};

struct MSNODE {
    BYTE nType;
    int nId;            // first input control, 0 when the field has none
    const MSFIELDDEF* pDef;
};

struct MSDLGCTX {
    HANDLE hPrinter;
    OEMDEV* pDev;
    OEMDEV* pSaved;     // the devmode as it was, for Cancel
    const MIDDLESERVERSETTING* pSet;
    BOOL bUseStored;
    DWORD dwRevision;
    MSNODE Nodes[MSFIELD_USED];
    int nNodes;
};

static BYTE* FieldBytes(OEMDEV* pDev, int i) { return (BYTE*)&pDev->MSFields[i]; }

// ---------------------------------------------------------------------------
// The template, in dialog units, written into a bounded buffer.
// ---------------------------------------------------------------------------
struct TMPLBUF { BYTE* p; size_t cb, used; BOOL bFull; };

static void* Put(TMPLBUF* t, size_t cb, size_t align)
{
    size_t at = (t->used + align - 1) & ~(align - 1);
    if (t->bFull || at + cb > t->cb) {
        t->bFull = TRUE;
        return NULL;
    }
    t->used = at + cb;
    return t->p + at;
}

static void PutText(TMPLBUF* t, const WCHAR* psz)
{
    size_t n = lstrlenW(psz) + 1;
    if (WCHAR* q = (WCHAR*)Put(t, n * sizeof(WCHAR), 2))
        CopyMemory(q, psz, n * sizeof(WCHAR));
}

static void PutItem(TMPLBUF* t, DWORD dwStyle, short x, short y, short cx, short cy, WORD wId, WORD wClass,
                    const WCHAR* pszText)
{
    DLGITEMTEMPLATE* it = (DLGITEMTEMPLATE*)Put(t, sizeof(DLGITEMTEMPLATE), 4);
    if (it) {
        it->style = dwStyle | WS_CHILD | WS_VISIBLE;
        it->dwExtendedStyle = 0;
        it->x = x, it->y = y, it->cx = cx, it->cy = cy, it->id = wId;
    }
    if (WORD* c = (WORD*)Put(t, 2 * sizeof(WORD), 2))
        c[0] = 0xFFFF, c[1] = wClass;
    PutText(t, pszText);
    if (WORD* x2 = (WORD*)Put(t, sizeof(WORD), 2))
        *x2 = 0;
}

static void Utf8ToWide(const char* psz, size_t cb, WCHAR* pszOut, int cchOut)
{
    pszOut[0] = 0;
    int n = MultiByteToWideChar(CP_UTF8, 0, psz, (int)strnlen(psz, cb), pszOut, cchOut - 1);
    pszOut[n > 0 ? n : 0] = 0;
}

static BOOL HasInput(const MSFIELDDEF* d)
{
    if (d->nFieldType == 1)
        return d->Text.nInputKind == 1 || d->Text.nInputKind == 2;
    if (d->nFieldType == 2)
        return d->Number.nInputKind == 1 || d->Number.nInputKind == 2;
    return d->nFieldType == 3 || d->nFieldType == 4 || d->nFieldType == 6 || d->nFieldType == 9 ||
           d->nFieldType == 10;
}

static DLGTEMPLATE* BuildTemplate(MSDLGCTX* c)
{
    TMPLBUF t = {NULL, 65536, 0, FALSE};
    t.p = (BYTE*)HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, t.cb);
    if (!t.p)
        return NULL;
    DLGTEMPLATE* dt = (DLGTEMPLATE*)Put(&t, sizeof(DLGTEMPLATE), 4);
    dt->style = DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU;
    dt->x = 22, dt->y = 17, dt->cx = 180;
    PutText(&t, L"");   // no menu
    PutText(&t, L"");   // standard class
    PutText(&t, L"???");
    *(WORD*)Put(&t, 2, 2) = 9;
    PutText(&t, L"MS Shell Dlg");
    WORD nItems = 0;
    WORD wLabel = FIRST_LABEL;
    short y = 13;
    PutItem(&t, BS_AUTOCHECKBOX | WS_TABSTOP, 9, y, 168, 10, ID_PUBLIC, 0x0080, L""), nItems++;
    y += 16;
    for (int i = 0; i < c->nNodes; i++) {
        MSNODE& n = c->Nodes[i];
        const MSFIELDDEF* d = n.pDef;
        if (n.nType == 7 || n.nType == 8 || n.nType < 1 || n.nType > 10 || (n.nType != 5 && !HasInput(d)))
            continue;
        WCHAR szLabel[264];
        Utf8ToWide(d->szLabel, sizeof(d->szLabel), szLabel, 260);
        if (d->nInputState == 3 && n.nType != 5)
            lstrcatW(szLabel, L" *");
        PutItem(&t, SS_LEFT, 9, y, 168, 9, wLabel++, 0x0082, szLabel), nItems++;
        y += 11;
        DWORD dwEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
        switch (n.nType) {
        case 1: case 2: case 9: case 10: {
            int base = n.nType == 1 ? BASE_TEXT1 : n.nType == 2 ? BASE_NUMBER : n.nType == 9 ? BASE_TEXT9 : BASE_TEXT10;
            n.nId = base + i;
            BYTE kind = n.nType == 1 ? d->Text.nInputKind : n.nType == 2 ? d->Number.nInputKind : 1;
            PutItem(&t, dwEdit | (kind == 2 ? ES_PASSWORD : 0), 15, y, 80, 12, (WORD)n.nId, 0x0081, L""), nItems++;
            y += 16;
            break;
        }
        case 3: {
            n.nId = BASE_YESNO + 2 * i;
            WCHAR sz[40];
            Utf8ToWide(d->YesNo.szFirst, sizeof(d->YesNo.szFirst), sz, 40);
            PutItem(&t, BS_AUTORADIOBUTTON | WS_TABSTOP, 15, y, 75, 10, (WORD)n.nId, 0x0080, sz), nItems++;
            Utf8ToWide(d->YesNo.szSecond, sizeof(d->YesNo.szSecond), sz, 40);
            PutItem(&t, BS_AUTORADIOBUTTON, 95, y, 75, 10, (WORD)(n.nId + 1), 0x0080, sz), nItems++;
            y += 14;
            break;
        }
        case 4: {
            n.nId = BASE_DATE + 7 * i;
            static const short kX[7] = {15, 43, 63, 88, 108, 135, 157};
            static const short kCx[7] = {24, 14, 14, 14, 14, 18, 14};
            static const WCHAR* kSep[7] = {L"/", L"/", L"", L":", L"", L"", L""};
            for (int k = 0; k < 7; k++) {
                PutItem(&t, dwEdit, kX[k], y, kCx[k], 12, (WORD)(n.nId + k), 0x0081, L""), nItems++;
                if (kSep[k][0])
                    PutItem(&t, SS_CENTER, kX[k] + kCx[k], y + 2, 4, 9, wLabel++, 0x0082, kSep[k]), nItems++;
            }
            y += 16;
            break;
        }
        case 6:
            n.nId = BASE_LIST + i;
            PutItem(&t, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 15, y, 150, 80, (WORD)n.nId, 0x0085, L""),
                nItems++;
            y += 16;
            break;
        default:
            break;
        }
    }
    y += 4;
    PutItem(&t, BS_DEFPUSHBUTTON | WS_TABSTOP, 66, y, 50, 14, IDOK, 0x0080, L"OK"), nItems++;
    PutItem(&t, BS_PUSHBUTTON | WS_TABSTOP, 122, y, 50, 14, IDCANCEL, 0x0080, L"Cancel"), nItems++;
    dt->cdit = nItems;
    dt->cy = y + 20;
    if (t.bFull) {
        HeapFree(GetProcessHeap(), 0, t.p);
        return NULL;
    }
    return dt;
}

// ---------------------------------------------------------------------------
// Reading and checking the entries.
// ---------------------------------------------------------------------------
static BOOL IsHidden(const MSFIELDDEF* d) { return d->nVisibility == 2 || d->nInputState == 2; }

// The control's text in the ANSI code page (checks) or UTF-8 (values).
static int GetItemText8(HWND hDlg, int nId, UINT cp, char* psz, int cb)
{
    WCHAR sz[261];
    GetDlgItemTextW(hDlg, nId, sz, 261);
    int n = WideCharToMultiByte(cp, 0, sz, -1, psz, cb, NULL, NULL);
    SecureZeroMemory(sz, sizeof(sz));
    if (n <= 0) {
        psz[0] = 0;
        return 0;
    }
    psz[cb - 1] = 0;
    return lstrlenA(psz);
}

static BOOL ReadNumber(const char* psz, const MSLIMIT& lim, long* pl)
{
    int n = lstrlenA(psz);
    if (n < lim.nMinLen || n > lim.nMaxLen)
        return FALSE;
    int i = psz[0] == '-' ? 1 : 0;
    if (i == n)
        return FALSE;
    for (int k = i; k < n; k++)
        if (psz[k] < '0' || psz[k] > '9')
            return FALSE;
    long long v = _strtoi64(psz, NULL, 10);
    if (v < lim.lMin || v > lim.lMax)
        return FALSE;
    *pl = (long)v;
    return TRUE;
}

static BOOL CheckText(HWND hDlg, const MSNODE& n)
{
    const MSFIELDDEF* d = n.pDef;
    BYTE nClass, nMin, nMax;
    if (n.nType == 1)
        nClass = d->Text.nCharClass, nMin = d->Text.nMinLen, nMax = d->Text.nMaxLen;
    else {
        const MSDEFTEXT2& x = n.nType == 9 ? d->Text9 : d->Text10;
        nClass = x.nCharClass, nMin = x.nMinLen, nMax = x.nMaxLen;
    }
    char sz[524];
    int len = GetItemText8(hDlg, n.nId, CP_ACP, sz, sizeof(sz));
    BOOL bOk = TRUE;
    if (len == 0)
        bOk = d->nInputState != 3;
    else if (len < nMin || len > (nMax ? nMax : 64))
        bOk = FALSE;
    for (int i = 0; bOk && i < len; i++) {
        BYTE ch = (BYTE)sz[i];
        if (nClass == 2 && (ch < 0x20 || ch > 0x7E))
            bOk = FALSE;
        if (nClass == 3 && !((ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z')))
            bOk = FALSE;
    }
    SecureZeroMemory(sz, sizeof(sz));
    return bOk;
}

static BOOL CheckNumber(HWND hDlg, const MSNODE& n)
{
    char sz[524];
    int len = GetItemText8(hDlg, n.nId, CP_ACP, sz, sizeof(sz));
    long l = 0;
    BOOL bOk = len == 0 ? n.pDef->nInputState != 3 : ReadNumber(sz, kNumberLimit, &l);
    if (bOk && len && n.pDef->Number.lMin < n.pDef->Number.lMax)
        bOk = l >= n.pDef->Number.lMin && l <= n.pDef->Number.lMax;
    SecureZeroMemory(sz, sizeof(sz));
    return bOk;
}

static BOOL IsDatePartShown(BYTE nSubType, int k)
{
    switch (nSubType) {
    case 1: return k <= 4;
    case 2: return k <= 2;
    case 3: return k == 3 || k == 4;
    default: return TRUE;
    }
}

// The first control whose entry breaks its definition, or 0.
static int CheckAllFields(HWND hDlg, const MSDLGCTX* c)
{
    for (int i = 0; i < c->nNodes; i++) {
        const MSNODE& n = c->Nodes[i];
        const MSFIELDDEF* d = n.pDef;
        if (!n.nId || IsHidden(d) || d->nInputState == 4)
            continue;
        switch (n.nType) {
        case 1: case 9: case 10:
            if (!CheckText(hDlg, n))
                return n.nId;
            break;
        case 2:
            if (!CheckNumber(hDlg, n))
                return n.nId;
            break;
        case 4: {
            int nEmpty = 0, nFirstEmpty = 0;
            for (int k = 0; k < 7; k++)
                if (IsDatePartShown(d->Date.nSubType, k) && GetWindowTextLengthW(GetDlgItem(hDlg, n.nId + k)) == 0)
                    nEmpty++, nFirstEmpty = nFirstEmpty ? nFirstEmpty : n.nId + k;
            if (nEmpty) {
                if (d->nInputState == 3)
                    return nFirstEmpty;
                break;
            }
            if (d->nInputState != 3)
                break;
            for (int k = 0; k < 7; k++) {
                char sz[32];
                long l;
                if (!IsDatePartShown(d->Date.nSubType, k))
                    continue;
                GetItemText8(hDlg, n.nId + k, CP_ACP, sz, sizeof(sz));
                if (!ReadNumber(sz, kDateLimits[k], &l))
                    return n.nId + k;
            }
            break;
        }
        case 6:
            if (d->nInputState == 3 && SendDlgItemMessageW(hDlg, n.nId, CB_GETCURSEL, 0, 0) == CB_ERR)
                return n.nId;
            break;
        default:
            break;
        }
    }
    return 0;
}

static void EnableOk(HWND hDlg, const MSDLGCTX* c)
{
    BOOL bPublic = IsDlgButtonChecked(hDlg, ID_PUBLIC) == BST_CHECKED;
    EnableWindow(GetDlgItem(hDlg, IDOK), bPublic || CheckAllFields(hDlg, c) == 0);
}

static int ControlCount(BYTE nType) { return nType == 3 ? 2 : nType == 4 ? 7 : 1; }

static void ApplyFieldStates(HWND hDlg, const MSDLGCTX* c)
{
    BOOL bPublic = IsDlgButtonChecked(hDlg, ID_PUBLIC) == BST_CHECKED;
    for (int i = 0; i < c->nNodes; i++) {
        const MSNODE& n = c->Nodes[i];
        if (!n.nId)
            continue;
        BOOL bHidden = IsHidden(n.pDef);
        BOOL bEnable = !bHidden && n.pDef->nInputState != 4 && !bPublic;
        for (int k = 0; k < ControlCount(n.nType); k++) {
            HWND hw = GetDlgItem(hDlg, n.nId + k);
            BOOL bShown = !bHidden && (n.nType != 4 || IsDatePartShown(n.pDef->Date.nSubType, k));
            ShowWindow(hw, bShown ? SW_SHOW : SW_HIDE);
            EnableWindow(hw, bEnable);
        }
    }
}

static void SetItemUtf8(HWND hDlg, int nId, const char* psz, size_t cb)
{
    WCHAR sz[128];
    Utf8ToWide(psz, cb, sz, 128);
    SetDlgItemTextW(hDlg, nId, sz);
    SecureZeroMemory(sz, sizeof(sz));
}

static void FillFields(HWND hDlg, MSDLGCTX* c)
{
    for (int i = 0; i < c->nNodes; i++) {
        const MSNODE& n = c->Nodes[i];
        const MSFIELDDEF* d = n.pDef;
        if (!n.nId)
            continue;
        const MSFIELDREC* pRec =
            c->bUseStored ? FindStoredAuthField(c->pSaved->wMSFieldCount, c->pSaved->MSFields, d) : NULL;
        char sz[120];
        MSAREA a;
        switch (n.nType) {
        case 1: case 9: case 10: case 2: {
            BYTE nMax = n.nType == 1 ? d->Text.nMaxLen : n.nType == 9 ? d->Text9.nMaxLen : d->Text10.nMaxLen;
            SendDlgItemMessageW(hDlg, n.nId, EM_LIMITTEXT, n.nType == 2 ? 11 : nMax ? nMax : 64, 0);
            ValueArea(n.nType, &a);
            StoredValue(c->hPrinter, pRec, a, sz, sizeof(sz));
            SetItemUtf8(hDlg, n.nId, sz, sizeof(sz));
            break;
        }
        case 3:
            ValueArea(3, &a);
            StoredValue(c->hPrinter, pRec, a, sz, sizeof(sz));
            CheckRadioButton(hDlg, n.nId, n.nId + 1, pRec && sz[0] && atol(sz) == 0 ? n.nId + 1 : n.nId);
            break;
        case 4:
            for (int k = 0; k < 7; k++) {
                SendDlgItemMessageW(hDlg, n.nId + k, EM_LIMITTEXT, kDateLimits[k].nMaxLen, 0);
                if (d->Date.nKeepStored == 1 && !pRec)
                    SetDlgItemTextW(hDlg, n.nId + k, L"--");
                else {
                    StoredValue(c->hPrinter, pRec, kDateAreas[k], sz, sizeof(sz));
                    SetItemUtf8(hDlg, n.nId + k, sz, sizeof(sz));
                }
            }
            break;
        case 6: {
            ValueArea(6, &a);
            StoredValue(c->hPrinter, pRec, a, sz, sizeof(sz));
            int nCount = d->List.nCount > MSLIST_MAX ? MSLIST_MAX : d->List.nCount;
            for (int k = 0; k < nCount; k++) {
                WCHAR szText[140];
                Utf8ToWide(d->List.Items[k].szText, sizeof(d->List.Items[k].szText), szText, 140);
                LRESULT r = SendDlgItemMessageW(hDlg, n.nId, CB_ADDSTRING, 0, (LPARAM)szText);
                SendDlgItemMessageW(hDlg, n.nId, CB_SETITEMDATA, r, k);
                char szValue[33] = {0};
                CopyMemory(szValue, d->List.Items[k].szValue, 32);
                if (pRec && sz[0] && lstrcmpiA(szValue, sz) == 0)
                    SendDlgItemMessageW(hDlg, n.nId, CB_SETCURSEL, r, 0);
            }
            break;
        }
        default:
            break;
        }
        SecureZeroMemory(sz, sizeof(sz));
    }
}

// ---------------------------------------------------------------------------
// Saving on OK.
// ---------------------------------------------------------------------------
static void PutValue(HANDLE hPrinter, BYTE* f, const MSAREA& a, const char* psz)
{
    ZeroMemory(f + a.off, a.cb);
    size_t n = strnlen(psz, a.cb - 1);
    CopyMemory(f + a.off, psz, n);
    SHORT nLen = n ? (SHORT)EncryptUIField(hPrinter, f + a.off, a.cb) : 0;
    if (n && !nLen)
        ZeroMemory(f + a.off, a.cb);
    CopyMemory(f + a.lenOff, &nLen, sizeof(nLen));
}

// One date part by its rules; TRUE when it took a number by the fallback.
static BOOL SaveDatePart(HWND hDlg, const MSDLGCTX* c, const MSNODE& n, const MSFIELDREC* pOld, int k, char* pszOut)
{
    const MSFIELDDEF* d = n.pDef;
    char sz[32];
    GetItemText8(hDlg, n.nId + k, CP_UTF8, sz, sizeof(sz));
    long l = 0;
    BOOL bFallback = FALSE;
    if (ReadNumber(sz, kDateLimits[k], &l) || d->nInputState == 3) {
        lstrcpynA(pszOut, sz, 17);
        l = atol(sz);
    } else {
        bFallback = TRUE;
        BOOL bDigits = sz[0] && k != 0;
        for (int i = sz[0] == '-' ? 1 : 0; bDigits && sz[i]; i++)
            bDigits = sz[i] >= '0' && sz[i] <= '9';
        if (sz[0] == '-' && !sz[1])
            bDigits = FALSE;
        char szOld[40];
        StoredValue(c->hPrinter, pOld, kDateAreas[k], szOld, sizeof(szOld));
        if (bDigits)
            l = atol(sz);
        else if (d->Date.nKeepStored == 1 && c->bUseStored && szOld[0])
            l = atol(szOld);
        else
            l = k == 0 ? d->Date.nYear : atol(d->Date.szParts[k - 1]);
        if (l < kDateLimits[k].lMin) l = kDateLimits[k].lMin;
        if (l > kDateLimits[k].lMax) l = kDateLimits[k].lMax;
        snprintf(pszOut, 17, "%ld", l);
    }
    if (k == 6)
        snprintf(pszOut, 17, "%d", l >= 16 && l <= 45 ? 30 : 0);
    return bFallback;
}

static void SaveFields(HWND hDlg, MSDLGCTX* c)
{
    OEMDEV* pDev = c->pDev;
    ZeroMemory(pDev->szMSTrailer, sizeof(pDev->szMSTrailer));
    CopyMemory(pDev->szMSTrailer, c->pSet->szClosing, strnlen(c->pSet->szClosing, 31));
    pDev->dwMSRevision = c->dwRevision;
    ZeroMemory(pDev->szMSSettingName, sizeof(pDev->szMSSettingName));
    CopyMemory(pDev->szMSSettingName, c->pSet->szName, strnlen(c->pSet->szName, 31));
    BOOL bPublic = IsDlgButtonChecked(hDlg, ID_PUBLIC) == BST_CHECKED;
    pDev->nUserAuthType = bPublic ? 0 : 1;
    if (bPublic)
        return;
    BOOL bWarn = FALSE;
    for (int i = 0; i < c->nNodes; i++) {
        const MSNODE& n = c->Nodes[i];
        const MSFIELDDEF* d = n.pDef;
        BYTE* f = FieldBytes(pDev, i);
        ZeroMemory(f, sizeof(MSFIELDREC));
        CopyMemory(f, d->szKey, 32);
        f[32] = n.nType;
        BOOL bMark = FALSE;
        char sz[524];
        sz[0] = 0;
        MSAREA a;
        switch (n.nType) {
        case 1: case 9: case 10: case 2:
            if (n.nId)
                GetItemText8(hDlg, n.nId, CP_UTF8, sz, sizeof(sz));
            if (!sz[0] && d->nInputState != 3) {
                if (n.nType == 2)
                    snprintf(sz, sizeof(sz), "%ld", (long)d->Number.lDefault);
                else {
                    const char* pszDef = n.nType == 1 ? d->Text.szDefault : n.nType == 9 ? d->Text9.szDefault
                                                                                         : d->Text10.szDefault;
                    lstrcpynA(sz, pszDef, 129);
                }
                bMark = TRUE;
            }
            ValueArea(n.nType, &a);
            PutValue(c->hPrinter, f, a, sz);
            break;
        case 3:
            ValueArea(3, &a);
            PutValue(c->hPrinter, f, a, IsDlgButtonChecked(hDlg, n.nId + 1) == BST_CHECKED ? "0" : "1");
            break;
        case 4: {
            f[34] = d->Date.nSubType;
            const MSFIELDREC* pOld = FindStoredAuthField(c->pSaved->wMSFieldCount, c->pSaved->MSFields, d);
            for (int k = 0; k < 7; k++) {
                char szPart[17] = {0};
                if (SaveDatePart(hDlg, c, n, pOld, k, szPart))
                    bMark = TRUE;
                PutValue(c->hPrinter, f, kDateAreas[k], szPart);
            }
            break;
        }
        case 5:
            lstrcpynA(sz, d->Fixed.szText, 33);
            ValueArea(5, &a);
            PutValue(c->hPrinter, f, a, sz);
            break;
        case 6: {
            LRESULT r = n.nId ? SendDlgItemMessageW(hDlg, n.nId, CB_GETCURSEL, 0, 0) : CB_ERR;
            int nCount = d->List.nCount > MSLIST_MAX ? MSLIST_MAX : d->List.nCount;
            int k = -1;
            if (r != CB_ERR)
                k = (int)SendDlgItemMessageW(hDlg, n.nId, CB_GETITEMDATA, r, 0);
            else if (d->nInputState != 3 && nCount > 0) {
                k = 0;
                for (int j = 0; j < nCount; j++)
                    if (memcmp(d->List.Items[j].szValue, d->List.szDefault, 32) == 0) {
                        k = j;
                        break;
                    }
                bMark = TRUE;
            }
            if (k >= 0 && k < nCount) {
                lstrcpynA(sz, d->List.Items[k].szValue, 33);
                ValueArea(6, &a);
                PutValue(c->hPrinter, f, a, sz);
            }
            break;
        }
        default:
            break;
        }
        SecureZeroMemory(sz, sizeof(sz));
        if (bMark && d->nInputState == 1)
            bWarn = TRUE;
    }
    pDev->wMSFieldCount = (WORD)c->nNodes;
    if (bWarn)
        ShowMessageStrBox(hDlg, 7, 281, 0, MB_ICONEXCLAMATION, 0, 0);
}

static INT_PTR CALLBACK MiddleServerAuthDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    MSDLGCTX* c = (MSDLGCTX*)GetWindowLongPtrW(hDlg, DWLP_USER);
    switch (uMsg) {
    case WM_INITDIALOG:
        c = (MSDLGCTX*)lParam;
        SetWindowLongPtrW(hDlg, DWLP_USER, (LONG_PTR)c);
        if (c->pDev->dwMSRevision != c->dwRevision)
            c->bUseStored = FALSE;
        ReplaceDlgDispString(hDlg, g_DispInterimAuthenticSetting);
        if (c->pDev->nUserAuthType == 0)
            CheckDlgButton(hDlg, ID_PUBLIC, BST_CHECKED);
        FillFields(hDlg, c);
        ApplyFieldStates(hDlg, c);
        EnableOk(hDlg, c);
        return TRUE;
    case WM_COMMAND: {
        int nId = LOWORD(wParam), nCode = HIWORD(wParam);
        if (!c)
            return FALSE;
        if (nId == ID_PUBLIC) {
            ApplyFieldStates(hDlg, c);
            EnableOk(hDlg, c);
        } else if (nId == IDOK) {
            if (IsDlgButtonChecked(hDlg, ID_PUBLIC) != BST_CHECKED) {
                if (int nBad = CheckAllFields(hDlg, c)) {
                    SetFocus(GetDlgItem(hDlg, nBad));
                    return TRUE;
                }
            }
            SaveFields(hDlg, c);
            EndDialog(hDlg, 1);
        } else if (nId == IDCANCEL) {
            CopyMemory(c->pDev, c->pSaved, sizeof(OEMDEV));
            EndDialog(hDlg, 2);
        } else if (nId >= BASE_YESNO && nId < BASE_DATE) {
            int nFirst = BASE_YESNO + ((nId - BASE_YESNO) & ~1);
            CheckRadioButton(hDlg, nFirst, nFirst + 1, nId);
        } else if (nCode == EN_CHANGE || nCode == CBN_SELCHANGE) {
            EnableOk(hDlg, c);
        }
        return TRUE;
    }
    default:
        return FALSE;
    }
}

/***********************************************************************
 *  RunMiddleServerAuthDlg
 */
int RunMiddleServerAuthDlg(HWND hOwner, OEMDEV* pDev, DEVOPTION* pDevOption, HANDLE hPrinter)
{
    (void)pDevOption;
    if (!pDev)
        return 2;
    MSDLGCTX c = {};
    MIDDLESERVERSETTING* pSet = (MIDDLESERVERSETTING*)HeapAlloc(GetProcessHeap(), 0, sizeof(MIDDLESERVERSETTING));
    if (!pSet)
        return 2;
    int nResult = 2;
    if (!LoadControlInfo(hPrinter, &c.dwRevision, pSet)) {
        ShowMessageStrBox(hOwner, 7, 423, 0, MB_ICONEXCLAMATION, 0, 0);
    } else if (pSet->wCount >= 1 && pSet->wCount <= MSFIELD_USED) {
        c.hPrinter = hPrinter;
        c.pDev = pDev;
        c.pSet = pSet;
        c.nNodes = pSet->wCount;
        for (int i = 0; i < c.nNodes; i++)
            c.Nodes[i] = {pSet->Defs[i].nFieldType, 0, &pSet->Defs[i]};
        c.pSaved = (OEMDEV*)HeapAlloc(GetProcessHeap(), 0, sizeof(OEMDEV));
        c.bUseStored = hOwner != NULL;
        DLGTEMPLATE* pTmpl = c.pSaved ? BuildTemplate(&c) : NULL;
        if (pTmpl) {
            CopyMemory(c.pSaved, pDev, sizeof(OEMDEV));
            ULONG_PTR cookie = ActivateLibraryContext();
            INT_PTR r = DialogBoxIndirectParamW(GetDllInstance(), pTmpl, hOwner, MiddleServerAuthDlgProc, (LPARAM)&c);
            DeactivateLibraryContext(cookie);
            nResult = r == 1 ? 1 : 2;
            HeapFree(GetProcessHeap(), 0, pTmpl);
        }
        if (c.pSaved) {
            SecureZeroMemory(c.pSaved, sizeof(OEMDEV));
            HeapFree(GetProcessHeap(), 0, c.pSaved);
        }
    }
    SecureZeroMemory(pSet, sizeof(MIDDLESERVERSETTING));
    HeapFree(GetProcessHeap(), 0, pSet);
    return nResult;
}

/***********************************************************************
 *  Popup_MiddleServerAuthenticDlg (exported)
 */
extern "C" INT_PTR WINAPI Popup_MiddleServerAuthenticDlg(POPUPAUTHPARAM* pParam)
{
    if (!pParam || !pParam->pOEMDev)
        return 2;
    return RunMiddleServerAuthDlg(NULL, pParam->pOEMDev, pParam->pDevOption, pParam->phPrinter ? *pParam->phPrinter : NULL);
}
