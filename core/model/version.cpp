// The six version texts: built-in values, replaced by the description files'
// "Version" records and the constraint header when those exist.
#include "core/model/qnv.h"
#include "core/model/ddproc.h"
#include "core/model/capsblock.h"
#include "core/model/modeldesc.h"
#include "core/model/inplacelists.h"
#include "core/model/disptables.h"
#include "core/model/opttables.h"
#include "core/model/paperids.h"
#include "core/model/devoptionlist.h"
#include "core/model/optiondefaults.h"
#include "core/model/mediatypelists.h"
#include "core/model/authmsg.h"
#include "core/model/errmsg.h"
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"

WCHAR g_BasicVersion[VERSION_LEN] = L"6";
WCHAR g_UISetupVersion[VERSION_LEN] = L"6";
WCHAR g_LocalizeVersion[VERSION_LEN] = L"6";
WCHAR g_DriverVersion[VERSION_LEN] = L"1.2.6";
WCHAR g_CmdVersion[VERSION_LEN] = L"6";
WCHAR g_CstVersion[VERSION_LEN] = L"5";

struct VERSIONKEY {
    const char* pszKey;
    WCHAR* pszText;
};

// Fills the texts whose keys match along a record chain; the walk stops at
// its count and where the chain leaves the file or does not move forward.
static void ReadVersionChain(QNVCTX* ctx, QNVWALK* pWalk, const VERSIONKEY* pKeys, int nKeys)
{
    QNVSTRREC rec;
    while (QNV_NextChain(ctx, pWalk, &rec)) {
        char szKey[260];
        QNV_ReadStrAMax(ctx, sizeof(szKey), szKey, rec.dwKey);
        // Offset 0 is the file header: such a record has no text.
        if (!rec.dwText)
            continue;
        for (int k = 0; k < nKeys; k++)
            if (QNV_KeyEqual(szKey, pKeys[k].pszKey))
                QNV_ReadStrWMax(ctx, VERSION_LEN, pKeys[k].pszText, rec.dwText);
    }
}

static void ReadVersionSection(QNVCTX* ctx, const VERSIONKEY* pKeys, int nKeys)
{
    QNVWALK walk;
    if (QNV_BeginChain(ctx, "Version", &walk))
        ReadVersionChain(ctx, &walk, pKeys, nKeys);
}

void LoadVersionRecords(QNVCTX* ctx)
{
    const VERSIONKEY keys[] = {
        {"Ver_Basic", g_BasicVersion},
        {"Ver_UISetup", g_UISetupVersion},
        {"Ver_Localize", g_LocalizeVersion},
    };
    ReadVersionSection(ctx, keys, ARRAYSIZE(keys));
}

void LoadDriverVersion(HINSTANCE hDllInst)
{
    (void)hDllInst;
    WCHAR szPath[MAX_PATH];
    if (!GetSiblingPath(L"WUDX4QE_.QNV", szPath, MAX_PATH))
        return;
    QNVCTX* ctx = QNV_Open(szPath);
    if (!ctx)
        return;
    const VERSIONKEY keys[] = {{"Ver_driver", g_DriverVersion}};
    ReadVersionSection(ctx, keys, ARRAYSIZE(keys));
    QNV_Close(ctx);
}

/***********************************************************************
 *  LoadCmdVersion
 *
 * The command version file keeps the older directory layout of 40-byte
 * entries, each followed by an 8-byte list header.
 */
void LoadCmdVersion(HINSTANCE hDllInst)
{
    (void)hDllInst;
    WCHAR szPath[MAX_PATH];
    if (!GetSiblingPath(L"WUDX4QEM.QNV", szPath, MAX_PATH))
        return;
    QNVCTX* ctx = QNV_Open(szPath);
    if (!ctx)
        return;
    DWORD hdr[2] = {0, 0};
    if (QNV_ReadAt(ctx, hdr, sizeof(hdr), 0) == (int)sizeof(hdr)) {
        DWORD dwOffset = sizeof(hdr);
        for (;;) {
            QNVSHORTENTRY entry;
            if (QNV_ReadAt(ctx, &entry, sizeof(entry), dwOffset) != (int)sizeof(entry))
                break;
            char szName[sizeof(entry.szName) + 1];
            CopyMemory(szName, entry.szName, sizeof(entry.szName));
            szName[sizeof(entry.szName)] = 0;
            if (QNV_KeyEqual(szName, "Version")) {
                DWORD dwCount = 0;
                QNVWALK walk;
                if (QNV_ReadDword(ctx, dwOffset + QNV_SHORT_LISTHDR_OFS, &dwCount) &&
                    QNV_BeginChainAt(ctx, entry.dwFirstRec, dwCount, &walk)) {
                    const VERSIONKEY keys[] = {{"Ver_Command", g_CmdVersion}};
                    ReadVersionChain(ctx, &walk, keys, ARRAYSIZE(keys));
                }
                break;
            }
            // Only a forward step is followed, so a damaged directory ends the walk.
            if (entry.dwNext >= hdr[1] || entry.dwNext <= dwOffset)
                break;
            dwOffset = entry.dwNext;
        }
    }
    QNV_Close(ctx);
}
