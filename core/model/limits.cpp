// The model's limits as the pages and dialogs read them: from the capability
// block, from the range sections of the description file (with their
// built-in values), or constants. Without a description file the capability
// block is absent and its limits read 0.
#include "core/model/paperids.h"
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"

static LONG RangeMin(RANGEID id) { return g_RangeLimits[id].nMin; }
static LONG RangeMax(RANGEID id) { return g_RangeLimits[id].nMax; }

LONG GetMinZoom(void) { return 25; }
LONG GetMaxZoom(void) { return 400; }

// Size range of the model's user-defined paper row, 0.1 mm.
DWORD GetMinCustomSizeWidth(void) { return g_CapsBlock ? g_CapsBlock->CustomWidthMin : 0; }
DWORD GetMaxCustomSizeWidth(void) { return g_CapsBlock ? g_CapsBlock->CustomWidthMax : 0; }
DWORD GetMinCustomSizeLength(void) { return g_CapsBlock ? g_CapsBlock->CustomLengthMin : 0; }
DWORD GetMaxCustomSizeLength(void) { return g_CapsBlock ? g_CapsBlock->CustomLengthMax : 0; }

// "UserPaper_Width" and "UserPaper_Length", 0.1 mm.
WORD GetMinUserPaperWidth(void) { return g_CapsBlock ? g_CapsBlock->UserPaperWidthMin : 0; }
WORD GetMaxUserPaperWidth(void) { return g_CapsBlock ? g_CapsBlock->UserPaperWidthMax : 0; }
WORD GetMinUserPaperLength(void) { return g_CapsBlock ? g_CapsBlock->UserPaperLengthMin : 0; }
WORD GetMaxUserPaperLength(void) { return g_CapsBlock ? g_CapsBlock->UserPaperLengthMax : 0; }

// Binding shift, whole millimetres.
LONG GetMinBindShiftFront(void) { return RangeMin(RANGE_BindShift_Front); }
LONG GetMaxBindShiftFront(void) { return RangeMax(RANGE_BindShift_Front); }
LONG GetMinBindShiftBack(void) { return RangeMin(RANGE_BindShift_Back); }
LONG GetMaxBindShiftBack(void) { return RangeMax(RANGE_BindShift_Back); }

// Image shift, 0.1 mm (the file holds millimetres).
LONG GetMinImgShiftPrnFrontH(void) { return RangeMin(RANGE_ImgShiftPrn_FrontH); }
LONG GetMaxImgShiftPrnFrontH(void) { return RangeMax(RANGE_ImgShiftPrn_FrontH); }
LONG GetMinImgShiftPrnFrontV(void) { return RangeMin(RANGE_ImgShiftPrn_FrontV); }
LONG GetMaxImgShiftPrnFrontV(void) { return RangeMax(RANGE_ImgShiftPrn_FrontV); }
LONG GetMinImgShiftPrnBackH(void) { return RangeMin(RANGE_ImgShiftPrn_BackH); }
LONG GetMaxImgShiftPrnBackH(void) { return RangeMax(RANGE_ImgShiftPrn_BackH); }
LONG GetMinImgShiftPrnBackV(void) { return RangeMin(RANGE_ImgShiftPrn_BackV); }
LONG GetMaxImgShiftPrnBackV(void) { return RangeMax(RANGE_ImgShiftPrn_BackV); }

LONG GetMinDivideFinish(void) { return RangeMin(RANGE_DivideFinish); }
LONG GetMaxDivideFinish(void) { return RangeMax(RANGE_DivideFinish); }
LONG GetMinTabImageShift(void) { return RangeMin(RANGE_TABImageShift); }
LONG GetMaxTabImageShift(void) { return RangeMax(RANGE_TABImageShift); }
LONG GetMinPBSpinWidth(void) { return RangeMin(RANGE_PBSpinWidth); }
LONG GetMaxPBSpinWidth(void) { return RangeMax(RANGE_PBSpinWidth); }

// Sliders of the colour adjustment dialog.
LONG GetMinColAdjBrightness(void) { return -9; }
LONG GetMaxColAdjBrightness(void) { return 9; }
LONG GetMinColAdjContrast(void) { return -9; }
LONG GetMaxColAdjContrast(void) { return 9; }
LONG GetMinColAdjSaturation(void) { return -9; }
LONG GetMaxColAdjSaturation(void) { return 9; }

WORD GetMinNMEStartNumber(void) { return g_CapsBlock ? g_CapsBlock->NMEStartNumberMin : 0; }
WORD GetMaxNMEStartNumber(void) { return g_CapsBlock ? g_CapsBlock->NMEStartNumberMax : 0; }

LONG GetMinMonoDensity(void) { return g_CapsBlock ? g_CapsBlock->DensityMin : 0; }
LONG GetMaxMonoDensity(void) { return g_CapsBlock ? g_CapsBlock->DensityMax : 0; }

// A multiple of the step, truncated toward zero (-9 with step 2 gives -8).
static LONG ToStep(LONG nValue, LONG nStep)
{
    if (nStep == 0)
        return nValue;
    if (nStep == -1)   // the one quotient that does not fit
        return nValue;
    return (nValue / nStep) * nStep;
}

LONG GetMinMonoBrightness(LONG nStep) { return ToStep(g_CapsBlock ? g_CapsBlock->BrightnessMin : 0, nStep); }
LONG GetMaxMonoBrightness(LONG nStep) { return ToStep(g_CapsBlock ? g_CapsBlock->BrightnessMax : 0, nStep); }
LONG GetMinMonoContrast(LONG nStep) { return ToStep(g_CapsBlock ? g_CapsBlock->ContrastMin : 0, nStep); }
LONG GetMaxMonoContrast(LONG nStep) { return ToStep(g_CapsBlock ? g_CapsBlock->ContrastMax : 0, nStep); }
