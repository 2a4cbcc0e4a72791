// Stand-in for the driver's main user-interface module: the configuration
// module of the demo printer. It loads WUDX4QEU.DLL from its own folder.
#include <windows.h>
#include <winddiui.h>
#include <cstdio>
#include <cstring>

#include "core/model/ddproc.h"
#include "exports/diag.h"
#include "sim/host/host.h"
#include "sim/host/sheets.h"
#include "sim/host/devmodes.h"

// Prints reports about the library WUDX4QEU.DLL to standard output and answers the spooler's
// configuration-module calls. DllMain must first record the module instance, because the library
// is looked up in that module's folder. The report exports and DrvDeviceCapabilities then load the
// library for one call, find its functions by name and release it before returning. Property-sheet
// calls go to the devmode request code or the sheet code instead. Text reaches the output through
// Out, with wide strings converted to UTF-8 on the way.
static const char* const s_DDNames[] = {
#define DD_NAME(name) #name,
    DDPROC_FUNCTIONS(DD_NAME)
#undef DD_NAME
};

// Formats into a fixed buffer and writes the result in one call. Text longer than 1,023 bytes is
// cut there.
static void Out(const char* fmt, ...)
{
    char buf[1024];
    va_list ap;
    va_start(ap, fmt);
    int n = vsnprintf(buf, sizeof(buf), fmt, ap);
    va_end(ap);
    if (n < 0)
        return;
    DWORD done;
    // The length is measured again because n counts the uncut text: for a 1,500-byte result n is
    // 1500 while buf holds 1,023 bytes and the null.
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), buf, (DWORD)lstrlenA(buf), &done, NULL);
}

static void OutW(const char* label, const WCHAR* text)
{
    char utf8[256];
    // The length -1 makes the conversion include the terminating null, which the %s in Out relies
    // on.
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, sizeof(utf8), NULL, NULL);
    Out("%s%s\n", label, utf8);
}

