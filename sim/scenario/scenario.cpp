// Scenario files and the call journal of the simulated devices.
#include "sim/scenario/scenario.h"

#include <stdio.h>
#include <stdarg.h>
#include <stdlib.h>

static BOOL ScenarioDir(char* pszOut, DWORD cbOut)
{
    DWORD n = GetEnvironmentVariableA("ZQSIM_SCENARIOS", pszOut, cbOut);
    if (n == 0 || n >= cbOut - 2)
        return FALSE;
    if (pszOut[n - 1] != '\\' && pszOut[n - 1] != '/') {
        pszOut[n] = '\\';
        pszOut[n + 1] = 0;
    }
    return TRUE;
}

BOOL SimScenarioOpenFile(const char* pszFileName, SIMSCENARIO* pScn)
{
    pScn->cbText = 0;
    pScn->szText[0] = 0;
    char szPath[MAX_PATH];
    if (!ScenarioDir(szPath, MAX_PATH - 80) || lstrlenA(pszFileName) > 70)
        return FALSE;
    lstrcatA(szPath, pszFileName);
    HANDLE h = CreateFileA(szPath, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, OPEN_EXISTING, 0, NULL);
    if (h == INVALID_HANDLE_VALUE)
        return FALSE;
    DWORD got = 0;
    BOOL bOk = ReadFile(h, pScn->szText, SIM_SCENARIO_MAX, &got, NULL);
    CloseHandle(h);
    if (!bOk)
        return FALSE;
    pScn->cbText = got;
    pScn->szText[got] = 0;
    return TRUE;
}

// A device address names its file when it is 1 to 63 characters of letters,
// digits, '.', '-' and '_'; anything else is no device.
BOOL SimScenarioOpen(const char* pszAddress, SIMSCENARIO* pScn)
{
    pScn->cbText = 0;
    if (!pszAddress)
        return FALSE;
    int n = 0;
    for (; n < 64 && pszAddress[n]; n++) {
        char c = pszAddress[n];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
              c == '_'))
            return FALSE;
    }
    if (n == 0 || n > 63)
        return FALSE;
    char szName[80];
    wsprintfA(szName, "%s.ini", pszAddress);
    return SimScenarioOpenFile(szName, pScn);
}

static BOOL SameAscii(const char* a, int na, const char* b)
{
    int nb = lstrlenA(b);
    if (na != nb)
        return FALSE;
    for (int i = 0; i < na; i++) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x += 32;
        if (y >= 'A' && y <= 'Z') y += 32;
        if (x != y)
            return FALSE;
    }
    return TRUE;
}

// Walks the lines of a section: calls back with key and value spans.
template <typename F>
static void WalkSection(const SIMSCENARIO* pScn, const char* pszSection, F f)
{
    const char* p = pScn->szText;
    const char* end = p + pScn->cbText;
    BOOL bIn = FALSE;
    while (p < end) {
        const char* line = p;
        while (p < end && *p != '\n')
            p++;
        const char* le = p;
        if (p < end)
            p++;
        if (le > line && le[-1] == '\r')
            le--;
        while (line < le && (*line == ' ' || *line == '\t'))
            line++;
        if (line == le || *line == ';' || *line == '#')
            continue;
        if (*line == '[') {
            const char* close = line + 1;
            while (close < le && *close != ']')
                close++;
            bIn = SameAscii(line + 1, (int)(close - line - 1), pszSection);
            continue;
        }
        if (!bIn)
            continue;
        const char* eq = line;
        while (eq < le && *eq != '=')
            eq++;
        if (eq == le)
            continue;
        const char* ke = eq;
        while (ke > line && (ke[-1] == ' ' || ke[-1] == '\t'))
            ke--;
        const char* v = eq + 1;
        while (v < le && (*v == ' ' || *v == '\t'))
            v++;
        if (!f(line, (int)(ke - line), v, (int)(le - v)))
            return;
    }
}

static void CopySpan(char* pszOut, int cbOut, const char* s, int n)
{
    if (cbOut <= 0)
        return;
    if (n > cbOut - 1)
        n = cbOut - 1;
    CopyMemory(pszOut, s, n);
    pszOut[n] = 0;
}

