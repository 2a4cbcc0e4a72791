// Start-up loader of the main description file WUDX4QED.QNV: one reader
// context stays open while every table is filled from it, in a fixed order.
#include "core/load/modelload.h"
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"
#include "core/ciphers/ciphers.h"
#include "core/devmode/devmode.h"
#include "core/sheet/sheet.h"
#include "core/host/host.h"
#include "core/rules/rules.h"

void FreeModelData(void)
{
    FreeCapsBlock(g_CapsBlock);
    g_CapsBlock = NULL;
    FreeDeviceOptionList(g_DeviceOptionList);
    g_DeviceOptionList = NULL;
    FreeEditRules();
    FreeMediaTypeLists(g_MediaTypeLists);
    g_MediaTypeLists = NULL;
    FreeAuthMsgTexts();
    FreeCipherKeys();
}

/***********************************************************************
 *  LoadModelDescFile
 *
 * Reads WUDX4QED.QNV beside this library into the process-wide tables.
 * Without the file, or without a capability block, every table keeps its
 * built-in content.
 */
void LoadModelDescFile(HINSTANCE hDllInst)
{
    WCHAR szPath[MAX_PATH];
    if (!GetSiblingPath(L"WUDX4QED.QNV", szPath, MAX_PATH))
        return;
    QNVCTX* ctx = QNV_Open(szPath);
    if (!ctx)
        return;
    g_CapsBlock = CreateCapsBlock(ctx);
    if (!g_CapsBlock) {
        QNV_Close(ctx);
        return;
    }
    LoadVersionRecords(ctx);
    LoadEditRules(ctx, g_CapsBlock);
    const char* pszDefaultPaper = GetLocaleDefPaperName(g_CapsBlock);
    BuildDefaultOEMDev(ctx, g_CapsBlock, TRUE, pszDefaultPaper, hDllInst, L"WUDX4QEF.DLL");
    SetDefaultDevOptions(ctx, pszDefaultPaper);
    AdjustBindingEdgeItem(g_CapsBlock, &g_DefaultOEMDev);
    SetStaplePunchPos(g_CapsBlock);

    LoadModelTables(ctx);
    CheckEditRuleFormats();
    LoadModelSettings(ctx);
    if (g_CapsBlock->Dlg_ColorSetting == 3) {
        LoadDestinationList(ctx, 1);
        LoadDestinationList(ctx, 2);
        LoadDestinationList(ctx, 4);
    }

    LoadTabTipTable(ctx);
    LoadZazodovErrMsgTable(ctx);
    LoadUIEncryptionInfo(ctx);
    LoadCipherKeys(ctx);
    g_MediaTypeLists = LoadMediaTypeLists(ctx, g_CapsBlock);
    LoadAuthMsgTexts(ctx);
    QNV_Close(ctx);
    SetDefaultDModeLocale();
    InitTabPaperDefaults();
}
