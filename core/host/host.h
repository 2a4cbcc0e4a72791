// What the host and the spooler call on devmodes: the devmode services
// (reset, merge, update), the device capabilities, and the correction rules
// a devmode passes before a sheet or a job trusts it.
#pragma once
#include <windows.h>

#include "core/records/devmoderecs.h"
#include "core/records/devoptionrecs.h"
#include "core/sheet/sheetctx.h"
#include "core/host/devcaps.h"

// Devmode services the host calls (exported by ordinal as well as by name).
extern "C" DWORD WINAPI Prc_GetDriverVersion(void);
extern "C" int WINAPI Prc_ResetDocDMode(DEVMODEW* pdm, OEMDEV* poem, DWORD dwHostValue, LPCWSTR pszPrinterName);
extern "C" int WINAPI Prc_ResetDevDMode(DEVAREA* pArea, DWORD dwUnused1, DWORD dwUnused2);
extern "C" void WINAPI Prc_UpdateCmnDModeArea(DEVMODEW* pdm, const OEMDEV* poem, const DEVAREA* pArea,
                                             DWORD dwHostValue, LPCWSTR pszPrinterName);
extern "C" void WINAPI Prc_MergeDMode(DEVMODEW* pdm, OEMDEV* poem, DWORD dwHostValue, const DEVMODEW* pdmIn,
                                     LPCWSTR pszPrinterName, const DEVOPTION* pDevOption);
extern "C" void WINAPI Prc_NormalizeDMode(DWORD dw1, DWORD dw2, DWORD dw3, DWORD dw4);
extern "C" void WINAPI Prc_ResetDevOption(DEVOPTION* pDevOption);

// TRUE when the block opens with the size, signature and version of a
// private devmode.
BOOL IsOEMDevHeaderValid(const OEMDEV* pDev);
// 1 and a copy in pOut when the printer's "EasySetFirstOEMDev" value is one
// whole private devmode, else 0 and pOut untouched.
int ReadEasySetFirstOEMDev(HANDLE hPrinter, OEMDEV* pOut);
// Clears cch characters of pszOut and copies the name into it: mode 0 a
// bounded copy with its terminator, mode 2 the same of the part after the
// last backslash, other modes up to cch characters of the whole name.
// NULL when pszName is NULL.
WCHAR* CopyPrinterName(WCHAR* pszOut, const WCHAR* pszName, DWORD cch, int nMode);

// Correction rules on a private devmode; 1 when the field was written.
int DMCheckBindEdge(OEMDEV* pDev);
int DMCheckPageLayout(OEMDEV* pDev);
int DMCheckStapleMode(OEMDEV* pDev);
int DMCheckPunchNum(OEMDEV* pDev);
int DMCheckBookletOrder(OEMDEV* pDev);
int DMCheckLayoutMode(OEMDEV* pDev);
int DMCheckNupCode(OEMDEV* pDev);
// The same on a sheet's private devmode, and the sheet's poster and booklet
// permission (plug-in sheets only).
int DMCheckPoster(const PAGECTX* pCtx);
int DMCheckBooklet(const PAGECTX* pCtx);
int CtxDMCheckBindEdge(const PAGECTX* pCtx);
int CtxDMCheckPageLayout(const PAGECTX* pCtx);
int CtxDMCheckStapleMode(const PAGECTX* pCtx);
int CtxDMCheckBookletOrder(const PAGECTX* pCtx);
int CtxDMCheckLayoutMode(const PAGECTX* pCtx);
int CtxDMCheckNupCode(const PAGECTX* pCtx);
// Every sheet rule on poem (the sheet's own devmode or another); non-zero
// when any rule changed it.
int ApplyDMChecks(const PAGECTX* pCtx, OEMDEV* poem);