// Fails only when the library does not load or gives no start-up report. The model text, message
// box and devmode sections are optional, and a missing one does not change the result.
extern "C" BOOL WINAPI HostPrintStartupSummary(void)
{
    HMODULE hLib = LoadLibraryBesideHost();
    if (!hLib) {
        Out("WUDX4QEU.DLL could not be loaded (error %lu)\n", GetLastError());
        return FALSE;
    }
    WUDXSTARTUPINFO info = {};
    info.cbSize = sizeof(info);
    PFN_GetStartupInfo getInfo = (PFN_GetStartupInfo)(void*)GetProcAddress(hLib, "Diag_GetStartupInfo");
    if (!getInfo || !getInfo(&info)) {
        Out("start-up report unavailable\n");
        FreeLibrary(hLib);
        return FALSE;
    }
    Out("Start-up of WUDX4QEU.DLL\n");
    typedef int (WINAPI *PFN_SetDispStringSingle)(HMODULE, const char*, const char*, WCHAR*, DWORD);
    PFN_SetDispStringSingle getText =
        (PFN_SetDispStringSingle)(void*)GetProcAddress(hLib, "SetDispStringSingle");
    // This text stays in place when the library does not export SetDispStringSingle.
    WCHAR szModel[291] = L"(unknown)";
    if (getText)
        getText(hLib, "Dlg_VersionInfo", "Copyright1", szModel, 0);
    OutW("  model:                           ", szModel);
    Out("  image library WUDX4QER.DLL:      %s\n", info.bImageLibrary ? "loaded" : "missing");
    Out("  template library WUDX4QES.DLL:   %s\n", info.bTemplateLibrary ? "loaded" : "missing");
    Out("  device-data library WUDX4QED.DLL: %s\n", info.bDeviceDataLibrary ? "loaded" : "missing");
    Out("  capability block:                %s\n", info.bCapsBlock ? "present" : "absent");
    Out("  constraint records:              %lu\n", info.dwConstraintCount);
    Out("  feature switches on:             %lu\n", info.dwSwitchesOn);
    Out("  message blocks:                  %s\n", info.bMessageBlocks ? "allocated" : "missing");
    int bound = 0;
    // Adds up the low DDPROC_COUNT bits of the mask, so with at least four functions a mask of
    // 0x0B gives 1 + 1 + 0 + 1 = 3.
    for (int i = 0; i < DDPROC_COUNT; i++)
        bound += (info.dwBoundMask >> i) & 1;
    Out("  device-data functions bound:     %d of %d\n", bound, DDPROC_COUNT);
    // Bit i of the mask and entry i of s_DDNames must mean the same function. The names come from
    // the DDPROC_FUNCTIONS list, so its order has to agree with the library's bit order.
    for (int i = 0; i < DDPROC_COUNT; i++)
        Out("    %-32s %s\n", s_DDNames[i], (info.dwBoundMask >> i) & 1 ? "bound" : "-");
    Out("Version texts\n");
    OutW("  basic:     ", info.szBasicVersion);
    OutW("  UI setup:  ", info.szUISetupVersion);
    OutW("  localize:  ", info.szLocalizeVersion);
    OutW("  driver:    ", info.szDriverVersion);
    OutW("  command:   ", info.szCmdVersion);
    OutW("  constraint:", info.szCstVersion);
    PFN_RenderMessageBox render = (PFN_RenderMessageBox)(void*)GetProcAddress(hLib, "Diag_RenderMessageBox");
    WUDXMSGBOXINFO box = {};
    box.cbSize = sizeof(box);
    if (render && render(1, 2, 11, MB_OK | MB_ICONEXCLAMATION, 1, 9999, &box)) {
        Out("Message box for a copy count out of range\n");
        OutW("  caption: ", box.szCaption);
        OutW("  text:    ", box.szText);
    }
    PFN_DumpDefaultDevmode dump = (PFN_DumpDefaultDevmode)(void*)GetProcAddress(hLib, "Diag_DumpDefaultDevmode");
    // The first call, without a buffer, asks for the size; the second fills the block and must
    // return the same count, or the section is left out.
    DWORD cb = dump ? dump(NULL, 0) : 0;
    char* pText = cb ? (char*)HeapAlloc(GetProcessHeap(), 0, cb) : NULL;
    if (pText && dump(pText, cb) == cb) {
        Out("Default private devmode\n");
        // Cuts the text in place by turning each newline into a null. A last line without a
        // newline moves pLine to the terminator, which ends the loop, while an empty line in the
        // middle is still printed.
        for (char* pLine = pText; *pLine;) {
            char* pEnd = strchr(pLine, '\n');
            if (pEnd)
                *pEnd = 0;
            Out("  %s\n", pLine);
            pLine = pEnd ? pEnd + 1 : pLine + lstrlenA(pLine);
        }
    }
    if (pText)
        HeapFree(GetProcessHeap(), 0, pText);
    // The function pointers fetched above point into the library, so it is released only after
    // their last use.
    FreeLibrary(hLib);
    Out("WUDX4QEU.DLL unloaded\n");
    return TRUE;
}

// The dump lines of a private devmode, in a heap block the caller frees.
static char* DumpPrivate(HMODULE hLib, const void* poem)
{
    PFN_DumpOEMDev dump = (PFN_DumpOEMDev)(void*)GetProcAddress(hLib, "Diag_DumpOEMDev");
    DWORD cb = dump ? dump(poem, NULL, 0) : 0;
    char* pText = cb ? (char*)HeapAlloc(GetProcessHeap(), 0, cb) : NULL;
    // A count that differs from the announced size discards the block, so callers get either a
    // complete dump or NULL.
    if (pText && dump(poem, pText, cb) != cb) {
        HeapFree(GetProcessHeap(), 0, pText);
        return NULL;
    }
    return pText;
}

