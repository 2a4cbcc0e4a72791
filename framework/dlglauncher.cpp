// The dialog launcher: MyDialogBox and the template copy with the GUI font.
// Templates are outside input to this code: every offset taken from one is
// checked against the resource's size before it is read or copied.
#include "framework/framework.h"
#include "framework/launcher.h"
#include "core/sheet/templateid.h"

#include <stddef.h>

// A sz-or-ordinal field (menu, class, title, item class and text): one word
// 0, 0xFFFF and an ordinal, or a NUL-terminated string. The offset after it,
// or 0 when it runs past cb.
static DWORD SkipSzOrOrd(const BYTE* p, DWORD cb, DWORD ofs)
{
    if (ofs + 2 > cb)
        return 0;
    if (*(const WORD*)(p + ofs) == 0xFFFF)
        return ofs + 4 <= cb ? ofs + 4 : 0;
    for (; ofs + 2 <= cb; ofs += 2)
        if (*(const WORD*)(p + ofs) == 0)
            return ofs + 2;
    return 0;
}

static DWORD Align4(DWORD ofs) { return (ofs + 3) & ~3u; }

/***********************************************************************
 *  MeasureDlgTemplate
 *
 * Walks a DLGTEMPLATE or DLGTEMPLATEEX and its items within cb bytes.
 */
BOOL MeasureDlgTemplate(const BYTE* p, DWORD cb, DLGTMPLLAYOUT* pOut)
{
    DLGTMPLLAYOUT l = {};
    if (!p || !pOut || cb < sizeof(DLGTEMPLATE))
        return FALSE;
    WORD cItems;
    DWORD ofs;
    l.bExtended = ((const WORD*)p)[1] == 0xFFFF;
    if (l.bExtended) {
        if (cb < 26)
            return FALSE;
        l.dwStyle = *(const DWORD*)(p + 12);
        cItems = *(const WORD*)(p + 16);
        ofs = 26;
    } else {
        l.dwStyle = ((const DLGTEMPLATE*)p)->style;
        cItems = ((const DLGTEMPLATE*)p)->cdit;
        ofs = 18;
    }
    for (int field = 0; field < 3 && ofs; field++)
        ofs = SkipSzOrOrd(p, cb, ofs);
    if (!ofs)
        return FALSE;
    l.bHasFont = l.bExtended ? (l.dwStyle & (DS_SETFONT | DS_FIXEDSYS)) != 0 : (l.dwStyle & DS_SETFONT) != 0;
    if (l.bHasFont) {
        l.cbFont = ofs;
        l.cbFace = ofs + (l.bExtended ? 6 : 2);
        if (l.cbFace > cb)
            return FALSE;
        ofs = SkipSzOrOrd(p, cb, l.cbFace);
        if (!ofs)
            return FALSE;
        l.cbFaceEnd = ofs;
    }
    l.cbItems = Align4(ofs);
    ofs = l.cbItems;
    for (WORD i = 0; i < cItems; i++) {
        ofs = Align4(ofs) + (l.bExtended ? 24 : 18);
        if (ofs > cb)
            return FALSE;
        ofs = SkipSzOrOrd(p, cb, ofs);               // class
        ofs = ofs ? SkipSzOrOrd(p, cb, ofs) : 0;     // text
        if (!ofs || ofs + 2 > cb)
            return FALSE;
        ofs += 2 + *(const WORD*)(p + ofs);          // creation data
        if (ofs > cb)
            return FALSE;
    }
    l.cbEnd = ofs;
    *pOut = l;
    return TRUE;
}

// The resource bytes of a template, NULL when it is missing.
static const BYTE* FindDlgTemplate(HINSTANCE hModule, WORD wTemplateId, DWORD* pcb)
{
    HRSRC hRes = FindResourceW(hModule, MAKEINTRESOURCEW(wTemplateId), RT_DIALOG);
    DWORD cb = hRes ? SizeofResource(hModule, hRes) : 0;
    HGLOBAL hData = cb ? LoadResource(hModule, hRes) : NULL;
    const BYTE* p = hData ? (const BYTE*)LockResource(hData) : NULL;
    *pcb = p ? cb : 0;
    return p;
}

