// Binding of the UI items to the fields their controls edit: the private
// devmode, the device options and the selected registered custom paper.
// Renewed before every constraint run.
#include "core/rules/cst.h"
#include "core/rules/uiitem.h"
#include "core/rules/editrules.h"
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"
#include "core/ciphers/ciphers.h"
#include "core/devmode/devmode.h"
#include "core/sheet/sheet.h"
#include "core/host/host.h"
#include "core/rules/rules.h"

// Set while the media type dialog of the automatic tray is open.
DWORD g_MediaTypeDlgMode;
// These two keep the tray and media type the dialog found on opening; the binding code below reads
// neither of them and looks only at g_MediaTypeDlgMode.
SHORT g_MediaDlgOpenTray;
SHORT g_MediaDlgOpenMedia;

namespace {

// One keyword tied to one field. The type code travels with the pointer because pField is untyped,
// so a change of a field's type in the record has to be matched by the code in its Add call.
struct BINDING {
    // Only the pointer is stored, so the keyword must outlive the list. The callers pass string
    // literals; a local buffer such as szKey must not be handed in here.
    const char* pszKey;
    // May be NULL: such a row still counts as a match and leaves its item without a field, which
    // differs from having no row at all.
    void*       pField;
    DWORD       dwType;
};

constexpr int BIND_ROWS = 320;
// The power of two lets a mask replace the modulo. At most 320 of the 1024 slots are ever taken,
// so at least 704 stay empty and the probe loops always reach an end.
constexpr int BIND_SLOTS = 1024;    // a power of two above twice the rows

// The bindings of one run in list order, and a hash over their keywords in
// which a later row of the same keyword replaces an earlier one.
struct BINDLIST {
    // A replaced row stays in this array and still counts towards BIND_ROWS; it is merely no
    // longer reachable through the slots.
    BINDING rows[BIND_ROWS];
    int     nRows;
    // The offset of one lets zero mean empty, so a zero-filled allocation is already a valid empty
    // list. Row 0 is stored as 1 and the last possible row, 319, as 320.
    short   slots[BIND_SLOTS];      // row index + 1, 0 = empty
};

// Folds only A to Z, for example 'A' (65) to 'a' (97). Other characters pass unchanged, so the
// result does not depend on the locale of the process.
inline unsigned FoldAscii(unsigned c)
{
    return (c >= 'A' && c <= 'Z') ? c + 32 : c;
}

// FNV-1a over the folded characters. Being a template, it gives an ASCII keyword the same hash as
// a narrow string in Add and as a wide string in Find, which the lookup across the two forms
// depends on.
template <typename CH> unsigned HashKey(const CH* psz)
{
    unsigned h = 2166136261u;
    // The limit of 32 characters must stay the same as in KeyEquals and KeyEqualsA. If they
    // differed, two keywords that compare equal could start at different slots and a lookup could
    // miss the row.
    for (int i = 0; i < UIITEM_KEYLEN && psz[i]; i++)
        h = (h ^ FoldAscii((unsigned)psz[i])) * 16777619u;
    return h;
}

// Case-blind over the first 32 characters, ASCII folding only.
bool KeyEquals(const char* pszKey, const WCHAR* pszFeature)
{
    for (int i = 0; i < UIITEM_KEYLEN; i++) {
        unsigned a = FoldAscii((unsigned char)pszKey[i]), b = FoldAscii(pszFeature[i]);
        if (a != b)
            return false;
        // Both characters are equal at this point, so a zero means that both strings end here.
        if (!a)
            return true;
    }
    // Reached when 32 characters match without a terminator, so a keyword that fills its whole
    // array is compared without reading past it.
    return true;
}

// The narrow twin of KeyEquals, used while the list is built and for the tray keys of the devmode.
bool KeyEqualsA(const char* a, const char* b)
{
    for (int i = 0; i < UIITEM_KEYLEN; i++) {
        unsigned x = FoldAscii((unsigned char)a[i]), y = FoldAscii((unsigned char)b[i]);
        if (x != y)
            return false;
        if (!x)
            return true;
    }
    return true;
}

// Appends a row and points the keyword's slot at it. With a keyword that is already present, the
// slot is redirected to the new row, so the order of the Add calls decides which field wins.
void Add(BINDLIST* l, const char* pszKey, void* pField, DWORD dwType)
{
    // A full list drops the row without a sign to the caller. Raise BIND_ROWS when the list grows
    // near it, and keep BIND_SLOTS well above it.
    if (l->nRows >= BIND_ROWS)
        return;
    unsigned s = HashKey(pszKey) & (BIND_SLOTS - 1);
    // Linear probing: stops at an empty slot for a new keyword, or at the slot of the same
    // keyword, which is then overwritten. From slot 1023 the mask leads on to slot 0.
    while (l->slots[s] && !KeyEqualsA(l->rows[l->slots[s] - 1].pszKey, pszKey))
        s = (s + 1) & (BIND_SLOTS - 1);
    l->rows[l->nRows] = {pszKey, pField, dwType};
    l->slots[s] = (short)(++l->nRows);
}

// Follows the same probe path as Add. Slots are never emptied again, so the first empty one proves
// that the keyword is absent.
const BINDING* Find(const BINDLIST* l, const WCHAR* pszFeature)
{
    unsigned s = HashKey(pszFeature) & (BIND_SLOTS - 1);
    while (l->slots[s]) {
        const BINDING* b = &l->rows[l->slots[s] - 1];
        if (KeyEquals(b->pszKey, pszFeature))
            return b;
        s = (s + 1) & (BIND_SLOTS - 1);
    }
    return NULL;
}

// The tray entry whose media details the media items edit: the automatic
// entry, or the entry at the tray's position in the model's tray list
// (trays of id 7 not counted); NULL when the tray is not in the list or
// lies past the ten entries.
PTINFO* MediaDetailEntry(OEMDEV* pDev)
{
    // Both the open media type dialog and source 7 lead to the automatic entry, before the model's
    // tray list is looked at, so this works without a model too.
    if (g_MediaTypeDlgMode == 1 || pDev->nDefaultSource == 7)
        return &pDev->PTInfoAuto;
    const INTRAYROW* pTrays = g_CapsBlock ? g_CapsBlock->InTrayList : NULL;
    if (!pTrays)
        return NULL;
    const BYTE* p = (const BYTE*)pTrays;
    // The rows are larger than their common header, so the walk steps by the size the first row
    // states and takes it for the whole list.
    DWORD dwStride = ((const OPTROWHDR*)p)->dwSize;
    // A step smaller than the header, zero above all, would make the walk read the same or
    // overlapping rows, so such a list counts as having no match.
    if (dwStride < sizeof(OPTROWHDR))
        return NULL;
    int nPos = 0;
    // The walk ends at an empty keyword; the bound of 256 rows stops it when that end row does not
    // come.
    for (int i = 0; i < 256; i++) {
        const OPTROWHDR* pRow = (const OPTROWHDR*)(p + (size_t)i * dwStride);
        if (!pRow->szKeyword[0])
            break;
        // Skipped without advancing nPos, since the automatic tray has its own entry outside
        // PTInfoEach. With tray values 7, 1, 2 and a source of 2, nPos is 1 and the result is
        // PTInfoEach[1].
        if (pRow->dwValue == 7)
            continue;
        if ((SHORT)pRow->dwValue == pDev->nDefaultSource)
            return nPos < PTINFO_TRAYS ? &pDev->PTInfoEach[nPos] : NULL;
        nPos++;
    }
    return NULL;
}

// The devmode list, in its comparison order.
void AddDevmodeBindings(BINDLIST* l, OEMDEV* d, const CAPSBLOCK* c)
{
    // Each binding points straight into the devmode given, so the sheet must stay in place while
    // the items are used. Several choices below depend on current field values, such as units and
    // object types, and hold only until those values change.
    Add(l, "Orientation", &d->nOrientation, 4);
    Add(l, "PaperSize", &d->nPaperSize, 5);
    Add(l, "OutPaperSize", &d->nOutPaperSize, 5);
    Add(l, "Zoom", &d->bScaleAuto, 4);
    Add(l, "ZoomValue", &d->nScale, 5);
    Add(l, "InTray", &d->nDefaultSource, 5);
    Add(l, "MediaType", &d->nMediaType, 5);

    // Pairs the key stored in a tray entry with the keyword of the item that edits that tray's
    // media type.
    static constexpr const char* kTrayKeys[][2] = {
        {"InTray1", "MediaType_Tray1"}, {"InTray2", "MediaType_Tray2"}, {"InTray3", "MediaType_Tray3"},
        {"InTray4", "MediaType_Tray4"}, {"InTrayLCT", "MediaType_LCT"}, {"InTrayManual", "MediaType_Manual"},
    };
    // Entries are matched by their stored key and not by position: if PTInfoEach[0] holds
    // "InTray2", MediaType_Tray2 edits that entry's nPaperType2. An entry with another key adds no
    // row.
    for (int i = 0; i < PTINFO_TRAYS; i++) {
        char szKey[33];
        // Copies at most 32 characters and always terminates the result, so a key that fills its
        // field is still compared as a proper string.
        lstrcpynA(szKey, d->PTInfoEach[i].szKey, sizeof(szKey));
        for (const auto& k : kTrayKeys)
            if (KeyEqualsA(szKey, k[0]))
                Add(l, k[1], &d->PTInfoEach[i].nPaperType2, 5);
    }

    Add(l, "Copies", &d->nCopies, 6);
    Add(l, "Collate", &d->bCollate, 4);
    Add(l, "JobOffset", &d->bJobOffset, 4);
    Add(l, "OutputMethod", &d->nOutputMethod, 4);
    Add(l, "PaperOption1", &d->bPaperOption1, 4);
    Add(l, "PaperOption2", &d->bPaperOption2, 4);
    Add(l, "UserPaper_Width", &d->sizInUserDefPaperMM.cx, 5);
    Add(l, "UserPaper_Length", &d->sizInUserDefPaperMM.cy, 5);
    Add(l, "OutUserPaper_Width", &d->sizOutUserDefPaperMM.cx, 5);
    Add(l, "OutUserPaper_Length", &d->sizOutUserDefPaperMM.cy, 5);
    Add(l, "JobName", &d->nJobName, 4);
    Add(l, "HidePassword", &d->bHidePassword, 4);

    // Must come after the first MediaType row, which it replaces: the item then edits the media
    // type of the tray entry instead of nMediaType. Without an entry the NULL row leaves the item
    // unbound rather than falling back to nMediaType.
    if (c && c->MediaTypeDetail) {
        PTINFO* e = MediaDetailEntry(d);
        Add(l, "MediaType", e ? (void*)&e->nPaperType2 : NULL, 5);
        if (c->MediaWeight)
            Add(l, "MediaWeight", e ? (void*)&e->nPaperWeight : NULL, 5);
        if (c->MediaColor)
            Add(l, "MediaColor", e ? (void*)&e->nPaperColor : NULL, 5);
        if (c->MediaPrePunched)
            Add(l, "MediaPrePunched", e ? (void*)&e->nPaperPrePunched : NULL, 4);
    }

    Add(l, "ServerSetting", &d->nServerSetting, 5);
    Add(l, "TreeDomainName", d->szTreeDomainName, 9);
    Add(l, "ExpenseCode", d->szExpenseCode, 9);
    Add(l, "Nup", &d->bNup, 4);
    Add(l, "Nup_op", &d->nNup, 4);
    Add(l, "Combination", &d->bLayout, 4);
    Add(l, "Combination_op", &d->nLayoutMode, 4);
    Add(l, "Rotate180", &d->bRotate180, 4);
    Add(l, "SaveBlankPaper", &d->bStopBlankPaper, 4);
    Add(l, "Chapter", &d->bChapterMode, 4);
    Add(l, "DoubleSides", &d->nDuplex, 4);
    Add(l, "AdhesiveBind", &d->bMusenToji, 4);

    // The three keywords are variants of one control and all edit nBinding, but only one is added
    // in a run. A landscape answer of 1 or 0 picks a PRN variant; any other answer keeps the MFP
    // one.
    const char* pszEdge = "BindingEdge_MFP";
    if (c && c->BindingEdge) {
        int nLand = IsPrintLandscape(d);
        pszEdge = nLand == 1 ? "BindingEdge_PRN_Landscape" : nLand == 0 ? "BindingEdge_PRN_Portrait" : "BindingEdge_MFP";
    }
    Add(l, pszEdge, &d->nBinding, 4);

    Add(l, "BindingShift", &d->bBinding, 4);
    Add(l, "ImageShift", &d->bImgShift, 4);
    Add(l, "NupStyle", &d->nPageLayout, 4);
    Add(l, "BorderLine", &d->bNupBorder_ui, 4);
    Add(l, "BorderLine_op", &d->bPageBorder, 4);
    Add(l, "PosterMarginLine", &d->nPosterMarginLine, 4);
    Add(l, "BookletBinding", &d->nBookletOrder, 4);
    Add(l, "BookletBorder", &d->bBookletBorder, 4);
    Add(l, "BindShift_Mode", &d->nBindingMode, 4);

    // Millimetre and inch values live in separate fields. Only the field of the current unit is
    // bound, so after a unit change the items must be bound again before they are read or written.
    BOOL bInch = d->byBindingUnit != 0;
    Add(l, "BindShift_Front", bInch ? &d->nBindingUp_Inch : &d->nBindingUp, 5);
    Add(l, "BindShift_Back", bInch ? &d->nBindingDown_Inch : &d->nBindingDown, 5);
    Add(l, "BindShift_Unit", &d->byBindingUnit, 4);
    Add(l, "BindShift_Same", &d->bBindingSame, 4);

    // The flag is reused, now for the image shift, whose unit is independent of the binding
    // shift's.
    bInch = d->byImageShiftUnit != 0;
    Add(l, "ImgShiftPrn_FrontH", bInch ? &d->nFrontImgShiftX_Inch : &d->nFrontImgShiftX, 5);
    Add(l, "ImgShiftPrn_FrontV", bInch ? &d->nFrontImgShiftY_Inch : &d->nFrontImgShiftY, 5);
    Add(l, "ImgShiftPrn_BackH", bInch ? &d->nBackImgShiftX_Inch : &d->nBackImgShiftX, 5);
    Add(l, "ImgShiftPrn_BackV", bInch ? &d->nBackImgShiftY_Inch : &d->nBackImgShiftY, 5);
    Add(l, "ImgShiftPrn_Unit", &d->byImageShiftUnit, 4);

    Add(l, "PrintPosition", &d->nPrintPosition, 4);
    Add(l, "Staple", &d->bStaple, 4);
    Add(l, "Staple_op", &d->nStapleMode, 4);
    Add(l, "HolePunch", &d->bPunch, 4);
    Add(l, "HolePunch_op", &d->nPunchNum, 4);
    Add(l, "CenterStaple", &d->bCenterStapleFold, 4);
    Add(l, "CenterErase", &d->bCenterErase, 4);
    Add(l, "OutputTray", &d->nOutBin, 5);
    Add(l, "OutputOrder", &d->nOutputMode, 4);
    Add(l, "Folding", &d->bFolding, 4);
    Add(l, "Folding_op", &d->nFoldingMode, 4);
    Add(l, "Trim", &d->bTrim, 4);
    Add(l, "DivideOutput", &d->bPageLoop, 4);
    Add(l, "DivideFinish", &d->nPageLoopNum, 5);
    Add(l, "PileMode", &d->bPileMode, 4);
    Add(l, "Tandem", &d->bTandem, 4);
    Add(l, "PerfectBinding", &d->bPerfectBinding, 4);
    Add(l, "TABImageShift", &d->bTABImageShift, 4);
    Add(l, "PaperArrangement", &d->bPaperArrangement, 4);
    Add(l, "PBCoverMode", &d->nPBCoverMode, 4);
    Add(l, "PBCoverTray", &d->nPBCoverTray, 4);
    Add(l, "PBCoverDuplex", &d->bPBCoverDuplex, 4);
    Add(l, "PBCoverTriming", &d->bPBCoverTriming, 4);
    Add(l, "PerfectBinding_Unit", &d->byPerfectBindingUnit, 4);

    // The spine width has one keyword whose field follows the unit, whereas the tab shift below
    // has a keyword per unit, so the item of the other unit stays unbound.
    Add(l, "PBSpinWidth", d->byPerfectBindingUnit ? &d->nPBSpinWidth_Inch : &d->nPBSpinWidth, 5);
    Add(l, "TABImageShift_Unit", &d->byTABImageShiftUnit, 4);
    if (!d->byTABImageShiftUnit)
        Add(l, "TABImageShift_MM", &d->nTABImageShift, 5);
    else
        Add(l, "TABImageShift_Inch", &d->nTABImageShift_Inch, 5);

    Add(l, "FrontCover", &d->bFrontCover, 4);
    Add(l, "FrontCover_op", &d->nFrontCoverMode, 4);
    Add(l, "FCoverTray", &d->nFrontCoverTray, 5);
    Add(l, "BackCover", &d->bBackCover, 4);
    Add(l, "BackCover_op", &d->nBackCoverMode, 4);
    Add(l, "BCoverTray", &d->nBackCoverTray, 5);
    Add(l, "OHP_Interleave", &d->bOHP, 4);
    Add(l, "OHP_Interleave_op", &d->nOHPMode, 4);
    Add(l, "OHPIntTray", &d->nOHPTray, 5);
    Add(l, "SeparatePage", &d->CoverPrinter.bSeparator, 4);
    Add(l, "SeparatePage_op", &d->CoverPrinter.nSeparatorMode, 4);
    Add(l, "SeparatePageTray", &d->CoverPrinter.nSeparatorTray, 5);

    Add(l, "Watermark", &d->bWmk, 4);
    Add(l, "Watermark_op", &d->wWmkListPos, 6);
    Add(l, "HeaderFooter", &d->bHeadFooter, 4);
    Add(l, "CopyProtect", &d->bCopyProtect, 4);
    Add(l, "Overlay", &d->bOverlay, 4);
    Add(l, "Overlay_op", &d->nFormListPos, 5);
    Add(l, "Ovl_Create", &d->bCreateForm, 4);
    Add(l, "Ovl_Pages", &d->nOverlay, 4);
    Add(l, "Ovl_Placement", &d->nFormLaying, 4);
    Add(l, "DateTime", &d->DateTimePageNo.bDateTime, 4);
    Add(l, "PageNumber", &d->DateTimePageNo.bPageNo, 4);
    Add(l, "DPE_DateTimeColor", &d->DateTimePageNo.nDT_Color, 4);
    Add(l, "DPE_PageNumStartPage", &d->DateTimePageNo.nPN_StartPage, 8);
    Add(l, "DPE_PageNumStartNum", &d->DateTimePageNo.nPN_StartNum, 8);
    Add(l, "DPE_PageNumColor", &d->DateTimePageNo.nPN_PrintNumColor, 4);
    Add(l, "Numbering", &d->bNumbering, 4);

    Add(l, "WM_Style", &d->WmkInfo.nStyle, 5);
    Add(l, "WM_Color", &d->WmkInfo.crColor, 10);
    Add(l, "WM_Size", &d->WmkInfo.wSize, 6);
    Add(l, "WM_Box", &d->WmkInfo.wFrame, 6);
    Add(l, "WM_Pos_X", &d->WmkInfo.ptWmkPos.x, 8);
    Add(l, "WM_Pos_Y", &d->WmkInfo.ptWmkPos.y, 8);
    Add(l, "WM_Angle", &d->WmkInfo.nAngle, 5);
    Add(l, "WM_Transparent", &d->WmkInfo.bBkGrnd, 4);
    Add(l, "WM_FirstPage", &d->WmkInfo.bFstPg, 4);
    Add(l, "WM_Repeat", &d->WmkInfo.bMultiStamp, 4);

    // Shares bNumbering with the Numbering item above, so a value written through one item is seen
    // through the other. The DPE_DateTime and DPE_PageNumber rows share their fields with DateTime
    // and PageNumber in the same way.
    Add(l, "HF_Numbering", &d->bNumbering, 4);
    Add(l, "HF_Type", &d->nNumberingType, 4);
    Add(l, "HF_PagetoPrint", &d->nNumberingMode, 4);
    Add(l, "HF_StartNumber", &d->nNumberingStartNum, 5);
    Add(l, "HF_Color", &d->nNumberingColor, 4);
    Add(l, "HFE_PrintHeader", &d->bHFE_PrintHeader, 4);
    Add(l, "HFE_PrintFooter", &d->bHFE_PrintFooter, 4);
    Add(l, "HFE_TextColor", &d->nHFE_TextColor, 5);

    Add(l, "CP_StampText", &d->bStamp, 4);
    Add(l, "CP_StampType", &d->nStampType, 4);
    Add(l, "CP_FixedStamp_op", &d->nFixedStamp, 4);
    Add(l, "CP_RegistStamp_op", &d->nRecordStamp, 4);
    Add(l, "CP_DateTime", &d->bTimeDate, 4);
    Add(l, "CP_SerialNumber", &d->bSerialNo, 4);
    Add(l, "CP_Pattern", &d->nPattern, 4);
    Add(l, "CP_PatternSize", &d->nPatternSize, 4);
    Add(l, "CP_Angle", &d->nAngle, 4);
    Add(l, "CPE_DistributionNumber", &d->bDistributionNumber, 4);
    Add(l, "CPE_JobNumber", &d->bJobNumber, 4);
    Add(l, "CPE_CompositeMethod", &d->bCompositeMethod, 4);
    Add(l, "CPE_CP_Pattern", &d->nBackPattern, 4);
    Add(l, "CPE_CP_Placement", &d->nCPE_CP_Placement, 4);
    Add(l, "CPE_CP_Color", &d->nCPE_CP_Color, 4);
    Add(l, "CPE_CP_Density", &d->nCPE_CP_Density, 9);
    Add(l, "CPE_SS_Placement", &d->nCPE_SS_Placement, 4);
    Add(l, "CPE_SS_Color", &d->nCPE_SS_Color, 4);
    Add(l, "CPE_SS_Density", &d->nCPE_SS_Density, 9);
    Add(l, "DPE_DateTime", &d->DateTimePageNo.bDateTime, 4);
    Add(l, "DPE_DateTimePagetoPrint", &d->DateTimePageNo.nDT_PagetoPrint, 5);
    Add(l, "DPE_PageNumber", &d->DateTimePageNo.bPageNo, 4);

    // The colour mode sits in nColorMode either way; the model decides which keyword reaches it,
    // and the two-colour choice is bound only on models that have it.
    if (c && c->_2Color) {
        Add(l, "SelectColor", &d->nColorMode, 4);
        Add(l, "TwoColors", &d->nSelectTwoColors, 4);
    } else {
        Add(l, "SelectColor_RB", &d->nColorMode, 4);
    }

    Add(l, "ColorSetting", &d->nColorMatch, 4);
    Add(l, "Resolution", &d->byResolution, 4);
    Add(l, "Pattern", &d->nColorPattern, 4);
    Add(l, "ImageCompression", &d->nCompressMode, 4);
    Add(l, "GlossyMode", &d->bGlossyMode, 4);
    Add(l, "Point4Character", &d->bPoint4Char, 4);
    Add(l, "DiminBarcode", &d->bDiminBarcode, 4);
    Add(l, "ColorSeparation", &d->bColorSeparation, 4);
    Add(l, "EdgeType", &d->bEdgeType, 4);
    Add(l, "EdgeType_op", &d->nEdgeType, 4);
    Add(l, "TonerSave", &d->bTonerSave, 4);
    Add(l, "ColAdj_Object", &d->ColorAdjustMFP.nMatchSettings, 4);
    Add(l, "ColAdj_EachObject_op", &d->ColorAdjustMFP.nMatchType, 4);

    ColorAdjustMFP& a = d->ColorAdjustMFP;
    COLORMATCH* m = &a.MatchAll;
    COLORBALANCE* b = &a.BalanceAll;
    COLOROTHERS* o = &a.OthersAll;
    // With settings of 1 the adjustment is kept per object, and the pointers move from the common
    // records to those of one object: type 1 takes EachPhoto, other types EachText.
    if (a.nMatchSettings == 1) {
        COLOREACHOBJ* e = a.nMatchType == 1 ? &a.EachPhoto : &a.EachText;
        m = &e->Match;
        b = &e->Balance;
        o = &e->Others;
    }
    Add(l, "ColAdj_ColorMatchType", &m->nType, 4);
    Add(l, "ColAdj_Brightness", &m->nBrightness, 9);
    Add(l, "ColAdj_Contrast", &m->nContrast, 9);
    Add(l, "ColAdj_Saturation", &m->nSaturation, 9);
    Add(l, "ColAdj_Cyan", &b->nCyan, 9);
    Add(l, "ColAdj_Magenta", &b->nMagenta, 9);
    Add(l, "ColAdj_Yellow", &b->nYellow, 9);
    Add(l, "ColAdj_Black", &b->nBlack, 9);
    Add(l, "ColAdj_PureBlack", &o->nPureBlack, 4);
    Add(l, "ColAdj_Screen", &o->nScreen, 4);
    Add(l, "ColAdj_Smoothing", &o->nSmoothing, 4);

    Add(l, "ColAdj_MatchBalance", &a.EachEtc.nMatchBalance, 4);
    Add(l, "ColAdj_ScreenSmooth", &a.EachEtc.nScreenSmooth, 4);
    Add(l, "Dnst_Density", &d->nMonoDensity, 9);
    Add(l, "ColAdj_Brightness", &d->nMonoBrightness, 9);
    Add(l, "ColAdj_Contrast", &d->nMonoContrast, 9);
    Add(l, "RGBProf", &d->nCommonRGBColor, 5);

    Add(l, "Img_RGBColorMatch", &d->ColorImage.nColorChg, 4);
    Add(l, "Img_RGBGray", &d->ColorImage.nMkBlack, 4);
    Add(l, "Img_Halftone", &d->ColorImage.nScreen, 4);
    Add(l, "Text_RGBColorMatch", &d->ColorChar.nColorChg, 4);
    Add(l, "Text_RGBGray", &d->ColorChar.nMkBlack, 4);
    Add(l, "Text_Halftone", &d->ColorChar.nScreen, 4);
    Add(l, "Graphics", &d->nColorGraphics, 4);
    Add(l, "Graph_RGBColorMatch", &d->ColorGraphics.nColorChg, 4);
    Add(l, "Graph_RGBGray", &d->ColorGraphics.nMkBlack, 4);
    Add(l, "Graph_Halftone", &d->ColorGraphics.nScreen, 4);

    // With this capability one pair of profile items serves whichever object is being adjusted, so
    // its fields follow the match settings. Without it each object has its own pair of items, and
    // all three pairs are bound at once.
    if (c && c->ColorAdjustIccProf) {
        // The text profiles are the default and also serve when the adjustment is not made per
        // object.
        SHORT* pRgb = &d->nCharRGBColor;
        SHORT* pDest = &d->nCharDestColor;
        if (a.nMatchSettings == 1 && a.nMatchType == 1) {
            pRgb = &d->nImageRGBColor;
            pDest = &d->nImageDestColor;
        } else if (a.nMatchSettings == 1 && a.nMatchType == 2) {
            pRgb = &d->nGraphicsRGBColor;
            pDest = &d->nGraphDestColor;
        }
        Add(l, "ColAdj_RGBProf", pRgb, 5);
        Add(l, "ColAdj_DestinationProf", pDest, 5);
    } else {
        Add(l, "Img_RGBProf", &d->nImageRGBColor, 5);
        Add(l, "Img_Destination", &d->nImageDestColor, 5);
        Add(l, "Text_RGBProf", &d->nCharRGBColor, 5);
        Add(l, "Text_Destination", &d->nCharDestColor, 5);
        Add(l, "Graph_RGBProf", &d->nGraphicsRGBColor, 5);
        Add(l, "Graph_Destination", &d->nGraphDestColor, 5);
    }

    Add(l, "ICM_Method", &d->ColorICM.nMethod, 4);
    Add(l, "ICM_Intent", &d->ColorICM.nIntent, 4);
    Add(l, "FontDownload", &d->nFontDownLoad, 4);
    Add(l, "FontSubstitute", &d->nTTFont, 4);
    Add(l, "UserAuthentication", &d->bUserAuthentication, 4);
    Add(l, "AccountTrack", &d->bAccountTracking, 4);
    Add(l, "EmailNotify", &d->bEmailNotify, 4);
    Add(l, "UserAuthentication_RB", &d->nUserAuthType, 4);
    Add(l, "OverlayForPPT", &d->bPPTRmvWhiteBkg, 3);
}

// A row either binds a field by its byte offset or, with FLAG_ONLY, just marks the item as a
// printer-level one.
struct DEVOPTBINDING {
    const char* pszKey;
    DWORD       dwOffset;   // into DEVOPTION, or (DWORD)-1 for the flag only
    DWORD       dwType;
};

constexpr DWORD FLAG_ONLY = (DWORD)-1;

constexpr DEVOPTBINDING kDevOptBindings[] = {
    {"Vistaline", 558, 4},
    {"AutoAcquisition", 560, 5},
    {"DestCustomize", 562, 4},
    {"EMFSpool", 952, 5},
    {"DisplayConstMsg", 954, 5},
    {"UseServerForm", 956, 5},
    {"FirstSheetAll", 958, 5},
    {"HardSecurityMode", 960, 5},
    {"RefreshOption", FLAG_ONLY, 0},
    {"AcquisitionSetting", FLAG_ONLY, 0},
    {"StartUp", FLAG_ONLY, 0},
    {"MediaType_Size", FLAG_ONLY, 0},
    {"MediaType_Orientation", FLAG_ONLY, 0},
    {"MediaType_Paper", FLAG_ONLY, 0},
    {"MediaType_Weight", FLAG_ONLY, 0},
    {"MediaType_Color", FLAG_ONLY, 0},
    {"MediaType_Hole", FLAG_ONLY, 0},
    {"DestPrinterName_op", FLAG_ONLY, 0},
    {"Settings_UserName", FLAG_ONLY, 0},
    {"Settings_HostName", FLAG_ONLY, 0},
    {"Settings_AccessNumber", FLAG_ONLY, 0},
    {"CustomPaperList", FLAG_ONLY, 0},
    {"Paper_Add", FLAG_ONLY, 0},
    {"Paper_Del", FLAG_ONLY, 0},
    {"Paper_Name", FLAG_ONLY, 0},
    {"Paper_Unit", FLAG_ONLY, 0},
};
// The offsets in the table are plain numbers, so a changed layout of DEVOPTION has to stop the
// build here; otherwise an item would edit whatever field had moved to that place.
static_assert(offsetof(DEVOPTION, Vistaline) == 558 && offsetof(DEVOPTION, AutoAcquisition) == 560 &&
              offsetof(DEVOPTION, CustomAcquisition) == 562 && offsetof(DEVOPTION, EMFSpool) == 952 &&
              offsetof(DEVOPTION, DisplayConstMsg) == 954 && offsetof(DEVOPTION, HardSecurityMode) == 960,
              "device-option bindings");

// The selection dword of a DeviceOption item: the element at the row's
// position in the list; NULL for a row at or past the array's end.
void* DevOptionSelField(DEVOPTION* pDevOpt, const DEVOPTIONROW* pList, const WCHAR* pszFeature)
{
    // The row number is also the index into Option, so the order of the list decides where a
    // selection is stored. A NULL list ends the loop at once and gives NULL.
    for (int i = 0; pList && pList[i].hdr.szKeyword[0]; i++) {
        char szKey[33];
        lstrcpynA(szKey, pList[i].hdr.szKeyword, sizeof(szKey));
        WCHAR szWide[UIITEM_KEYLEN + 1] = L"";
        MultiByteToWideChar(CP_ACP, 0, szKey, -1, szWide, UIITEM_KEYLEN);
        // A keyword of 32 characters leaves no room for the terminator in the 32 characters
        // offered to the conversion, so the end is set by hand.
        szWide[UIITEM_KEYLEN] = 0;
        // The invariant locale keeps the match the same for every user language. The length of -1
        // requires pszFeature to be terminated.
        if (CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, szWide, -1, pszFeature, -1) == CSTR_EQUAL)
            return i < DEVOPTION_MAX_OPTIONS ? &pDevOpt->Option[i] : NULL;
        // Later rows have no element in Option either, so the search need not go on.
        if (i >= DEVOPTION_MAX_OPTIONS)
            return NULL;
    }
    return NULL;
}

