// Two model facts that the paper code and the pages read: the copy maximum
// and the model's general unprintable margins.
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

WORD GetMaxCopies(void)
{
    return g_CapsBlock ? g_CapsBlock->CopiesMax : 0;
}

// Left, top, right, bottom in 0.1 mm; all 0 without a model.
void GetModelMarginRect(RECT* pRect)
{
    if (!pRect)
        return;
    SetRectEmpty(pRect);
    if (!g_CapsBlock)
        return;
    pRect->left = (LONG)g_CapsBlock->ModelMargins[0];
    pRect->top = (LONG)g_CapsBlock->ModelMargins[1];
    pRect->right = (LONG)g_CapsBlock->ModelMargins[2];
    pRect->bottom = (LONG)g_CapsBlock->ModelMargins[3];
}

DWORD g_ModelIndexGlobals[MODEL_INDEX_COUNT];

void ClearModelIndexGlobals(void)
{
    ZeroMemory(g_ModelIndexGlobals, sizeof(g_ModelIndexGlobals));
}
