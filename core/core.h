// The library's core in one header: start-up state, the model description,
// the device-data binding and the version texts, with every core header that
// pages and exports read.
#pragma once
#include <windows.h>
#include "core/qnv.h"
#include "core/ddproc.h"
#include "core/capsblock.h"
#include "core/modeldesc.h"
#include "core/devmode.h"
#include "core/inplacelists.h"
#include "core/disptables.h"
#include "core/opttables.h"
#include "core/cst.h"
#include "core/uiitem.h"
#include "core/paperids.h"
#include "core/devcaps.h"

// Start-up and unload.
void LibraryAttach(HINSTANCE hInst);
void LibraryDetach(void);
void FreeModelData(void);
void ClearModelIndexGlobals(void);
constexpr int MODEL_INDEX_COUNT = 13;
extern DWORD g_ModelIndexGlobals[MODEL_INDEX_COUNT];

// Model description.
extern CAPSBLOCK* g_CapsBlock;
void LoadModelDescFile(HINSTANCE hDllInst);

// Device-data library.
extern DDPROCFUNCS g_DDProcFuncs;
extern HINSTANCE g_DDProcInst;
void BindDDProcFuncs(HINSTANCE hDllInst);
void UnbindDDProcFuncs(void);
HINSTANCE GetDDProcInst(void);

// Version texts, 31 characters and the terminator.
constexpr int VERSION_LEN = 32;
extern WCHAR g_BasicVersion[VERSION_LEN];
extern WCHAR g_UISetupVersion[VERSION_LEN];
extern WCHAR g_LocalizeVersion[VERSION_LEN];
extern WCHAR g_DriverVersion[VERSION_LEN];
extern WCHAR g_CmdVersion[VERSION_LEN];
extern WCHAR g_CstVersion[VERSION_LEN];
void LoadVersionRecords(QNVCTX* ctx);
void LoadDriverVersion(HINSTANCE hDllInst);
void LoadCmdVersion(HINSTANCE hDllInst);
void SetCstVersion(const CSTHEADER* pHeader);
