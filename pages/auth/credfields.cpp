// Password edits of the authentication dialogs: the stored cipher text
// shown deciphered, the typed text stored enciphered.
#include "pages/auth/auth.h"

#include "core/ciphers/encinfo.h"

// The deciphered password exists only while it is put into its edit.
void ShowStoredPassword(HWND hDlg, int nEditId, HANDLE hPrinter, const BYTE* pStored, SHORT nStored,
                        DWORD cbField)
{
    BYTE byPlain[96] = {0};
    DWORD cb = cbField < sizeof(byPlain) - 1 ? cbField : sizeof(byPlain) - 1;
    CopyMemory(byPlain, pStored, cb);
    DWORD cbCipher = nStored > 0 && (DWORD)nStored <= cb ? (DWORD)nStored : 0;
    DWORD n = cbCipher ? DecryptUIPassword(hPrinter, byPlain, cbCipher, cb) : 0;
    if (n >= cb)
        n = cb - 1;
    byPlain[n] = 0;
    SetDlgItemTextA(hDlg, nEditId, (const char*)byPlain);
    SecureZeroMemory(byPlain, sizeof(byPlain));
}

// The typed password, enciphered in place into its field; no plain copy
// outlives the call.
void StoreTypedPassword(HWND hDlg, int nEditId, HANDLE hPrinter, BYTE* pField, SHORT* pnLen, DWORD cbField,
                        int nMaxChars)
{
    BYTE byBuffer[96] = {0};
    DWORD cb = cbField < sizeof(byBuffer) ? cbField : sizeof(byBuffer);
    GetDlgItemTextA(hDlg, nEditId, (char*)byBuffer, nMaxChars + 1 < (int)cb ? nMaxChars + 1 : (int)cb);
    DWORD n = EncryptUIPassword(hPrinter, byBuffer, cb);
    if (n > cbField)
        n = 0;
    // The old cipher text goes first: a cleared edit leaves nothing behind.
    ZeroMemory(pField, cbField);
    if (n)
        CopyMemory(pField, byBuffer, n);
    *pnLen = (SHORT)n;
    SecureZeroMemory(byBuffer, sizeof(byBuffer));
}
