// The Quality page's control handlers: a setting changed under the
// constraint checker, the buttons that open the page's dialogs, and the
// Default button.
#include "pages/quality/quality.h"
#include "pages/quality/colorpanes.h"
#include "pages/common/pagedeps.h"

#include "core/core.h"
#include "framework/framework.h"
#include "framework/preview/preview.h"
#include "resources/templates/ctlids.h"

// One value control: the command that changes it, the devmode byte it
// edits and whether the page is repainted after a change.
struct QUALITYSETTING {
    int nCtlId;
    int nCode;
    WORD wFieldOfs;
    BOOL bRepaint;
};
static const QUALITYSETTING kQualitySettings[] = {
    {IDC_FULLCOLOR, BN_CLICKED, offsetof(OEMDEV, nColorMode), TRUE},
    {IDC_GRAYSCALE, BN_CLICKED, offsetof(OEMDEV, nColorMode), TRUE},
    {IDC_SELECTCOLOR_COMBO, CBN_SELENDOK, offsetof(OEMDEV, nColorMode), TRUE},
    {IDC_TWOCOLORS_COMBO, CBN_SELENDOK, offsetof(OEMDEV, nSelectTwoColors), FALSE},
    {IDC_COLORSETTING_LIST, LBN_SELCHANGE, offsetof(OEMDEV, nColorMatch), TRUE},
    {IDC_RESOLUTION_COMBO, CBN_SELENDOK, offsetof(OEMDEV, byResolution), FALSE},
    {IDC_PATTERN_COMBO, CBN_SELENDOK, offsetof(OEMDEV, nColorPattern), FALSE},
    {IDC_COMPRESS_COMBO, CBN_SELENDOK, offsetof(OEMDEV, nCompressMode), FALSE},
    {IDC_GLOSSY, BN_CLICKED, offsetof(OEMDEV, bGlossyMode), TRUE},
    {IDC_TONERSAVE, BN_CLICKED, offsetof(OEMDEV, bTonerSave), TRUE},
    {IDC_POINT4CHAR, BN_CLICKED, offsetof(OEMDEV, bPoint4Char), TRUE},
    {IDC_DIMINBARCODE, BN_CLICKED, offsetof(OEMDEV, bDiminBarcode), TRUE},
    {IDC_COLORSEPARATION, BN_CLICKED, offsetof(OEMDEV, bColorSeparation), TRUE},
    {IDC_EDGETYPE, BN_CLICKED, offsetof(OEMDEV, bEdgeType), TRUE},
    {IDC_EDGETYPE_COMBO, CBN_SELENDOK, offsetof(OEMDEV, nEdgeType), FALSE},
};

/***********************************************************************
 *  OnQualitySettingChange
 *
 * The control's value goes into the devmode under the constraint checker;
 * a refusal puts the old value back and shows it again.
 */
LRESULT OnQualitySettingChange(HWND hDlg, PAGECTX* pCtx, int nCtlId, int nCode)
{
    const QUALITYSETTING* pSet = NULL;
    for (const QUALITYSETTING& s : kQualitySettings)
        if (s.nCtlId == nCtlId && s.nCode == nCode)
            pSet = &s;
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pSet || !pDev)
        return 0;
    BYTE* pField = (BYTE*)pDev + pSet->wFieldOfs;
    BYTE bOld = *pField;
    StoreQualityControl(hDlg, pCtx, nCtlId);

    DWORD r = DoConstraints(0, hDlg, GetPageToolWnd(hDlg), nCtlId, -1, 0);
    if (r == 100 || r == 101) {
        *pField = bOld;
        ShowQualitySettings(hDlg, pDev);
    }
    DispHintControl(hDlg, pCtx, QUALITY_PAGE_ID);
    if (*pField != bOld)
        MarkQualityChanged(hDlg, pCtx);
    RefreshQualityPage(hDlg, pCtx);
    if (pSet->bRepaint)
        InvalidateWnd(hDlg);
    return 1;
}

/***********************************************************************
 *  OnQualityDialogButton
 *
 * A button that opens one of the page's dialogs: the detail button opens
 * the ICM dialog for ICM matching and the colour-setting dialog for the
 * custom colour setting, and nothing for any other.
 */
LRESULT OnQualityDialogButton(HWND hDlg, PAGECTX* pCtx, int nCtlId)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    INT_PTR r = 0;
    switch (nCtlId) {
    case IDC_COLORADJUST_BUTTON:
        r = Popup_ColorAdjust_T1Dlg(hDlg, (LPARAM)pCtx);
        break;
    case IDC_COLOR_DETAIL:
        if (pDev && pDev->nColorMatch == 7)
            r = Popup_ICMDlg(hDlg, (LPARAM)pCtx);
        else if (pDev && pDev->nColorMatch == 8)
            r = Popup_ColorSettingDlg(hDlg, (LPARAM)pCtx);
        break;
    case IDC_FONTSETTING_BUTTON:
        r = Popup_FontSettingDlg(hDlg, (LPARAM)pCtx);
        break;
    default:
        return 0;
    }
    if (r == IDOK)
        MarkQualityChanged(hDlg, pCtx);
    if (r == IDOK || nCtlId != IDC_FONTSETTING_BUTTON)
        RefreshQualityPage(hDlg, pCtx);
    if (nCtlId != IDC_FONTSETTING_BUTTON)
        InvalidateWnd(hDlg);
    return 1;
}

