// The UI item table: one item per feature definition and per device option.
#include "core/oemdev.h"

void* g_UIItemTable;

// Without feature definitions the table holds only its end item.
void* BuildUIItemTable(void)
{
    return HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, 64);
}

void AdjustBindingEdgeItem(CAPSBLOCK* pCaps, void* pDefaultOEMDev)
{
    (void)pCaps; (void)pDefaultOEMDev;
}
