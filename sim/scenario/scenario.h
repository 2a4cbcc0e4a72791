// What the simulated devices answer, read from scenario files, and the
// journal of the calls they received. The stand-ins find both through the
// process environment, since the library loads and unloads them at will:
//   ZQSIM_SCENARIOS  folder of "<device address>.ini" files (and "usb.ini"
//                    for the printer's USB port, "printers.ini" for the
//                    printers' addresses);
//   ZQSIM_JOURNAL    file every call is appended to, one line each.
// A scenario file is INI-like text, UTF-8: "[Section]" lines and "key=value"
// lines; keys compare without regard to ASCII case, values are raw bytes.
#pragma once
#include <windows.h>

constexpr DWORD SIM_SCENARIO_MAX = 65536;

struct SIMSCENARIO {
    char szText[SIM_SCENARIO_MAX + 1];
    DWORD cbText;
};

// FALSE when the address names no scenario file (the device is not there).
BOOL SimScenarioOpen(const char* pszAddress, SIMSCENARIO* pScn);
BOOL SimScenarioOpenFile(const char* pszFileName, SIMSCENARIO* pScn);
// The value's length, or -1 when the key is missing; the output always ends.
int SimScenarioGet(const SIMSCENARIO* pScn, const char* pszSection, const char* pszKey, char* pszOut, int cbOut);
int SimScenarioInt(const SIMSCENARIO* pScn, const char* pszSection, const char* pszKey, int nDefault);
// The n-th "key=value" line of a section; FALSE past the last.
BOOL SimScenarioLine(const SIMSCENARIO* pScn, const char* pszSection, int n, char* pszKey, int cbKey, char* pszValue,
                     int cbValue);
// The n-th comma-separated part of a text (empty past the last).
void SimPart(const char* pszList, int n, char* pszOut, int cbOut);
// Waits as long as the scenario's "[Device] DelayMs" says.
void SimDelay(const SIMSCENARIO* pScn);
// Appends one line to the journal.
void SimJournal(const char* pszFormat, ...);
// A text as "hex:<bytes>" with "utf8" or "ansi" after it: the encoding it is
// valid in (pure ASCII counts as UTF-8), or "null" for no text.
void SimDescribeText(const char* pszText, DWORD cbMax, char* pszOut, int cbOut);
// Copies a text into a fixed field of a device answer: NUL-terminated, or, when
// the scenario's "[Damage] Unterminated" is 1, filling the whole field.
void SimPutText(const SIMSCENARIO* pScn, char* pField, int cbField, const char* pszText);
