// Messages for the answers of a login test: which MessageStr record an
// answer of the device gives, with the texts copied at load.
#pragma once
#include <windows.h>

struct QNVCTX;

constexpr DWORD AUTHMSG_MATCHCODE = 0x01;
constexpr DWORD AUTHMSG_MATCHNAME = 0x02;
struct AUTHMSGREC {
    DWORD dwMatch;        // AUTHMSG_MATCHCODE, AUTHMSG_MATCHNAME, or 0 for any answer
    DWORD dwKey;          // result code
    const char* pszName;  // detail text, or NULL
    DWORD dwMessage;      // MessageStr record
    HGLOBAL hText;        // 580-byte UTF-16 copy, or NULL
};
constexpr int AUTHMSG_ROWS = 22;
extern AUTHMSGREC g_AuthMsgTable[AUTHMSG_ROWS];

BOOL LoadAuthMsgTexts(QNVCTX* ctx);
void FreeAuthMsgTexts(void);
// The text of the row an answer of the device matches, or of the first row
// of a message number; NULL when there is none.
HGLOBAL FindAuthMsgText(DWORD dwCode, const char* pszDetail);
HGLOBAL FindAuthMsgTextById(DWORD dwMessage);