// Point size of the GUI font: its height as a y-distance in twips, / 20.
static WORD GuiFontPointSize(const LOGFONTW* plf)
{
    HDC hdc = CreateDCW(L"DISPLAY", NULL, NULL, NULL);
    if (!hdc)
        return 8;
    SetMapMode(hdc, MM_TWIPS);
    POINT pt[2] = {{0, 0}, {0, plf->lfHeight}};
    DPtoLP(hdc, pt, 2);
    DeleteDC(hdc);
    LONG twips = pt[1].y - pt[0].y;
    if (twips < 0)
        twips = -twips;
    return (WORD)(twips / 20);
}

/***********************************************************************
 *  LoadDlgTemplateGuiFont
 *
 * Bytes needed for the copy (twice the resource's size); 0 when the
 * template is missing or not whole. With a buffer of that size, the copy
 * with DEFAULT_GUI_FONT as the dialog font, the items moved behind the new
 * face name. A copy whose new face name would not fit the buffer keeps its
 * own font.
 */
DWORD LoadDlgTemplateGuiFont(HINSTANCE hModule, WORD wTemplateId, void* pBuffer, DWORD cbBuffer)
{
    DWORD cb;
    const BYTE* p = FindDlgTemplate(hModule, wTemplateId, &cb);
    DLGTMPLLAYOUT l;
    if (!p || !MeasureDlgTemplate(p, cb, &l))
        return 0;
    DWORD cbNeeded = cb * 2;
    if (!pBuffer || cbBuffer < cbNeeded)
        return cbNeeded;
    BYTE* pOut = (BYTE*)pBuffer;
    CopyMemory(pOut, p, cb);
    if (!l.bHasFont)
        return cbNeeded;

    LOGFONTW lf = {};
    if (!GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(lf), &lf))
        return cbNeeded;
    lf.lfFaceName[LF_FACESIZE - 1] = 0;
    DWORD cbFaceNew = (lstrlenW(lf.lfFaceName) + 1) * sizeof(WCHAR);
    DWORD cbItemsNew = Align4(l.cbFace + cbFaceNew);
    DWORD cbItemBytes = cb - l.cbItems;
    if (cbItemsNew + cbItemBytes > cbBuffer)
        return cbNeeded;
    *(WORD*)(pOut + l.cbFont) = GuiFontPointSize(&lf);
    if (l.bExtended) {
        *(WORD*)(pOut + l.cbFont + 2) = (WORD)lf.lfWeight;
        pOut[l.cbFont + 4] = lf.lfItalic;
        pOut[l.cbFont + 5] = lf.lfCharSet;
    }
    // Items first (they may move either way), then the face and its padding.
    MoveMemory(pOut + cbItemsNew, p + l.cbItems, cbItemBytes);
    CopyMemory(pOut + l.cbFace, lf.lfFaceName, cbFaceNew);
    ZeroMemory(pOut + l.cbFace + cbFaceNew, cbItemsNew - (l.cbFace + cbFaceNew));
    return cbNeeded;
}

// Launched dialogs run through this procedure: at the dialog's first
// message it records the template id on the window and keeps the real
// procedure in a window property.
struct LAUNCHREC {
    DLGPROC pfnProc;
    WORD wTemplateId;
};
static const WCHAR kLaunchProp[] = L"ZQ8170.LaunchedDlg";
static LAUNCHREC* s_pPendingLaunch;   // the dialog being created (UI thread only)

static INT_PTR CALLBACK LaunchedDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    LAUNCHREC* pRec = (LAUNCHREC*)GetPropW(hDlg, kLaunchProp);
    if (!pRec && s_pPendingLaunch) {
        pRec = s_pPendingLaunch;
        s_pPendingLaunch = NULL;
        SetPropW(hDlg, kLaunchProp, pRec);
        SetDlgTemplateId(hDlg, pRec->wTemplateId);
    }
    if (!pRec)
        return FALSE;
    INT_PTR r = pRec->pfnProc(hDlg, uMsg, wParam, lParam);
    if (uMsg == WM_NCDESTROY) {
        RemovePropW(hDlg, kLaunchProp);
        RemoveDlgTemplateId(hDlg);
    }
    return r;
}

static INT_PTR ShowIndirect(HINSTANCE hModule, const BYTE* pTemplate, HWND hParent, LAUNCHREC* pRec,
                            LPARAM lParam)
{
    s_pPendingLaunch = pRec;
    ULONG_PTR cookie = ActivateLibraryContext();
    INT_PTR r = DialogBoxIndirectParamW(hModule, (const DLGTEMPLATE*)pTemplate, hParent, LaunchedDlgProc, lParam);
    DeactivateLibraryContext(cookie);
    s_pPendingLaunch = NULL;
    return r;
}

