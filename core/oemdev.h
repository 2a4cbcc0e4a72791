// The library's core: start-up state, model description, device-data binding,
// constraint tables and version texts.
#pragma once
#include <windows.h>
#include "core/qnv.h"
#include "core/ddproc.h"
#include "core/capsblock.h"
#include "core/modeldesc.h"
#include "core/devmode.h"

// Start-up and unload.
void LibraryAttach(HINSTANCE hInst);
void LibraryDetach(void);
void FreeModelData(void);
void ClearModelIndexGlobals(void);
constexpr int MODEL_INDEX_COUNT = 13;
extern DWORD g_ModelIndexGlobals[MODEL_INDEX_COUNT];

// Model description.
extern CAPSBLOCK* g_CapsBlock;
// Leaves g_CapsBlock as it was when the file cannot be found or opened; the other tables are
// filled only once the capability block exists.
void LoadModelDescFile(HINSTANCE hDllInst);

// Device-data library.
extern DDPROCFUNCS g_DDProcFuncs;
extern HINSTANCE g_DDProcInst;
void BindDDProcFuncs(HINSTANCE hDllInst);
void UnbindDDProcFuncs(void);
HINSTANCE GetDDProcInst(void);

// Constraint tables.
constexpr DWORD CSTHEADER_SIZE = 240;
constexpr DWORD CSTREC_SIZE = 292;
#pragma pack(push, 1)
// Twelve DWORDs, in four groups of count, offset and reserved, take 48 bytes; 64 of key and 128 of
// text make 240.
struct CSTHEADER {
    DWORD dwRecCount;
    DWORD dwRecOffset;
    DWORD dwReserved1;
    DWORD dwCondCount;
    DWORD dwCondOffset;
    DWORD dwReserved2;
    DWORD dwTokenCount;
    DWORD dwTokenOffset;
    DWORD dwReserved3;
    DWORD dwActionCount;
    DWORD dwActionOffset;
    DWORD dwReserved4;
    char  szVerKey[64];
    char  szVerText[128];
};
#pragma pack(pop)
// The size and the two text offsets fix the layout: a field added before szVerKey stops the build
// here instead of silently shifting the texts.
static_assert(sizeof(CSTHEADER) == CSTHEADER_SIZE, "CSTHEADER");
static_assert(offsetof(CSTHEADER, szVerKey) == 48, "CSTHEADER.szVerKey");
static_assert(offsetof(CSTHEADER, szVerText) == 112, "CSTHEADER.szVerText");
extern CSTHEADER g_CstHeader;
void LoadCstFile(HINSTANCE hDllInst, CSTHEADER* pHeader);
void FreeCstTables(void);
void BuildCstCtlMap(void* pRecords, DWORD dwCount, void* pItems, CAPSBLOCK* pCaps);
void FreeCstCtlMap(void);
void* GetCstRecords(void);

// UI item table.
#include "core/uiitem.h"

// Version texts, 31 characters and the terminator.
constexpr int VERSION_LEN = 32;
// The record readers pass VERSION_LEN as the limit for these buffers, so the arrays must keep that
// length.
extern WCHAR g_BasicVersion[VERSION_LEN];
extern WCHAR g_UISetupVersion[VERSION_LEN];
extern WCHAR g_LocalizeVersion[VERSION_LEN];
extern WCHAR g_DriverVersion[VERSION_LEN];
extern WCHAR g_CmdVersion[VERSION_LEN];
extern WCHAR g_CstVersion[VERSION_LEN];
// Works on the context its caller holds open; LoadDriverVersion and LoadCmdVersion open and close
// a file of their own and keep the current text when that fails.
void LoadVersionRecords(QNVCTX* ctx);
void LoadDriverVersion(HINSTANCE hDllInst);
void LoadCmdVersion(HINSTANCE hDllInst);
void SetCstVersion(const CSTHEADER* pHeader);
#include "core/paperids.h"
