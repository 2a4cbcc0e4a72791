// Start-up report of the library, for the driver's diagnostics and the tests.
#pragma once
#include <windows.h>

#pragma pack(push, 4)
struct WUDXSTARTUPINFO {
    DWORD cbSize;
    BOOL  bImageLibrary;      // WUDX4QER.DLL loaded
    BOOL  bTemplateLibrary;   // WUDX4QES.DLL loaded
    BOOL  bDeviceDataLibrary; // WUDX4QED.DLL loaded
    DWORD dwBoundMask;        // bit i: device-data function i of the table bound
    BOOL  bCapsBlock;
    DWORD dwConstraintCount;
    BOOL  bMessageBlocks;     // all six allocated
    BOOL  bHintLists;
    WCHAR szBasicVersion[32];
    WCHAR szUISetupVersion[32];
    WCHAR szLocalizeVersion[32];
    WCHAR szDriverVersion[32];
    WCHAR szCmdVersion[32];
    WCHAR szCstVersion[32];
    DWORD dwSwitchesOn;       // feature switches of the capability block that are on
};

// A message box as the library would show it: caption record, text record and
// detail record formatted with two numbers; the box is not shown.
struct WUDXMSGBOXINFO {
    DWORD cbSize;
    WCHAR szCaption[290];
    WCHAR szText[290];
    UINT  uFlags;
};
// The demo's two constraint runs: a refused change with its box, and an
// accepted one with the question asked and the dependent value it changed
// (the private devmode's nDuplex).
struct WUDXCSTDEMO {
    DWORD cbSize;
    DWORD dwRefusedResult;
    WCHAR szRefusedCaption[290];
    WCHAR szRefusedText[1024];
    DWORD dwAcceptedResult;
    WCHAR szAcceptedCaption[290];
    WCHAR szAcceptedText[1024];
    DWORD dwDuplexBefore;
    DWORD dwDuplexAfter;
};
#pragma pack(pop)
typedef BOOL (WINAPI *PFN_RunConstraintDemo)(WUDXCSTDEMO* pDemo);

typedef BOOL (WINAPI *PFN_GetStartupInfo)(WUDXSTARTUPINFO* pInfo);
// The default private devmode as "name = value" lines, each ended by "\n",
// then a NUL. Returns the bytes that takes; writes only when cbBuffer is
// large enough (else the buffer, when given, holds the empty text).
typedef DWORD (WINAPI *PFN_DumpDefaultDevmode)(char* pBuffer, DWORD cbBuffer);
// The same lines for a given private devmode (7,936 bytes); 0 without one.
typedef DWORD (WINAPI *PFN_DumpOEMDev)(const void* poem, char* pBuffer, DWORD cbBuffer);
typedef BOOL (WINAPI *PFN_RenderMessageBox)(int nCaption, int nText, int nDetail, UINT uFlags,
                                            int n1, int n2, WUDXMSGBOXINFO* pInfo);
typedef BOOL (WINAPI *PFN_GetDefaultOEMDev)(void* pBuffer, DWORD cbBuffer);
typedef DWORD (WINAPI *PFN_Prc_DeviceCapabilities)(DEVMODEW* pdm, void* poem, void* pArea, DWORD dwHostValue,
                                                   WORD wCapability, void* pOutput);
// Writes the settings file of a job (poem, or the default private devmode
// when NULL) for a printer to a path; TRUE when it was written.
typedef BOOL (WINAPI *PFN_WriteSettingsText)(HANDLE hPrinter, const void* poem, const WCHAR* pszPath);