/***********************************************************************
 *  OnQualityDefaults
 *
 * The page's settings from the sheet's default devmode. Only the fields a
 * user sees on the page count as a change; the colour details follow them
 * silently. Colour adjustment, mono adjustment and fonts keep their values.
 */
template <typename T> static void CopyField(T& to, const T& from, BOOL* pbChanged)
{
    if (pbChanged && memcmp(&to, &from, sizeof(T)) != 0)
        *pbChanged = TRUE;
    to = from;
}

LRESULT OnQualityDefaults(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* w = GetCtxOEMDev(pCtx);
    const OEMDEV* d = GetCtxDefOEMDev(pCtx);
    DlgEnsureFocusCtrl(hDlg, IDC_DEFAULT);
    if (!w || !d)
        return 1;
    BOOL bChanged = FALSE;
    CopyField(w->nColorMode, d->nColorMode, &bChanged);
    CopyField(w->nColorMatch, d->nColorMatch, &bChanged);
    CopyField(w->ColorImage, d->ColorImage, NULL);
    CopyField(w->ColorChar, d->ColorChar, NULL);
    CopyField(w->ColorGraphics, d->ColorGraphics, NULL);
    CopyField(w->nColorGraphics, d->nColorGraphics, NULL);
    CopyField(w->ColorICM, d->ColorICM, NULL);
    CopyField(w->nCommonRGBColor, d->nCommonRGBColor, NULL);
    CopyField(w->nImageRGBColor, d->nImageRGBColor, NULL);
    CopyField(w->nCharRGBColor, d->nCharRGBColor, NULL);
    CopyField(w->nGraphicsRGBColor, d->nGraphicsRGBColor, NULL);
    CopyField(w->CharRGBSc, d->CharRGBSc, NULL);
    CopyField(w->ImageRGBSc, d->ImageRGBSc, NULL);
    CopyField(w->GraphRGBSc, d->GraphRGBSc, NULL);
    CopyField(w->nCharDestColor, d->nCharDestColor, NULL);
    CopyField(w->nImageDestColor, d->nImageDestColor, NULL);
    CopyField(w->nGraphDestColor, d->nGraphDestColor, NULL);
    CopyField(w->CharDestSc, d->CharDestSc, NULL);
    CopyField(w->ImageDestSc, d->ImageDestSc, NULL);
    CopyField(w->GraphDestSc, d->GraphDestSc, NULL);
    CopyField(w->nSimProfileMode, d->nSimProfileMode, NULL);
    CopyField(w->SimProfile, d->SimProfile, NULL);
    CopyField(w->nDestProfileMode, d->nDestProfileMode, NULL);
    CopyField(w->DestProfile, d->DestProfile, NULL);
    CopyField(w->bMatchPaperColor, d->bMatchPaperColor, NULL);
    CopyField(w->nSimCMYKGray, d->nSimCMYKGray, NULL);
    if (w->byResolution != d->byResolution) {
        bChanged = TRUE;
        w->byResolution = d->byResolution;
        w->nResoH = d->nResoH;
        w->nResoV = d->nResoV;
        w->nResoBit = d->nResoBit;
    }
    CopyField(w->bTonerSave, d->bTonerSave, &bChanged);
    CopyField(w->bPoint4Char, d->bPoint4Char, &bChanged);
    CopyField(w->bDiminBarcode, d->bDiminBarcode, &bChanged);
    CopyField(w->bColorSeparation, d->bColorSeparation, &bChanged);
    if (w->nCompressMode != d->nCompressMode) {
        bChanged = TRUE;
        w->nCompressMode = d->nCompressMode;
        w->nJpegCompressRatio = d->nJpegCompressRatio;
        w->nJpegSamplingRate = d->nJpegSamplingRate;
    }
    CopyField(w->nColorPattern, d->nColorPattern, &bChanged);
    CopyField(w->nSelectTwoColors, d->nSelectTwoColors, &bChanged);
    CopyField(w->bGlossyMode, d->bGlossyMode, &bChanged);
    CopyField(w->bEdgeType, d->bEdgeType, &bChanged);
    CopyField(w->nEdgeType, d->nEdgeType, &bChanged);

    ShowQualitySettings(hDlg, w);
    if (bChanged) {
        DoConstraints(0, hDlg, GetPageToolWnd(hDlg), 0, -1, 0);
        DispHintControl(hDlg, pCtx, QUALITY_PAGE_ID);
        MarkQualityChanged(hDlg, pCtx);
    }
    RefreshQualityPage(hDlg, pCtx);
    InvalidateWnd(hDlg);
    return 1;
}
