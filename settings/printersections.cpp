// The printer's own sections of a settings file: installed options, tray
// media, acquisition settings, printer-wide switches, the web-connection
// method and the registered custom papers. Always written and read; a key
// the file does not carry leaves its field as it was.
#include "settings/settingskeys.h"

static BOOL CheckArgs(SETTINGSDOC* pDoc, SETTINGSDATA* pData)
{
    if (pDoc && pData)
        return TRUE;
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
}

// "DeviceOption": the selection of each DeviceOption row. A count beyond
// the block's 64 entries is refused whole.
BOOL SerializeDeviceOptions(SETTINGSDOC* pDoc, SETTINGSDATA* pData, int nDirection)
{
    if (!CheckArgs(pDoc, pData))
        return FALSE;
    KEYWALK walk;
    BeginKeyWalk(&walk, pDoc, L"DeviceOption", nDirection);
    DEVOPTION* d = &pData->DevOption;
    if (nDirection == SETTINGS_READ) {
        LONGLONG n;
        if (ReadIntKey(pDoc, walk.pszSection, L"OptionCount", &n) && (n < 0 || n > DEVOPTION_MAX_OPTIONS)) {
            FailKeyWalk(&walk, ERROR_INVALID_DATA);
            return EndKeyWalk(&walk);
        }
    }
    if (d->OptionCount > DEVOPTION_MAX_OPTIONS)
        d->OptionCount = DEVOPTION_MAX_OPTIONS;
    WalkIntRange(&walk, L"OptionCount", &d->OptionCount, 4, false, 0, DEVOPTION_MAX_OPTIONS);
    WCHAR k[SETTINGS_KEY_CHARS];
    for (DWORD u = 1; u <= d->OptionCount; u++) {
        FormatKeyName(k, L"Option%u", u);
        WalkInt(&walk, k, &d->Option[u - 1], 4, false);
    }
    return EndKeyWalk(&walk);
}

// "SourceTraySetting": the media of trays 1 to 10, whatever the model has.
BOOL SerializeSourceTrays(SETTINGSDOC* pDoc, SETTINGSDATA* pData, int nDirection)
{
    if (!CheckArgs(pDoc, pData))
        return FALSE;
    KEYWALK walk;
    BeginKeyWalk(&walk, pDoc, L"SourceTraySetting", nDirection);
    WCHAR k[SETTINGS_KEY_CHARS];
    for (int n = 1; n <= DEVOPTION_TRAYS; n++) {
        DEVTRAYROW* t = &pData->DevOption.TrayRows[n - 1];
        FormatKeyName(k, L"PaperSize%d", n);
        WalkInt(&walk, k, &t->PaperSize, 2, true);
        FormatKeyName(k, L"PaperDir%d", n);
        WalkInt(&walk, k, &t->PaperDir, 2, true);
        FormatKeyName(k, L"PaperType%d", n);
        WalkInt(&walk, k, &t->PaperType, 2, true);
        FormatKeyName(k, L"PaperWeight%d", n);
        WalkInt(&walk, k, &t->PaperWeight, 2, true);
        FormatKeyName(k, L"PaperColor%d", n);
        WalkInt(&walk, k, &t->PaperColor, 2, true);
        FormatKeyName(k, L"PaperPrePunched%d", n);
        WalkInt(&walk, k, &t->PaperPrePunched, 1, false);
    }
    return EndKeyWalk(&walk);
}

// "AcquistionSetting" (spelled so): the address is read into the whole
// 64-character field, so an address of 63 characters keeps all of them.
BOOL SerializeAcquisition(SETTINGSDOC* pDoc, SETTINGSDATA* pData, int nDirection)
{
    if (!CheckArgs(pDoc, pData))
        return FALSE;
    KEYWALK walk;
    BeginKeyWalk(&walk, pDoc, L"AcquistionSetting", nDirection);
    DEVOPTION* d = &pData->DevOption;
    WalkInt(&walk, L"AutoAcquisition", &d->AutoAcquisition, 2, true);
    WalkInt(&walk, L"CustomAcquisition", &d->CustomAcquisition, 1, false);
    WalkStrW(&walk, L"IPAddress", d->IPAddress, ARRAYSIZE(d->IPAddress));
    return EndKeyWalk(&walk);
}

