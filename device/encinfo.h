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
