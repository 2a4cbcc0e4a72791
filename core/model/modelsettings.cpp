// Named settings of the model: the web-store switch and address, the
// profile download tool's file name and the maker's name.
#include "core/model/modeldesc.h"
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"

BYTE  g_OrbexSwitch = 1;
char  g_ConsumUrl[256];
char  g_DLFileName[256];
WCHAR g_VendorName[256] = L"TESSIN DELVARO";

// The first record of "Orbex", named by the first slot of its record index
// as the key/value arrays are: byte 16 is the switch. A section without a
// readable record switches the link off.
static void LoadOrbexSwitch(QNVCTX* ctx)
{
    QNVENTRY entry;
    if (!QNV_ReadEntry(ctx, QNV_FindSection(ctx, "Orbex"), &entry))
        return;
    g_OrbexSwitch = 0;
    DWORD dwRec = 0;
    QNVORBEXREC rec;
    ZeroMemory(&rec, sizeof(rec));
    if (QNV_ReadFirstSlot(ctx, "Orbex", &dwRec) && QNV_ReadRecord(ctx, dwRec, sizeof(rec), &rec))
        g_OrbexSwitch = rec.bySwitch;
}

// Calls pfnApply for every 288-byte key/value record of a section, in order.
static void ForEachKv288(QNVCTX* ctx, const char* pszSection,
                         void (*pfnApply)(const char* pszKey, const char* pszValue))
{
    DWORD dwFirst, dwCount;
    if (!QNV_ReadArrayDesc(ctx, pszSection, sizeof(QNVKV288REC), &dwFirst, &dwCount))
        return;
    for (DWORD i = 0; i < dwCount; i++) {
        QNVKV288REC rec;
        ZeroMemory(&rec, sizeof(rec));
        if (!QNV_ReadRecord(ctx, dwFirst + i * (DWORD)sizeof(rec), sizeof(rec), &rec))
            break;
        char szKey[sizeof(rec.szKey) + 1];
        char szValue[sizeof(rec.szValue) + 1];
        CopyMemory(szKey, rec.szKey, sizeof(rec.szKey));
        szKey[sizeof(rec.szKey)] = 0;
        CopyMemory(szValue, rec.szValue, sizeof(rec.szValue));
        szValue[sizeof(rec.szValue)] = 0;
        pfnApply(szKey, szValue);
    }
}

static void ApplyConsumSetting(const char* pszKey, const char* pszValue)
{
    if (QNV_KeyEqual(pszKey, "URL"))
        lstrcpynA(g_ConsumUrl, pszValue, sizeof(g_ConsumUrl));
}

static void ApplyDLManagerSetting(const char* pszKey, const char* pszValue)
{
    if (QNV_KeyEqual(pszKey, "DLFileName"))
        lstrcpynA(g_DLFileName, pszValue, sizeof(g_DLFileName));
}

static void ApplyRegistryKeySetting(const char* pszKey, const char* pszValue)
{
    if (!QNV_KeyEqual(pszKey, "VendorName"))
        return;
    // An empty value never replaces the built-in name.
    char szValue[256];
    lstrcpynA(szValue, pszValue, sizeof(szValue));
    if (!szValue[0])
        return;
    ZeroMemory(g_VendorName, sizeof(g_VendorName));
    if (!MultiByteToWideChar(CP_ACP, MB_PRECOMPOSED, szValue, -1, g_VendorName, ARRAYSIZE(g_VendorName)))
        g_VendorName[0] = 0;
    g_VendorName[ARRAYSIZE(g_VendorName) - 1] = 0;
}

void LoadModelSettings(QNVCTX* ctx)
{
    LoadOrbexSwitch(ctx);
    ForEachKv288(ctx, "ConsumSetting", ApplyConsumSetting);
    ForEachKv288(ctx, "DLManagerSetting", ApplyDLManagerSetting);
    ForEachKv288(ctx, "RegistryKeySetting", ApplyRegistryKeySetting);
}

/***********************************************************************
 *  GetCompanyName (exported)
 *
 * The maker's name, cut to the buffer; the buffer is cleared first.
 */
extern "C" void WINAPI GetCompanyName(WCHAR* pszOut, DWORD cchOut)
{
    if (!pszOut || cchOut == 0)
        return;
    ZeroMemory(pszOut, cchOut * sizeof(WCHAR));
    lstrcpynW(pszOut, g_VendorName, (int)cchOut);
}
