// Texts of the result codes of the settings export and import functions,
// read from the description file at load.
#pragma once
#include <windows.h>

struct QNVCTX;

// A row: its key ("ERMSG_00" to "ERMSG_14", "ERMSG_XX") and its text, a
// 290-byte block, or NULL while none is loaded.
struct ZAZODOVERRMSG {
    const char* pszKey;
    char* pszText;
};
constexpr int ZAZODOV_ERRMSG_CODES = 15;
constexpr int ZAZODOV_ERRMSG_TEXTLEN = 290;
extern ZAZODOVERRMSG g_ZazodovErrMsgTable[ZAZODOV_ERRMSG_CODES + 2];

void LoadZazodovErrMsgTable(QNVCTX* ctx);
void FreeZazodovErrMsgTable(void);
extern "C" const char* WINAPI ZAZODOV_GetErrorMsg(DWORD dwCode);
