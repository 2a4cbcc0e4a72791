// Start-up loader of the main description file WUDX4QED.QNV: one reader
// context stays open while every table is filled from it.
#include "core/oemdev.h"
#include "framework/framework.h"

CAPSBLOCK* g_CapsBlock;

void LoadModelDescFile(HINSTANCE hDllInst)
{
    (void)hDllInst;
    WCHAR szPath[MAX_PATH];
    if (!GetSiblingPath(L"WUDX4QED.QNV", szPath, MAX_PATH))
        return;
    QNVCTX* ctx = QNV_Open(szPath);
    if (!ctx)
        return;
    g_CapsBlock = CreateCapsBlock(ctx);
    if (g_CapsBlock) {
        LoadVersionRecords(ctx);
        SetStaplePunchPos(g_CapsBlock);
        LoadWMFontList(ctx);
        LoadWatermarkList(ctx, g_CapsBlock);
        LoadColorSettingList(ctx);
        LoadColorProfileLists(ctx);
        if (g_CapsBlock->Dlg_ColorSetting == 3) {
            LoadDestinationList(ctx, 1);
            LoadDestinationList(ctx, 2);
            LoadDestinationList(ctx, 4);
        }
    }
    QNV_Close(ctx);
}