int SimScenarioGet(const SIMSCENARIO* pScn, const char* pszSection, const char* pszKey, char* pszOut, int cbOut)
{
    int found = -1;
    if (pszOut && cbOut > 0)
        pszOut[0] = 0;
    WalkSection(pScn, pszSection, [&](const char* k, int nk, const char* v, int nv) {
        if (!SameAscii(k, nk, pszKey))
            return true;
        CopySpan(pszOut, cbOut, v, nv);
        found = nv;
        return false;
    });
    return found;
}

int SimScenarioInt(const SIMSCENARIO* pScn, const char* pszSection, const char* pszKey, int nDefault)
{
    char sz[32];
    if (SimScenarioGet(pScn, pszSection, pszKey, sz, sizeof(sz)) < 0 || !sz[0])
        return nDefault;
    return (int)strtol(sz, NULL, 0);
}

BOOL SimScenarioLine(const SIMSCENARIO* pScn, const char* pszSection, int n, char* pszKey, int cbKey, char* pszValue,
                     int cbValue)
{
    int i = 0;
    BOOL bFound = FALSE;
    WalkSection(pScn, pszSection, [&](const char* k, int nk, const char* v, int nv) {
        if (i++ != n)
            return true;
        CopySpan(pszKey, cbKey, k, nk);
        CopySpan(pszValue, cbValue, v, nv);
        bFound = TRUE;
        return false;
    });
    return bFound;
}

void SimPart(const char* pszList, int n, char* pszOut, int cbOut)
{
    const char* p = pszList;
    for (int i = 0; i < n && *p; i++) {
        while (*p && *p != ',')
            p++;
        if (*p == ',')
            p++;
        else
            break;
    }
    if (n > 0 && p == pszList) {
        pszOut[0] = 0;
        return;
    }
    const char* e = p;
    while (*e && *e != ',')
        e++;
    CopySpan(pszOut, cbOut, p, (int)(e - p));
}

void SimDelay(const SIMSCENARIO* pScn)
{
    int ms = SimScenarioInt(pScn, "Device", "DelayMs", 0);
    if (ms > 0)
        Sleep(ms > 30000 ? 30000 : ms);
}

void SimJournal(const char* pszFormat, ...)
{
    char szPath[MAX_PATH];
    DWORD n = GetEnvironmentVariableA("ZQSIM_JOURNAL", szPath, MAX_PATH);
    if (n == 0 || n >= MAX_PATH)
        return;
    char szLine[2048];
    va_list ap;
    va_start(ap, pszFormat);
    int len = _vsnprintf(szLine, sizeof(szLine) - 2, pszFormat, ap);
    va_end(ap);
    if (len < 0)
        len = sizeof(szLine) - 2;
    szLine[len++] = '\n';
    HANDLE h = CreateFileA(szPath, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, OPEN_ALWAYS, 0, NULL);
    if (h == INVALID_HANDLE_VALUE)
        return;
    DWORD done = 0;
    WriteFile(h, szLine, (DWORD)len, &done, NULL);
    CloseHandle(h);
}

void SimDescribeText(const char* pszText, DWORD cbMax, char* pszOut, int cbOut)
{
    if (!pszText) {
        lstrcpynA(pszOut, "null", cbOut);
        return;
    }
    DWORD n = 0;
    while (n < cbMax && pszText[n])
        n++;
    BOOL bUtf8 = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, pszText, (int)n, NULL, 0) > 0 || n == 0;
    int o = wsprintfA(pszOut, "hex:");
    for (DWORD i = 0; i < n && o + 8 < cbOut; i++)
        o += wsprintfA(pszOut + o, "%02x", (BYTE)pszText[i]);
    if (o + 6 < cbOut)
        lstrcpyA(pszOut + o, bUtf8 ? ",utf8" : ",ansi");
}

void SimPutText(const SIMSCENARIO* pScn, char* pField, int cbField, const char* pszText)
{
    ZeroMemory(pField, cbField);
    if (SimScenarioInt(pScn, "Damage", "Unterminated", 0)) {
        int n = lstrlenA(pszText);
        for (int i = 0; i < cbField; i++)
            pField[i] = n ? pszText[i % n] : 'X';
        return;
    }
    lstrcpynA(pField, pszText, cbField);
}