// The row of the registered custom papers that the user-paper list has
// current; NULL for an index at or past the printer's count.
CUSTOMPAPERROW* CurrentCustomPaperRow(PAGEDATA* pData)
{
    int n = g_CurUserPaperIndex;
    int nCount = pData->CustomPaperData.PaperCount;
    // The count comes from the stored data and may exceed the array, so it is cut to the rows that
    // exist before the index is checked against it.
    if (nCount > CUSTOMPAPER_ROWS)
        nCount = CUSTOMPAPER_ROWS;
    if (n < 0 || n >= nCount)
        return NULL;
    return &pData->CustomPaperData.Rows[n];
}

}  // namespace

/***********************************************************************
 *  BindUIItems
 *
 * Every item gets the field its control edits for the sheet given, or none.
 */
void BindUIItems(HWND hDlg, DWORD dwChangedCtl, UIITEM* pItems, OEMDEV* pDev, DEVOPTION* pDevOpt,
                 PAGEDATA* pPageData, const DEVOPTIONROW* pDevOptList)
{
    if (!pItems)
        return;
    // Clears the whole table first, so an item that finds no field this time cannot keep a pointer
    // into the sheet of an earlier run. bPrinterLevel is not reset here.
    for (UIITEM* p = pItems; p->szFeature[0]; p++) {
        p->pField = NULL;
        p->dwFieldType = 0;
    }
    // A run for a single DeviceOption row has no sheet to work on. Dropping the devmode leaves its
    // items unbound, and the calls below get NULL for it.
    if (g_CstSingleItem != -1)
        pDev = NULL;
    // The keyword of this item depends on the orientation, so the adjustment comes before the
    // lookups by keyword.
    if (g_CapsBlock && g_CapsBlock->BindingEdge)
        AdjustBindingEdgeItem(g_CapsBlock, pDev);

    BINDLIST* pList = NULL;
    if (pDev) {
        // The zero fill matters: it makes nRows 0 and every slot empty. If the allocation fails,
        // the devmode items stay unbound and the device options are still bound.
        pList = (BINDLIST*)LocalAlloc(LPTR, sizeof(BINDLIST));
        if (pList)
            AddDevmodeBindings(pList, pDev, g_CapsBlock);
    }
    // The custom-paper list is asked only when an item edits its row: a
    // dialog without the list answers no.
    int nPaperRow = -1;
    // Used with nPaperRow, which has three states: -1 for not yet asked, 0 for no selection to
    // edit, 1 for a selection, whose row may still be NULL.
    CUSTOMPAPERROW* pPaper = NULL;

    for (int i = 0; pItems[i].szFeature[0]; i++) {
        UIITEM* p = &pItems[i];
        // Items with a name table reference are left to the device-data library at the end of the
        // loop.
        if (pList && !p->dwNameTableRef) {
            const BINDING* b = Find(pList, p->szFeature);
            if (b) {
                p->pField = b->pField;
                p->dwFieldType = b->dwType;
            }
        }
        // The steps run from the devmode to the library, and a later one overwrites the field of
        // an earlier one, so their order is the order of precedence.
        if (pDevOpt) {
            if (p->bDevOptionItem) {
                // Assigned even when NULL, so a row beyond the Option array ends up unbound but is
                // still marked as a printer-level item.
                p->pField = DevOptionSelField(pDevOpt, pDevOptList, p->szFeature);
                p->dwFieldType = 8;
                p->bPrinterLevel = 1;
            } else if (!p->dwNameTableRef) {
                for (const DEVOPTBINDING& d : kDevOptBindings) {
                    if (!KeyEquals(d.pszKey, p->szFeature))
                        continue;
                    // For a flag-only keyword the field and type stay as they were.
                    if (d.dwOffset != FLAG_ONLY) {
                        p->pField = (BYTE*)pDevOpt + d.dwOffset;
                        p->dwFieldType = d.dwType;
                    }
                    p->bPrinterLevel = 1;
                }
            }
        }
        if (!p->dwNameTableRef) {
            BOOL bWidth = KeyEquals("Paper_Width", p->szFeature), bLength = KeyEquals("Paper_Length", p->szFeature);
            // The answer is kept for the rest of the loop, so width and length use the same row
            // and the dialog is asked at most once per run. Without page data or a changed control
            // it is not asked at all.
            if ((bWidth || bLength) && nPaperRow < 0) {
                nPaperRow = pPageData && dwChangedCtl && GetUserPaperListSel(hDlg) ? 1 : 0;
                pPaper = nPaperRow ? CurrentCustomPaperRow(pPageData) : NULL;
            }
            // A selection without a valid row clears the field, so the item cannot edit another
            // paper. With no selection the item keeps what the earlier steps gave it.
            if ((bWidth || bLength) && nPaperRow) {
                p->pField = pPaper ? (bWidth ? (void*)&pPaper->nWidth : (void*)&pPaper->nLength) : NULL;
                p->dwFieldType = 8;
                p->bPrinterLevel = 1;
            }
        }
        if (p->dwNameTableRef && DDProcs().DDProc_FeatureNameValuePtr) {
            DWORD dwType = 0;
            void* pField = DDProcs().DDProc_FeatureNameValuePtr(p->szFeature, pDev, pDevOpt, &dwType);
            // A NULL answer leaves the earlier binding in place, for example the selection field
            // of a DeviceOption item.
            if (pField) {
                p->pField = pField;
                p->dwFieldType = dwType;
            }
        }
    }
    // The items hold copies of the field pointers, which lead into the caller's records and not
    // into this list, so the bindings outlive it.
    if (pList)
        LocalFree(pList);
}