// "InitialSetting": the switches of the printer Settings page.
BOOL SerializeInitialSetting(SETTINGSDOC* pDoc, SETTINGSDATA* pData, int nDirection)
{
    if (!CheckArgs(pDoc, pData))
        return FALSE;
    KEYWALK walk;
    BeginKeyWalk(&walk, pDoc, L"InitialSetting", nDirection);
    DEVOPTION* d = &pData->DevOption;
    WalkInt(&walk, L"EMFSpool", &d->EMFSpool, 2, true);
    WalkInt(&walk, L"DisplayConstMsg", &d->DisplayConstMsg, 2, true);
    WalkInt(&walk, L"UseServerForm", &d->UseServerForm, 2, true);
    WalkInt(&walk, L"FirstSheetAll", &d->FirstSheetAll, 2, true);
    WalkInt(&walk, L"HardSecurityMode", &d->HardSecurityMode, 2, true);
    return EndKeyWalk(&walk);
}

// "Vistaline": the web-connection method of the device-management utility.
BOOL SerializeVistalineSetting(SETTINGSDOC* pDoc, SETTINGSDATA* pData, int nDirection)
{
    if (!CheckArgs(pDoc, pData))
        return FALSE;
    KEYWALK walk;
    BeginKeyWalk(&walk, pDoc, L"Vistaline", nDirection);
    WalkInt(&walk, L"Vistaline", &pData->DevOption.Vistaline, 1, false);
    return EndKeyWalk(&walk);
}

// "CustomPaper": the count (at most 10 rows) and the rows.
BOOL SerializeCustomPapers(SETTINGSDOC* pDoc, SETTINGSDATA* pData, int nDirection)
{
    if (!CheckArgs(pDoc, pData))
        return FALSE;
    KEYWALK walk;
    BeginKeyWalk(&walk, pDoc, L"CustomPaper", nDirection);
    CUSTOMPAPERDATA* c = &pData->CustomPaper;
    if (nDirection == SETTINGS_READ) {
        LONGLONG n;
        if (ReadIntKey(pDoc, walk.pszSection, L"PaperCount", &n) && (n < 0 || n > CUSTOMPAPER_ROWS)) {
            FailKeyWalk(&walk, ERROR_INVALID_DATA);
            return EndKeyWalk(&walk);
        }
    }
    if (c->PaperCount < 0 || c->PaperCount > CUSTOMPAPER_ROWS)
        c->PaperCount = c->PaperCount < 0 ? 0 : CUSTOMPAPER_ROWS;
    WalkIntRange(&walk, L"PaperCount", &c->PaperCount, 2, true, 0, CUSTOMPAPER_ROWS);
    WCHAR k[SETTINGS_KEY_CHARS];
    for (int n = 1; n <= c->PaperCount; n++) {
        CUSTOMPAPERROW* r = &c->Rows[n - 1];
        FormatKeyName(k, L"name%d", n);
        WalkStrW(&walk, k, r->szName, CUSTOMPAPER_NAME_LEN);
        FormatKeyName(k, L"width%d", n);
        WalkInt(&walk, k, &r->nWidth, 4, true);
        FormatKeyName(k, L"length%d", n);
        WalkInt(&walk, k, &r->nLength, 4, true);
        FormatKeyName(k, L"image%d.left", n);
        WalkInt(&walk, k, &r->nImageLeft, 4, true);
        FormatKeyName(k, L"image%d.top", n);
        WalkInt(&walk, k, &r->nImageTop, 4, true);
        FormatKeyName(k, L"image%d.right", n);
        WalkInt(&walk, k, &r->nImageRight, 4, true);
        FormatKeyName(k, L"image%d.bottom", n);
        WalkInt(&walk, k, &r->nImageBottom, 4, true);
        FormatKeyName(k, L"paper%d", n);
        WalkIntRange(&walk, k, &r->nPaperId, 2, true, 512, 522);
        FormatKeyName(k, L"unit%d", n);
        WalkInt(&walk, k, &r->nUnit, 2, true);
    }
    return EndKeyWalk(&walk);
}