// Returns the current line and moves the caller's pointer past it, overwriting the newline. "a\nb"
// gives "a", then "b", then NULL; a null text gives NULL at once. The caller must keep the
// original pointer to free the block.
static char* NextLine(char** ppText)
{
    char* pLine = *ppText;
    if (!pLine || !*pLine)
        return NULL;
    char* pEnd = strchr(pLine, '\n');
    if (pEnd)
        *pEnd = 0;
    *ppText = pEnd ? pEnd + 1 : pLine + lstrlenA(pLine);
    return pLine;
}

// Prints the public fields of a whole devmode and the lines of its private
// part that differ from another's (both of this driver's layout).
extern "C" BOOL WINAPI HostPrintDevmodeChanges(const DEVMODEW* pBefore, const DEVMODEW* pAfter)
{
    // The size passed is the expected one, not a measured one, so each non-null pointer must have
    // sizeof(WHOLEDEVMODE) readable bytes behind it. A null pointer gives FALSE.
    if (!IsWholeDevmode(pBefore, sizeof(WHOLEDEVMODE)) || !IsWholeDevmode(pAfter, sizeof(WHOLEDEVMODE)))
        return FALSE;
    HMODULE hLib = LoadLibraryBesideHost();
    if (!hLib)
        return FALSE;
    const DEVMODEW* d = pAfter;
    OutW("  dmDeviceName     = ", d->dmDeviceName);
    Out("  dmSize           = %u\n  dmDriverExtra    = %u\n  dmFields         = 0x%08lX\n", d->dmSize,
        d->dmDriverExtra, d->dmFields);
    Out("  dmOrientation    = %d\n  dmPaperSize      = %d\n  dmPaperLength    = %d\n  dmPaperWidth     = %d\n",
        d->dmOrientation, d->dmPaperSize, d->dmPaperLength, d->dmPaperWidth);
    Out("  dmScale          = %d\n  dmCopies         = %d\n  dmDefaultSource  = %d\n  dmPrintQuality   = %d\n",
        d->dmScale, d->dmCopies, d->dmDefaultSource, d->dmPrintQuality);
    Out("  dmColor          = %d\n  dmDuplex         = %d\n  dmYResolution    = %d\n  dmTTOption       = %d\n",
        d->dmColor, d->dmDuplex, d->dmYResolution, d->dmTTOption);
    OutW("  dmFormName       = ", d->dmFormName);
    Out("  dmICMMethod      = %lu\n  dmICMIntent      = %lu\n  dmMediaType      = %lu\n", d->dmICMMethod,
        d->dmICMIntent, d->dmMediaType);
    char* pOld = DumpPrivate(hLib, &((const WHOLEDEVMODE*)pBefore)->oem);
    char* pNew = DumpPrivate(hLib, &((const WHOLEDEVMODE*)pAfter)->oem);
    // Both dumps are needed for a comparison. If either is missing the result is FALSE, although
    // the public fields have already been printed.
    BOOL bOk = pOld && pNew;
    if (bOk) {
        Out("Private fields the merge changed\n");
        char* pA = pOld;
        char* pB = pNew;
        int nChanged = 0;
        // Lines are paired by position, not by field name, so both dumps must list the same fields
        // in the same order. The loop ends with the shorter one.
        for (char *a = NextLine(&pA), *b = NextLine(&pB); a && b; a = NextLine(&pA), b = NextLine(&pB)) {
            if (strcmp(a, b) != 0) {
                // The + 2 skips the equals sign and the space after it: old "x = 1" against new "x
                // = 3" prints "x = 3   (was 1)". An old line without an equals sign is shown
                // whole.
                Out("  %s   (was %s)\n", b, strchr(a, '=') ? strchr(a, '=') + 2 : a);
                nChanged++;
            }
        }
        if (!nChanged)
            Out("  (none)\n");
    }
    if (pOld)
        HeapFree(GetProcessHeap(), 0, pOld);
    if (pNew)
        HeapFree(GetProcessHeap(), 0, pNew);
    FreeLibrary(hLib);
    return bOk;
}

