// Two model facts that the paper code and the pages read: the copy maximum
// and the model's general unprintable margins.
#include "core/core.h"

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
