// Constraint tables from WUDX4QEC.QNV: the 240-byte header and its records.
#include "core/oemdev.h"
#include "framework/framework.h"

// Loads the header and the record array of the constraint file. The records stay in one heap block
// owned by s_pCstRecords, which GetCstRecords lends out and FreeCstTables releases. A borrowed
// pointer ends with that release, and a further load needs the release first, because LoadCstFile
// overwrites the pointer.
CSTHEADER g_CstHeader;
static BYTE* s_pCstRecords;

void LoadCstFile(HINSTANCE hDllInst, CSTHEADER* pHeader)
{
    (void)hDllInst;
    WCHAR szPath[MAX_PATH];
    if (!pHeader || !GetSiblingPath(L"WUDX4QEC.QNV", szPath, MAX_PATH))
        return;
    QNVCTX* ctx = QNV_Open(szPath);
    if (!ctx)
        return;
    CSTHEADER hdr = {};
    if (QNV_ReadAt(ctx, &hdr, sizeof(hdr), 0) == (int)sizeof(hdr)) {
        *pHeader = hdr;
        // The count stays zero until the records are in memory, so a header whose records are
        // refused or unreadable still loads but reports none.
        pHeader->dwRecCount = 0;
        // A count the file cannot hold is refused rather than trusted.
        DWORD dwCount = hdr.dwRecCount;
        if (dwCount && dwCount <= QNV_MaxRecords(ctx, CSTREC_SIZE)) {
            BYTE* p = (BYTE*)HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, dwCount * CSTREC_SIZE);
            if (p && QNV_ReadAt(ctx, p, dwCount * CSTREC_SIZE, hdr.dwRecOffset) ==
                         (int)(dwCount * CSTREC_SIZE)) {
                s_pCstRecords = p;
                pHeader->dwRecCount = dwCount;
            } else if (p) {
                HeapFree(GetProcessHeap(), 0, p);
            }
        }
    }
    QNV_Close(ctx);
}

void* GetCstRecords(void)
{
    return s_pCstRecords;
}

void FreeCstTables(void)
{
    if (s_pCstRecords)
        HeapFree(GetProcessHeap(), 0, s_pCstRecords);
    s_pCstRecords = NULL;
    ZeroMemory(&g_CstHeader, sizeof(g_CstHeader));
}

void BuildCstCtlMap(void* pRecords, DWORD dwCount, void* pItems, CAPSBLOCK* pCaps)
{
    (void)pRecords; (void)dwCount; (void)pItems; (void)pCaps;
}

void FreeCstCtlMap(void)
{
}