/***********************************************************************
 *  MyDialogBox (exported)
 *
 * Shows a modal dialog from a template of hModule and returns its result.
 * Non-NT platforms get the GUI font; from NT 6 on every template loses
 * its title-bar help button (there is no pop-up help there). Anything that
 * cannot be copied is shown from the resource as it stands.
 */
// The head of an extended template up to its style.
#pragma pack(push, 1)
struct DLGTEMPLATEEXHEAD {
    WORD  dlgVer;
    WORD  signature;
    DWORD helpID;
    DWORD exStyle;
    DWORD style;
};
#pragma pack(pop)
static_assert(sizeof(DLGTEMPLATEEXHEAD) == 16 && offsetof(DLGTEMPLATEEXHEAD, style) == 12, "DLGTEMPLATEEXHEAD");

// Takes the title-bar help button off a template copy of either kind.
static void StripContextHelp(BYTE* pCopy, BOOL bExtended)
{
    if (bExtended) {
        DLGTEMPLATEEXHEAD* h = (DLGTEMPLATEEXHEAD*)pCopy;
        h->style &= ~(DWORD)DS_CONTEXTHELP;
        h->exStyle &= ~(DWORD)WS_EX_CONTEXTHELP;
    } else {
        ((DLGTEMPLATE*)pCopy)->style &= ~(DWORD)DS_CONTEXTHELP;
        ((DLGTEMPLATE*)pCopy)->dwExtendedStyle &= ~(DWORD)WS_EX_CONTEXTHELP;
    }
}

extern "C" INT_PTR WINAPI MyDialogBox(HINSTANCE hModule, HWND hParent, WORD wTemplateId, DLGPROC pfnProc,
                                      LPARAM lParam)
{
    LAUNCHREC rec = {pfnProc, wTemplateId};
    OSVERSIONINFOW vi = {sizeof(vi)};
    BOOL bVersion = GetVersionExW(&vi);
    if (bVersion && vi.dwPlatformId != VER_PLATFORM_WIN32_NT) {
        DWORD cb = LoadDlgTemplateGuiFont(hModule, wTemplateId, NULL, 0);
        BYTE* pCopy = cb ? (BYTE*)LocalAlloc(LPTR, cb) : NULL;
        if (pCopy) {
            LoadDlgTemplateGuiFont(hModule, wTemplateId, pCopy, cb);
            INT_PTR r = ShowIndirect(hModule, pCopy, hParent, &rec, lParam);
            LocalFree(pCopy);
            return r;
        }
    } else if (IsHtmlHelpOS()) {
        DWORD cb;
        const BYTE* p = FindDlgTemplate(hModule, wTemplateId, &cb);
        DLGTMPLLAYOUT l;
        BYTE* pCopy = p && MeasureDlgTemplate(p, cb, &l) ? (BYTE*)LocalAlloc(LPTR, cb * 2) : NULL;
        if (pCopy) {
            CopyMemory(pCopy, p, cb);
            StripContextHelp(pCopy, l.bExtended);
            INT_PTR r = ShowIndirect(hModule, pCopy, hParent, &rec, lParam);
            LocalFree(pCopy);
            return r;
        }
    }
    s_pPendingLaunch = &rec;
    ULONG_PTR cookie = ActivateLibraryContext();
    INT_PTR r = DialogBoxParamW(hModule, MAKEINTRESOURCEW(wTemplateId), hParent, LaunchedDlgProc, lParam);
    DeactivateLibraryContext(cookie);
    s_pPendingLaunch = NULL;
    return r;
}

INT_PTR LaunchLibraryDialog(HWND hParent, WORD wTemplateId, DLGPROC pfnProc, LPARAM lParam)
{
    return MyDialogBox(GetDlgResInst(), hParent, wTemplateId, pfnProc, lParam);
}

/***********************************************************************
 *  FaxCoverSheet_PopupDialog, Popup_FaxSendToDlg (exported)
 *
 * This library has no fax dialogs: nothing is shown.
 */
extern "C" int WINAPI FaxCoverSheet_PopupDialog(void)
{
    return -1;
}

extern "C" int WINAPI Popup_FaxSendToDlg(DWORD dwArg)
{
    (void)dwArg;
    return IDCANCEL;
}
