// Encryption settings of the credentials, read from the description file at
// load: which cipher, and which key row it uses.
#pragma once
#include <windows.h>

struct QNVCTX;

constexpr DWORD UIENC_NONE = 0;
constexpr DWORD UIENC_DES = 1;
constexpr DWORD UIENC_AES = 2;

struct UIENCRYPTINFO {
    DWORD dwMode;     // UIENC_NONE, UIENC_DES or UIENC_AES
    DWORD dwKeyId;    // EncKeyID: key row; 0 selects the per-printer material
    DWORD dwSubId;    // ModelID: second selector of the key row
};
// AES with key id 1 and sub-id 0 until the description file says otherwise.
extern UIENCRYPTINFO g_UIEncryptInfo;

void LoadUIEncryptionInfo(QNVCTX* ctx);

// Credential encryption of the texts the user types, in place on 8-bit NUL
// terminated texts with the cipher and key of the settings above. Results
// are cipher or plain lengths; 0 for no text, a buffer too small (the text
// is left as it was) or a failure. A result shorter than the buffer is
// followed by a NUL.
DWORD EncryptUIPassword(HANDLE hPrinter, BYTE* pText, DWORD cbBuffer);
DWORD DecryptUIPassword(HANDLE hPrinter, BYTE* pText, DWORD cbCipher, DWORD cbBuffer);
// The same for the middle-server fields: AES whatever the mode.
DWORD EncryptUIField(HANDLE hPrinter, BYTE* pText, DWORD cbBuffer);
DWORD DecryptUIField(HANDLE hPrinter, BYTE* pText, DWORD cbCipher, DWORD cbBuffer);

// Per-printer AES key material, made once per printer by SetUIAesKeyInfo
// and kept in its printer data "InitDataBackup".
constexpr DWORD INITDATA_SIZE = 64;
extern "C" void WINAPI SetUIAesKeyInfo(HANDLE hPrinter);
// The 20-character material text of the printer with key id 0, or FALSE.
BOOL GetUIAesKeyMaterial(HANDLE hPrinter, char* pszMaterial /* 21 bytes */);
// Forgets every kept material text (at unload).
void FreeUIAesKeyCache(void);