// Configuration-module entry points the spooler calls.

// Document properties: without a property sheet the spooler asks only for a
// devmode (lParam is the DOCUMENTPROPERTYHEADER); the sheet path declines
// until the pages exist.
extern "C" LONG WINAPI DrvDocumentPropertySheets(PPROPSHEETUI_INFO pPSUIInfo, LPARAM lParam)
{
    // A null pPSUIInfo marks the call without a sheet, and only then is lParam taken here as a
    // DOCUMENTPROPERTYHEADER.
    if (!pPSUIInfo)
        return DocumentDevmodeRequest((DOCUMENTPROPERTYHEADER*)lParam);
    return DocumentPropertySheetsUI(pPSUIInfo, lParam);
}

extern "C" LONG WINAPI DrvDevicePropertySheets(PPROPSHEETUI_INFO pPSUIInfo, LPARAM lParam)
{
    return DevicePropertySheetsUI(pPSUIInfo, lParam);
}

// Device capabilities through the library, for the printer's own devmode
// when the caller gives one with a private part, else for the default job.
extern "C" DWORD WINAPI DrvDeviceCapabilities(HANDLE hPrinter, PWSTR pDeviceName, WORD iDevCap,
                                             PVOID pOutput, PDEVMODEW pDevMode)
{
    const DWORD cbOEMDev = 7936;
    HMODULE hLib = LoadLibraryBesideHost();
    if (!hLib)
        return GDI_ERROR;
    PFN_Prc_DeviceCapabilities pfnCaps =
        (PFN_Prc_DeviceCapabilities)(void*)GetProcAddress(hLib, "Prc_DeviceCapabilities");
    PFN_GetDefaultOEMDev pfnDefault = (PFN_GetDefaultOEMDev)(void*)GetProcAddress(hLib, "Diag_GetDefaultOEMDev");
    BYTE* pOEMDev = (BYTE*)HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, cbOEMDev);
    DWORD dwAnswer = GDI_ERROR;
    // The block is filled with the default job first, so those values remain when the caller's
    // private part is absent or does not pass the test below.
    if (pfnCaps && pfnDefault && pOEMDev && pfnDefault(pOEMDev, cbOEMDev)) {
        // The library gets a full-size local copy of the public fields. A shorter caller's devmode
        // leaves the rest zero, and a longer one is cut at sizeof(dm); dmSize is then set to match
        // the copy.
        DEVMODEW dm = {};
        if (pDevMode)
            memcpy(&dm, pDevMode, pDevMode->dmSize < sizeof(dm) ? pDevMode->dmSize : sizeof(dm));
        dm.dmSize = sizeof(dm);
        if (!pDevMode) {
            dm.dmSpecVersion = DM_SPECVERSION;
            dm.dmDriverExtra = (WORD)cbOEMDev;
        }
        if (pDeviceName)
            lstrcpynW(dm.dmDeviceName, pDeviceName, CCHDEVICENAME);
        // The private part follows the public fields: a 7,936-byte block
        // that opens with its size and the signature "SPLX".
        const BYTE* pExtra = pDevMode ? (const BYTE*)pDevMode + pDevMode->dmSize : NULL;
        // The order matters: dmDriverExtra must promise the whole block before its size and
        // signature are read. The block is found by the caller's own dmSize, which may differ from
        // sizeof(DEVMODEW).
        if (pExtra && pDevMode->dmDriverExtra >= cbOEMDev && *(const DWORD*)pExtra == cbOEMDev &&
            !memcmp(pExtra + 4, "SPLX", 4))
            memcpy(pOEMDev, pExtra, cbOEMDev);
        // The host keeps the spooler's handle in its copy of the private
        // devmode and hands the printer's device area along.
        // Without one from the spooler, the printer is opened by the whole
        // name the spooler gives, never by the devmode's cut copy of it.
        HANDLE hOpened = NULL;
        if (!hPrinter && pDeviceName && OpenPrinterW(pDeviceName, &hOpened, NULL))
            hPrinter = hOpened;
        // This replaces whatever handle value came with the copied block, even with NULL when no
        // printer is open. Offset 52 is not a multiple of 8, so memcpy avoids an unaligned store
        // of a 64-bit handle.
        memcpy(pOEMDev + 52, &hPrinter, sizeof(hPrinter));
        HOSTLIB lib;
        DEVAREA area;
        // LoadHostLib takes a second reference to the library. FreeHostLib drops only that one, so
        // pfnCaps stays callable through hLib.
        BOOL bArea = hPrinter && LoadHostLib(&lib);
        if (bArea) {
            FetchPrinterDevArea(&lib, hPrinter, &area);
            FreeHostLib(&lib);
        }
        // The call must come before ClosePrinter, since the private copy carries the handle. Only
        // a handle opened here is closed; the spooler's stays open.
        dwAnswer = pfnCaps(&dm, pOEMDev, bArea ? &area : NULL, 0, iDevCap, pOutput);
        if (hOpened)
            ClosePrinter(hOpened);
    }
    if (pOEMDev)
        HeapFree(GetProcessHeap(), 0, pOEMDev);
    FreeLibrary(hLib);
    return dwAnswer;
}

