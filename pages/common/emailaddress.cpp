// The e-mail address a job's notification goes to: its check, and the
// address edit and notification check box the Other page and the e-mail
// dialog share.
#include "pages/common/pagedeps.h"

#include "core/core.h"
#include "resources/templates/ctlids.h"

/***********************************************************************
 *  IsValidEmailAddress
 *
 * An empty address is valid; any other has exactly one at sign, neither
 * its first nor its last character. A double-byte character of the ANSI
 * code page counts as one character.
 */
BOOL IsValidEmailAddress(const char* pszAddress)
{
    if (!pszAddress || !pszAddress[0])
        return TRUE;
    int nChars = 0, nAt = 0, nAtPos = -1;
    for (const char* p = pszAddress; *p; p++, nChars++) {
        if (*p == '@') {
            nAt++;
            nAtPos = nChars;
        } else if (IsDBCSLeadByteEx(CP_ACP, (BYTE)*p) && p[1]) {
            p++;
        }
    }
    return nAt == 1 && nAtPos > 0 && nAtPos < nChars - 1;
}

/***********************************************************************
 *  SetEmailAddressText
 *
 * The devmode's address into the address edit 1880.
 */
void SetEmailAddressText(HWND hDlg, const PAGECTX* pCtx)
{
    const OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pDev)
        return;
    char szAddress[EMAIL_ADDRESS_BYTES + 1];
    lstrcpynA(szAddress, pDev->szEmailAddress, EMAIL_ADDRESS_BYTES + 1);
    WCHAR szText[EMAIL_ADDRESS_BYTES + 1] = {0};
    MultiByteToWideChar(CP_ACP, 0, szAddress, -1, szText, ARRAYSIZE(szText) - 1);
    SetDlgItemTextW(hDlg, IDC_EMAILADDRESS, szText);
}

/***********************************************************************
 *  StoreEmailNotifyCheck
 */
int StoreEmailNotifyCheck(HWND hDlg, const PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (pDev)
        pDev->bEmailNotify = ButtonGetCheck(hDlg, IDC_EMAILNOTIFY) == BST_CHECKED ? 1 : 0;
    return 1;
}

// The address edit's text in the ANSI code page, whole (at most cbOut - 1
// bytes).
static void GetAddressAnsi(HWND hDlg, char* pszOut, int cbOut)
{
    WCHAR szText[4 * EMAIL_ADDRESS_BYTES] = {0};
    GetDlgItemTextW(hDlg, IDC_EMAILADDRESS, szText, ARRAYSIZE(szText));
    pszOut[0] = 0;
    WideCharToMultiByte(CP_ACP, 0, szText, -1, pszOut, cbOut - 1, NULL, NULL);
    pszOut[cbOut - 1] = 0;
}

/***********************************************************************
 *  ReadEmailAddressText
 */
void ReadEmailAddressText(HWND hDlg, char* pszOut)
{
    char szAnsi[8 * EMAIL_ADDRESS_BYTES];
    GetAddressAnsi(hDlg, szAnsi, sizeof(szAnsi));
    CutAnsiTextToBytes(szAnsi, EMAIL_ADDRESS_BYTES, CP_ACP);
    lstrcpynA(pszOut, szAnsi, EMAIL_ADDRESS_BYTES + 1);
}

/***********************************************************************
 *  CutEmailAddressEdit
 *
 * A typed or pasted address that takes more bytes than the devmode holds
 * is cut on a character boundary, and the selection is put back.
 */
BOOL CutEmailAddressEdit(HWND hDlg)
{
    char szAnsi[8 * EMAIL_ADDRESS_BYTES];
    GetAddressAnsi(hDlg, szAnsi, sizeof(szAnsi));
    if (lstrlenA(szAnsi) <= EMAIL_ADDRESS_BYTES)
        return FALSE;
    DWORD dwStart = 0, dwEnd = 0;
    SendDlgItemMessageW(hDlg, IDC_EMAILADDRESS, EM_GETSEL, (WPARAM)&dwStart, (LPARAM)&dwEnd);
    CutAnsiTextToBytes(szAnsi, EMAIL_ADDRESS_BYTES, CP_ACP);
    WCHAR szCut[EMAIL_ADDRESS_BYTES + 1] = {0};
    MultiByteToWideChar(CP_ACP, 0, szAnsi, -1, szCut, ARRAYSIZE(szCut) - 1);
    SetDlgItemTextW(hDlg, IDC_EMAILADDRESS, szCut);
    SendDlgItemMessageW(hDlg, IDC_EMAILADDRESS, EM_SETSEL, dwStart, dwEnd);
    return TRUE;
}