extern "C" BOOL WINAPI DllMain(HINSTANCE hInst, DWORD dwReason, LPVOID)
{
    // Without the stored instance, GetModuleFileNameW would get NULL and name the process's
    // executable, so the library would be sought in the wrong folder.
    if (dwReason == DLL_PROCESS_ATTACH)
        SetHostInstance(hInst);
    return TRUE;
}

// A text of the library, its lines indented, as UTF-8.
static void OutLines(const char* indent, const WCHAR* text)
{
    char utf8[4096];
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, sizeof(utf8), NULL, NULL);
    utf8[sizeof(utf8) - 1] = 0;
    // A carriage return with a line feed counts as one break, either alone also as one: "a\r\n\nb"
    // prints "a", an empty line and "b". A break at the very end gives one more empty line.
    for (char* line = utf8; line;) {
        char* next = strpbrk(line, "\r\n");
        if (next) {
            // The character is saved because the null written next would hide which kind of break
            // it was.
            char c = *next;
            *next = 0;
            if (c == '\r' && next[1] == '\n')
                next++;
            next++;
        }
        Out("%s%s\n", indent, line);
        line = next;
    }
}

extern "C" BOOL WINAPI HostPrintConstraintDemo(void)
{
    HMODULE hLib = LoadLibraryBesideHost();
    PFN_RunConstraintDemo run =
        hLib ? (PFN_RunConstraintDemo)(void*)GetProcAddress(hLib, "Diag_RunConstraintDemo") : NULL;
    WUDXCSTDEMO demo = {};
    demo.cbSize = sizeof(demo);
    // A library that did not load and a missing export both leave run null, so they end in the
    // same "unavailable" message as a failed run.
    BOOL ok = run && run(&demo);
    if (ok) {
        Out("A refused change: two staples, then Transparency as media type (result %lu)\n", demo.dwRefusedResult);
        OutLines("  | ", demo.szRefusedCaption);
        OutLines("  | ", demo.szRefusedText);
        Out("An accepted change: two-sided, then Labels as media type (result %lu), after the question\n",
            demo.dwAcceptedResult);
        OutLines("  | ", demo.szAcceptedCaption);
        OutLines("  | ", demo.szAcceptedText);
        Out("  answered Yes: nDuplex %lu -> %lu (two-sided -> one-sided)\n", demo.dwDuplexBefore, demo.dwDuplexAfter);
    } else {
        Out("constraint demo unavailable\n");
    }
    if (hLib)
        FreeLibrary(hLib);
    return ok;
}
