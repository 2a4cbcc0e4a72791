// The default private devmode: the static image, its completion from each
// feature's default in the description file, the printer-font substitution
// table, the locale's paper and units, and the printers' stored defaults.
#include "core/devmode/defdevmode.h"
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"
#include "core/ciphers/ciphers.h"
#include "core/devmode/devmode.h"

#include <winspool.h>

// Builds the default private devmode in layers. A static object fills the image with fixed values
// at load time, BuildDefaultOEMDev lays the description file's defaults over it, and
// ApplyLocaleDefaults then sets paper and units for the user. The layers share g_DefaultOEMDev and
// g_DefaultPerPageEntry, and a feature without a default keeps the value of the layer below, so
// ResetDefaultOEMDev has to run before another description file is applied. The readers of
// printer-stored defaults fill the caller's buffer and leave the shared image alone.
OEMDEV g_DefaultOEMDev;
// Follows g_DefaultOEMDev.nPaperSize; ApplyLocaleDefaults writes it even when it gets no
// capability block.
WORD g_DefaultTabPaperSize;

// The static tables the defaults are looked up in: the short and the full
// profile tables differ only for the object RGB source profiles.
struct DEFTABLE {
    // The name is also the section name in the description file: BuildDefaultOEMDev hands the same
    // text to the reader and to FindTable, so a row renamed on one side only loses its default.
    const char* pszFeature;
    const OPTTBLREC* pShort;
    const OPTTBLREC* pFull;
};
static const DEFTABLE kDefTables[] = {
    {"ColorSetting", g_ColorSettingTable, g_ColorSettingTable},
    {"Text_RGBColorMatch", g_TextRGBColorMatchTable, g_TextRGBColorMatchTable},
    {"Text_Halftone", g_TextHalftoneTable, g_TextHalftoneTable},
    {"Text_RGBGray", g_TextRGBGrayTable, g_TextRGBGrayTable},
    {"Img_RGBColorMatch", g_ImgRGBColorMatchTable, g_ImgRGBColorMatchTable},
    {"Img_Halftone", g_ImgHalftoneTable, g_ImgHalftoneTable},
    {"Img_RGBGray", g_ImgRGBGrayTable, g_ImgRGBGrayTable},
    {"Graph_RGBColorMatch", g_GraphRGBColorMatchTable, g_GraphRGBColorMatchTable},
    {"Graph_Halftone", g_GraphHalftoneTable, g_GraphHalftoneTable},
    {"Graph_RGBGray", g_GraphRGBGrayTable, g_GraphRGBGrayTable},
    {"RGBProf", g_RGBProfTable, g_RGBProfTable},
    {"Text_RGBProf", g_TextRGBProfTable, g_TextRGBProfAllTable},
    {"Img_RGBProf", g_ImgRGBProfTable, g_ImgRGBProfAllTable},
    {"Graph_RGBProf", g_GraphRGBProfTable, g_GraphRGBProfAllTable},
    {"Text_Destination", g_TextDestinationTable, g_TextDestinationTable},
    {"Img_Destination", g_ImgDestinationTable, g_ImgDestinationTable},
    {"Graph_Destination", g_GraphDestinationTable, g_GraphDestinationTable},
    {"SimulationProf", g_SimulationProfTable, g_SimulationProfTable},
    {"DestinationProf", g_DestinationProfTable, g_DestinationProfTable},
    {"Simu_CMYKGray", g_SimuCMYKGrayTable, g_SimuCMYKGrayTable},
    {"EdgeType_op", g_OptEdgeType_op, g_OptEdgeType_op},
    {"DoubleSides", g_OptDoubleSides, g_OptDoubleSides},
    // Tables of 146-byte rows: their readers step by each row's own size.
    {"CPE_CP_Pattern", (const OPTTBLREC*)g_OptCPE_CP_Pattern, (const OPTTBLREC*)g_OptCPE_CP_Pattern},
    {"Nup_op", (const OPTTBLREC*)g_OptNup_op, (const OPTTBLREC*)g_OptNup_op},
};

// NULL for a feature without a table here: its default then leaves the field.
static const OPTTBLREC* FindTable(const char* pszFeature, BOOL bShort)
{
    for (const DEFTABLE& t : kDefTables)
        if (QNV_KeyEqual(t.pszFeature, pszFeature))
            return bShort ? t.pShort : t.pFull;
    // Features such as Smoothing_op and Thinning_op end up here too; BuildDefaultOEMDev takes
    // their lists from the capability block instead.
    return NULL;
}

static PERPAGEENTRY MakeDefaultPerPageEntry(void)
{
    // These are the values a per-page entry keeps when the description file names no default;
    // BuildDefaultOEMDev later replaces only staple, print type, paper source and insert page.
    PERPAGEENTRY e;
    ZeroMemory(&e, sizeof(e));
    e.nPaperSource = 32767;
    e.nStaple = 255;
    e.nHolePunch = 255;
    e.TabText.nPositionV = 1;
    e.TabText.nPositionH = 1;
    e.TabText.dwSize = 12;
    e.TabText.nRealTabPos = 1;
    e.nInsertPage = 1;
    return e;
}

PERPAGEENTRY g_DefaultPerPageEntry = MakeDefaultPerPageEntry();

static void SetSize(OEMSIZE16* p, SHORT cx, SHORT cy) { p->cx = cx; p->cy = cy; }

// The image before any description file is read.
static OEMDEV MakeStaticDefaultOEMDev(void)
{
    OEMDEV d;
    // A field not assigned below defaults to zero, so a new devmode field needs a line here only
    // when zero is not its default.
    ZeroMemory(&d, sizeof(d));
    d.dwSize = OEMDEV_SIZE;
    d.dwSignature = OEMDEV_SIGNATURE;
    d.dwVersion = OEMDEV_VERSION;
    d.dwOEMDevSize = OEMDEV_SIZE;
    lstrcpynA(d.szModelID, "ZQ8170", sizeof(d.szModelID));
    lstrcpynA(d.szPDLName, "PCLXL", sizeof(d.szPDLName));

    d.nOrientation = 1;
    d.nPaperSize = 9;
    SetSize(&d.sizPaper, 2100, 2970);
    d.rcMargin = {43, 43, 43, 43};
    SetSize(&d.sizInUserDefPaperMM, 2100, 2970);
    SetSize(&d.sizOutUserDefPaperMM, 2100, 2970);
    // These agree with what ToInch gives for the sizes above at factor 100: (2100 * 100 + 127) /
    // 254 = 827 and (2970 * 100 + 127) / 254 = 1169.
    d.sizInUserDefPaperIN = {827, 1169};
    d.sizOutUserDefPaperIN = {827, 1169};
    // ReadDefaultOutPaper treats 357 as an output paper that takes its size from sizPaper, which
    // is why the size below repeats the input paper's.
    d.nOutPaperSize = 357;
    SetSize(&d.sizOutPaper, 2100, 2970);
    d.bScaleAuto = 1;
    d.nScale = 100;
    d.nDefaultSource = 7;
    d.nMediaType = 257;
    d.PTInfoAuto.nPaperType2 = 256;
    d.PTInfoAuto.nPaperWeight = 257;
    d.PTInfoAuto.nPaperColor = 257;
    // Every tray entry starts with the same media values as PTInfoAuto; InitTrayMediaDefaults gets
    // the devmode again at the end of BuildDefaultOEMDev.
    for (PTINFO& t : d.PTInfoEach) {
        t.nPaperType2 = 256;
        t.nPaperWeight = 257;
        t.nPaperColor = 257;
    }

    d.nCopies = 1;
    d.bHidePassword = 1;
    d.nServerSetting = 1;

    d.nNup = 1;
    d.bPageBorder = 1;
    d.nDuplex = 1;
    d.nBookletOrder = 1;
    d.bPrintOrder = 1;
    d.byNupPages = 1;
    d.byNupOrder = 1;
    d.byPosterPages = 1;
    d.byBookletOrder = 1;
    d.wBookletMargin = 1;
    d.bBindingSame = 1;

    d.nStapleMode = 1;
    d.nPunchNum = 1;
    d.nOutBin = 257;
    d.nFoldingMode = 3;
    d.nPageLoopNum = 1;
    d.nPBCoverMode = 1;
    d.nPBCoverTray = 1;
    d.nPBSpinWidth = 100;
    d.nPBSpinWidth_Inch = 100;
    d.nTABImageShift = 125;
    d.nTABImageShift_Inch = 125;
    d.nFrontCoverMode = 1;
    d.nFrontCoverTray = 32767;
    d.nBackCoverMode = 1;
    d.nBackCoverTray = 32767;
    d.nOHPMode = 1;
    d.nOHPTray = 257;
    d.CoverPrinter.nSeparatorMode = 1;
    d.CoverPrinter.nSeparatorTray = 32767;

    d.WmkInfo.nStyle = 1;
    d.WmkInfo.wSize = 72;
    d.WmkInfo.crColor = 255;
    d.WmkInfo.wFrame = 1;
    d.WmkInfo.bBkGrnd = 1;
    d.nNumberingDensity = 1;
    d.nNumberingStartNum = 1;
    d.nDateStampMode = 1;
    d.nPageStampStartPage = 1;
    d.nPageStampStartNum = 1;
    d.nHFE_DevSetting = 1;
    d.bHFE_PrintHeader = 1;
    d.bHFE_PrintFooter = 1;
    d.dwHFE_StartNumber = 1;
    d.bHFE_Digit = 1;
    d.nHFE_TextColor = 1;
    d.bStamp = 1;
    d.nFixedStamp = 1;
    d.nRecordStamp = 1;
    d.nPatternSize = 1;
    d.nAngle = 1;
    d.bCompositeMethod = 1;
    d.nBackPattern = 1;
    d.nCPE_CP_Color = 1;
    d.nCPE_SS_Color = 1;
    DateTimePageNo& dt = d.DateTimePageNo;
    dt.nDT_PagetoPrint = dt.nDT_Color = dt.nDT_Position = 1;
    dt.nPN_StartPage = dt.nPN_StartNum = 1;
    dt.bPN_PrintCoverCK = 1;
    dt.nPN_PrintCover = dt.nPN_PrintNumColor = dt.nPN_PrintNumPos = 1;
    d.CP_DateTime.wTimeFormat = 1;
    d.DPE_DateTime.wTimeFormat = 1;
    d.dwStartNumber = 1;
    d.bDigit = 1;
    d.nFormListPos = -1;
    d.nOverlay = 2;

    d.ColorAdjustMFP.EachEtc.nMatchBalance = 1;
    d.ColorAdjustMFP.EachEtc.nScreenSmooth = 1;
    d.ColorICM.nMethod = 1;
    d.ColorICM.nIntent = 2;
    d.nResoH = 600;
    d.nResoV = 600;
    d.nResoHV = 848;
    d.nResoBit = 4;
    d.nColorPattern = 1;
    d.nCompressMode = 4;
    d.nSmoothing = 1;
    d.nThinning = 1;
    d.ColorImage.nColorChg = 1;
    d.ColorImage.nScreen = 1;
    d.ColorChar.nMkBlack = 1;
    d.ColorGraphics.nColorChg = 1;
    d.ColorGraphics.nScreen = 2;
    d.nColorGraphics = 1;
    d.nCommonRGBColor = d.nImageRGBColor = d.nCharRGBColor = d.nGraphicsRGBColor = 1;
    // The profile names belong to the RGB source ids set just above. BuildDefaultOEMDev replaces
    // an id and its name together, from one read, so the two stay a pair.
    lstrcpynW(d.CharRGBSc.szProfileName, L"sRGB", ARRAYSIZE(d.CharRGBSc.szProfileName));
    lstrcpynW(d.ImageRGBSc.szProfileName, L"sRGB", ARRAYSIZE(d.ImageRGBSc.szProfileName));
    lstrcpynW(d.GraphRGBSc.szProfileName, L"sRGB", ARRAYSIZE(d.GraphRGBSc.szProfileName));
    d.nJpegCompressRatio = 95;
    d.nJpegSamplingRate = 2;
    d.nFontDownLoad = 1;
    d.bPPTRmvWhiteBkg = 1;
    d.nLowDensity = 5;
    SetSize(&d.sizServerPaper, 2100, 2970);
    d.byUnused7838 = 128;
    return d;
}

// Built-in font substitution rows: TrueType face, printer font index, printer font.
struct SUBFONTROW {
    const char* pszTrueType;
    BYTE byPrnIndex;
    const char* pszPrinter;
};

static constexpr SUBFONTROW kSubFontRows[] = {
    {"Arial", 5, "Arial"},
    {"Courier New", 11, "Courier"},
    {"Times New Roman", 23, "Times New Roman"},
    {"Symbol", 20, "Symbol"},
    {"Wingdings", 26, "Wingdings"},
    // The Japanese Gothic and Mincho faces, in code page 932.
    {"\x82\x6C\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4E", 29, "HGGothic-Bold"},
    {"\x82\x6C\x82\x72\x20\x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E", 30, "HGPGothic-Bold"},
    {"\x82\x6C\x82\x72\x20\x96\xBE\x92\xA9", 31, "HGMincho-Light"},
    {"\x82\x6C\x82\x72\x20\x82\x6F\x96\xBE\x92\xA9", 32, "HGPMincho-Light"},
};
// Counts the leading rows of kSubFontRows that are used alone for the short list, so the Western
// faces must stay first and a face added among them must raise this number.
constexpr int kWesternSubFontRows = 5;

// The name fields are cleared in full, not just the row count: NumberSubFontRows sums all bytes of
// a name field, while lstrcpynA writes no further than the terminator. The tail of a longer old
// name would otherwise change the number of a shorter new one.
static void ClearSubFontTable(OEMDEV* d)
{
    ZeroMemory(d->SubTTFontName, sizeof(d->SubTTFontName));
    ZeroMemory(d->bySubPrnFontIndex, sizeof(d->bySubPrnFontIndex));
    ZeroMemory(d->SubPrnFontName, sizeof(d->SubPrnFontName));
    ZeroMemory(d->SubTTFontNameNumber, sizeof(d->SubTTFontNameNumber));
    d->SubFontEntryNum = 0;
}

static void AddSubFontRow(OEMDEV* d, const char* pszTrueType, BYTE byIndex, const char* pszPrinter)
{
    int i = d->SubFontEntryNum;
    // A full table drops further rows without a sign to the caller, and names that do not fit are
    // cut to leave room for the terminator.
    if (i >= SUBFONT_ROWS)
        return;
    lstrcpynA(d->SubTTFontName[i], pszTrueType, SUBFONT_NAME_LEN);
    lstrcpynA(d->SubPrnFontName[i], pszPrinter, SUBFONT_NAME_LEN);
    d->bySubPrnFontIndex[i] = byIndex;
    d->SubFontEntryNum = (WORD)(i + 1);
}

// Each used row's number is the byte sum of its 32-byte face name field.
static void NumberSubFontRows(OEMDEV* d)
{
    for (int i = 0; i < d->SubFontEntryNum && i < SUBFONT_ROWS; i++) {
        // Arial, for instance, gives 65 + 114 + 105 + 97 + 108 = 489, the zero bytes behind it
        // adding nothing. The cast to BYTE matters for the Japanese faces: byte 0x82 must count as
        // 130, not as a negative char.
        LONG sum = 0;
        for (int k = 0; k < SUBFONT_NAME_LEN; k++)
            sum += (BYTE)d->SubTTFontName[i][k];
        d->SubTTFontNameNumber[i] = sum;
    }
}

void ResetDefaultOEMDev(void)
{
    // The fresh image has SubFontEntryNum 0 and zeroed name fields, so the rows can be added
    // without ClearSubFontTable.
    g_DefaultOEMDev = MakeStaticDefaultOEMDev();
    g_DefaultPerPageEntry = MakeDefaultPerPageEntry();
    // Takes all nine built-in rows; the choice between five and nine needs the capability block
    // and is made in BuildDefaultOEMDev.
    for (int i = 0; i < kWesternSubFontRows + 4; i++)
        AddSubFontRow(&g_DefaultOEMDev, kSubFontRows[i].pszTrueType, kSubFontRows[i].byPrnIndex,
                      kSubFontRows[i].pszPrinter);
    NumberSubFontRows(&g_DefaultOEMDev);
}

namespace {
// Fills the image during static initialisation, so it is usable before any description file is
// opened. The order of initialisers between source files is not fixed, so a static object
// elsewhere must not read the image from its own constructor. kSubFontRows is constexpr and
// therefore ready by the time this runs.
struct StaticImageInit {
    StaticImageInit() { ResetDefaultOEMDev(); }
} s_StaticImageInit;
}

/***********************************************************************
 *  LoadXLFontDLL
 *
 * Replaces the substitution table with the rows of "XLFontSubList" whose
 * printer font the font library knows. A missing library, a missing
 * function or a failing InitXLFontData leaves the table as it was.
 */
typedef BOOL (WINAPI* INITXLFONTDATA)(DWORD);
typedef DWORD (WINAPI* GETXLFONTCOUNT)(void);
typedef BOOL (WINAPI* GETXLFONTDATA)(DWORD, BYTE*, WCHAR*, DWORD, DWORD);
typedef void (WINAPI* TERMXLFONTDATA)(void);

// A record is two 32-byte text fields: the TrueType face first, then the printer font that
// replaces it.
constexpr DWORD XLFONTSUB_REC = 64;

void LoadXLFontDLL(HINSTANCE hModule, QNVCTX* ctx, const WCHAR* pszFontLibrary)
{
    if (!ctx || !pszFontLibrary || !pszFontLibrary[0])
        return;
    WCHAR szPath[MAX_PATH];
    DWORD n = GetModuleFileNameW(hModule, szPath, MAX_PATH);
    if (n == 0 || n >= MAX_PATH)
        return;
    WCHAR* pSlash = NULL;
    for (WCHAR* p = szPath; *p; p++)
        if (*p == L'\\' || *p == L'/')
            pSlash = p;
    // Directory part, slash and library name together must stay below MAX_PATH so that the
    // terminator fits too. A slash at index 19 and a name of 12 characters make 19 + 1 + 12 = 32
    // characters plus the zero.
    if (!pSlash || (pSlash - szPath) + 1 + lstrlenW(pszFontLibrary) >= MAX_PATH)
        return;
    lstrcpyW(pSlash + 1, pszFontLibrary);

    // The path is complete, built from the folder of hModule, so the loader does not search other
    // folders for the name.
    HMODULE hLib = LoadLibraryW(szPath);
    if (!hLib)
        return;
    INITXLFONTDATA pfnInit = (INITXLFONTDATA)(void*)GetProcAddress(hLib, "InitXLFontData");
    GETXLFONTCOUNT pfnCount = (GETXLFONTCOUNT)(void*)GetProcAddress(hLib, "GetXLFontCount");
    GETXLFONTDATA pfnData = (GETXLFONTDATA)(void*)GetProcAddress(hLib, "GetXLFontData");
    TERMXLFONTDATA pfnTerm = (TERMXLFONTDATA)(void*)GetProcAddress(hLib, "TermXLFontData");
    // InitXLFontData is tested last, so it runs only once all four functions are known to exist.
    // TermXLFontData is not called on this path, since initialisation did not succeed.
    if (!pfnInit || !pfnCount || !pfnData || !pfnTerm || !pfnInit(0)) {
        FreeLibrary(hLib);
        return;
    }
    WORD nFonts = (WORD)pfnCount();
    OEMDEV* d = &g_DefaultOEMDev;
    // From here on the built-in rows are gone. If the section is missing or none of its fonts is
    // known to the library, the table stays empty instead of falling back.
    ClearSubFontTable(d);

    QNVLISTHDR hdr;
    if (CapsOpenSection(ctx, "XLFontSubList", &hdr)) {
        DWORD dwCount = CapsBoundCount(ctx, hdr.dwCount, sizeof(DWORD));
        // Rows keep the order of the section, and reading stops as soon as the table is full.
        for (DWORD r = 0; r < dwCount && d->SubFontEntryNum < SUBFONT_ROWS; r++) {
            BYTE rec[XLFONTSUB_REC] = {0};
            DWORD dwAt = CapsRecordOffset(ctx, &hdr, r);
            // An offset of zero stands for a record that cannot be located; it is skipped and the
            // following ones are still tried.
            if (!dwAt)
                continue;
            QNV_ReadRecord(ctx, dwAt, sizeof(rec), rec);
            char szTrueType[SUBFONT_NAME_LEN], szPrinter[SUBFONT_NAME_LEN];
            CapsCopyField(szTrueType, sizeof(szTrueType), rec, 32);
            CapsCopyField(szPrinter, sizeof(szPrinter), rec + 32, 32);
            // Looks the printer font up by name to get the library's index for it. The first font
            // that matches wins, so a record adds one row at most, and a record without a match
            // adds none.
            for (DWORD i = 0; i < nFonts; i++) {
                // Room for a library that counts the size in characters.
                WCHAR szName[64] = {0};
                BYTE byIndex = 0;
                if (!pfnData(i, &byIndex, szName, 64, 0))
                    continue;
                szName[63] = 0;
                char szAnsi[SUBFONT_NAME_LEN + 1] = {0};
                WideCharToMultiByte(CP_ACP, 0, szName, -1, szAnsi, SUBFONT_NAME_LEN, NULL, NULL);
                // WideCharToMultiByte does not promise a terminator when the name is too long for
                // the buffer, so one is set here before the comparison.
                szAnsi[SUBFONT_NAME_LEN - 1] = 0;
                if (QNV_KeyEqual(szAnsi, szPrinter)) {
                    AddSubFontRow(d, szTrueType, byIndex, szPrinter);
                    break;
                }
            }
        }
    }
    NumberSubFontRows(d);
    // The library is shut down before it is unloaded; the rows are copies in the devmode and do
    // not depend on it any more.
    pfnTerm();
    FreeLibrary(hLib);
}

// Fields of fixed records read by the builder.
static DWORD RecU32(const BYTE* p, DWORD dwOfs)
{
    // Copied bytewise because a field's address in a byte buffer need not be aligned for a DWORD.
    DWORD v;
    CopyMemory(&v, p + dwOfs, sizeof(v));
    return v;
}

// Reads the record that the section header marks as default; a dwDefaultRec of zero means there is
// none. Any read above zero bytes counts as success, and as the buffer was cleared first, fields
// beyond a short read come out as zero.
static BOOL ReadDefaultRecord(QNVCTX* ctx, const char* pszSection, BYTE* pRec, DWORD dwSize)
{
    QNVLISTHDR hdr;
    ZeroMemory(pRec, dwSize);
    return CapsOpenSection(ctx, pszSection, &hdr) && hdr.dwDefaultRec &&
           QNV_ReadAt(ctx, pRec, dwSize, hdr.dwDefaultRec) > 0;
}

// Converts tenths of a millimetre into inch units: k = 100 gives hundredths, k = 1000 thousandths
// of an inch. Adding 127, half of 254, rounds a positive value to the nearest unit. For v = 100,
// which is 10 mm, the results are 39 and 394.
static SHORT ToInch(LONG v, LONG k) { return (SHORT)((v * k + 127) / 254); }

// The buffer must hold 130 bytes. An empty key counts as no default, so callers need no check of
// their own.
static BOOL ReadDefaultKeyOf(QNVCTX* ctx, const char* pszSection, char* pszKey /* 130 */)
{
    return QNV_ReadDefaultKey(ctx, pszSection, pszKey, 130) && pszKey[0];
}

// The value of the row that the section's default key names, in a list of
// rows of any size.
static BOOL DefaultKeyValue(QNVCTX* ctx, const char* pszSection, const void* pList, DWORD* pdwValue)
{
    char szKey[130];
    if (!pList || !ReadDefaultKeyOf(ctx, pszSection, szKey))
        return FALSE;
    // Rows differ in size between tables, so the walk reads only the common header and steps by
    // the size stored in each row. An empty keyword ends the list.
    for (const BYTE* p = (const BYTE*)pList; ((const OPTROWHDR*)p)->szKeyword[0];) {
        const OPTROWHDR* pRow = (const OPTROWHDR*)p;
        if (QNV_KeyEqual(pRow->szKeyword, szKey)) {
            *pdwValue = pRow->dwValue;
            return TRUE;
        }
        // A size smaller than the header, zero above all, would keep the walk on the same spot or
        // inside the row, so it ends the search.
        if (pRow->dwSize < sizeof(OPTROWHDR))
            break;
        p += pRow->dwSize;
    }
    return FALSE;
}

static void ReadDefaultPaper(QNVCTX* ctx, const char* pszPaper, OEMDEV* d)
{
    DWORD dwRec = 0;
    BYTE rec[620];
    // Without a default record the static A4 paper stays as it is, and so do its margins.
    if (!FindDefaultPaperRecord(ctx, pszPaper, &dwRec))
        return;
    ZeroMemory(rec, sizeof(rec));
    if (QNV_ReadAt(ctx, rec, sizeof(rec), dwRec) <= 0)
        return;
    // The record stores 32-bit numbers that the devmode keeps as SHORT: the paper id at 16, width
    // and length at 24 and 28, and the four margins from 136 on.
    d->nPaperSize = (SHORT)RecU32(rec, 16);
    d->sizPaper.cx = (SHORT)RecU32(rec, 24);
    d->sizPaper.cy = (SHORT)RecU32(rec, 28);
    d->rcMargin.left = (SHORT)RecU32(rec, 136);
    d->rcMargin.top = (SHORT)RecU32(rec, 140);
    d->rcMargin.right = (SHORT)RecU32(rec, 144);
    d->rcMargin.bottom = (SHORT)RecU32(rec, 148);
}

static void ReadDefaultOutPaper(QNVCTX* ctx, OEMDEV* d)
{
    BYTE rec[320];
    if (!ReadDefaultRecord(ctx, "OutPaperSize", rec, sizeof(rec)))
        return;
    d->nOutPaperSize = (SHORT)RecU32(rec, 16);
    // Here the input paper's size is copied, so ReadDefaultPaper has to run before this method;
    // otherwise the output size would come from the previous layer.
    if (d->nOutPaperSize == 357) {
        d->sizOutPaper = d->sizPaper;
    } else {
        d->sizOutPaper.cx = (SHORT)RecU32(rec, 24);
        d->sizOutPaper.cy = (SHORT)RecU32(rec, 28);
    }
}

// Walks the records of a section of fixed-size records (index order) whose
// key equals the section's default key: each call reads the next such record
// from *pIndex on into pRec and leaves *pIndex on it; FALSE when none is left.
struct DEFAULTWALK {
    QNVLISTHDR hdr;
    DWORD dwCount;
    char szDefault[130];
};

static BOOL BeginDefaultWalk(QNVCTX* ctx, const char* pszSection, DEFAULTWALK* pWalk)
{
    // The default key is read once and kept in the walk, so later calls compare each record
    // against the same text.
    if (!ReadDefaultKeyOf(ctx, pszSection, pWalk->szDefault) || !CapsOpenSection(ctx, pszSection, &pWalk->hdr))
        return FALSE;
    pWalk->dwCount = CapsBoundCount(ctx, pWalk->hdr.dwCount, sizeof(DWORD));
    return TRUE;
}

static BOOL NextDefaultRecord(QNVCTX* ctx, const DEFAULTWALK* pWalk, DWORD* pIndex, BYTE* pRec, DWORD dwSize,
                              char* pszKey /* QNV_MAXSTR + 1 */)
{
    // The index is left on the record found, so the caller must step past it before asking again.
    // With matches at 2 and 5, a start at 0 leaves 2, a start at 3 leaves 5, and a start at 6
    // returns FALSE with the index unchanged. The record and key buffers may be overwritten even
    // then.
    for (DWORD i = *pIndex; i < pWalk->dwCount; i++) {
        DWORD dwAt = CapsRecordOffset(ctx, &pWalk->hdr, i);
        if (!dwAt)
            continue;
        // Cleared for every candidate, so that bytes of a record passed over before cannot remain
        // in one that is read short.
        ZeroMemory(pRec, dwSize);
        QNV_ReadRecord(ctx, dwAt, dwSize, pRec);
        if (!CapsReadKey(ctx, RecU32(pRec, 0), pszKey, QNV_MAXSTR + 1) || !QNV_KeyEqual(pszKey, pWalk->szDefault))
            continue;
        *pIndex = i;
        return TRUE;
    }
    return FALSE;
}

// The 80-byte watermark records of "Watermark": every record of the default
// key counts, the last one wins.
static void ReadDefaultWatermark(QNVCTX* ctx, const CAPSBLOCK* pCaps, OEMDEV* d)
{
    DEFAULTWALK walk;
    if (!BeginDefaultWalk(ctx, "Watermark", &walk))
        return;
    BYTE rec[80];
    char szKey[QNV_MAXSTR + 1];
    for (DWORD i = 0; NextDefaultRecord(ctx, &walk, &i, rec, sizeof(rec), szKey); i++) {
        // The list position is the record's index in the whole section, not its rank among the
        // matches, and it is set for WM_None as well.
        d->wWmkListPos = (WORD)i;
        // The entry for no watermark moves only the list position; text, font and style keep the
        // static defaults.
        if (QNV_KeyEqual(szKey, "WM_None"))
            continue;
        WMINFO& w = d->WmkInfo;
        CapsReadText(ctx, RecU32(rec, 20), w.szWmkTitle, ARRAYSIZE(w.szWmkTitle));
        CapsReadText(ctx, RecU32(rec, 32), w.szWmkStr, ARRAYSIZE(w.szWmkStr));
        CapsReadText(ctx, RecU32(rec, 44), w.szFontName, ARRAYSIZE(w.szFontName));
        w.nStyle = (SHORT)RecU32(rec, 48);
        w.wSize = (WORD)RecU32(rec, 52);
        // When ColorDevice is zero the colour stored in the record is ignored and the middle grey
        // 0x808080 takes its place.
        w.crColor = pCaps->ColorDevice ? RecU32(rec, 56) : 0x808080;
        w.nAngle = (SHORT)RecU32(rec, 60);
        w.ptWmkPos.x = (LONG)RecU32(rec, 64);
        w.ptWmkPos.y = (LONG)RecU32(rec, 68);
        w.wFrame = (WORD)RecU32(rec, 72);
    }
}

// The 32-byte resolution records of "Resolution": the first of the default key.
static void ReadDefaultResolution(QNVCTX* ctx, OEMDEV* d)
{
    DEFAULTWALK walk;
    BYTE rec[32];
    char szKey[QNV_MAXSTR + 1];
    DWORD i = 0;
    if (!BeginDefaultWalk(ctx, "Resolution", &walk) || !NextDefaultRecord(ctx, &walk, &i, rec, sizeof(rec), szKey))
        return;
    // The index i was left on the matching record by NextDefaultRecord, so this is the position in
    // the section.
    d->byResolution = (BYTE)i;
    d->nResoH = (SHORT)(WORD)RecU32(rec, 20);
    d->nResoV = (SHORT)(WORD)RecU32(rec, 24);
    d->nResoHV = (SHORT)(WORD)RecU32(rec, 28);
    // The bit depth is not a field of the record but is parsed from the key, from its sixth
    // character on. For a key of eight characters the parser gets the last three; a key of five
    // characters or fewer gives 0.
    d->nResoBit = lstrlenA(szKey) > 5 ? (SHORT)QNV_ParseNumber(szKey + 5) : 0;
}

// The copy-protect stamps of the type-3 dialog: eight fixed stamps, then the
// eight stamps registered on the device.
struct STAMPROW {
    const char* pszKeyword;
    BYTE byValue;
    BOOL bRegistered;
};
// Values 1 to 8 occur in both groups, so a value means something only together with bRegistered,
// which decides the devmode field it goes to.
static constexpr STAMPROW kStampRows[] = {
    {"CPE_Duplication", 1, FALSE}, {"CPE_Copy", 2, FALSE}, {"CPE_Invalidity", 3, FALSE},
    {"CPE_Secret", 4, FALSE}, {"CPE_Confidential", 5, FALSE}, {"CPE_Draft", 6, FALSE},
    {"CPE_TopSecret", 7, FALSE}, {"CPE_Attention", 8, FALSE},
    {"CPE_MachineSetting1", 1, TRUE}, {"CPE_MachineSetting2", 2, TRUE}, {"CPE_MachineSetting3", 3, TRUE},
    {"CPE_MachineSetting4", 4, TRUE}, {"CPE_MachineSetting5", 5, TRUE}, {"CPE_MachineSetting6", 6, TRUE},
    {"CPE_MachineSetting7", 7, TRUE}, {"CPE_MachineSetting8", 8, TRUE},
};

// Applies a section's default value when it exists.
template <typename T> static void TakeValue(QNVCTX* ctx, const char* pszSection, T* pField)
{
    // The readers deliver 32 bits while most target fields are a SHORT or a BYTE. Going through
    // this local keeps the read from running into the neighbouring fields, and the target stays
    // untouched when there is no default.
    DWORD v;
    if (ReadDefaultValue(ctx, pszSection, &v))
        *pField = (T)v;
}

// The counterpart of TakeValue for sections read with ReadRangeDefault; a section without a
// default again leaves the field alone.
template <typename T> static void TakeRange(QNVCTX* ctx, const char* pszSection, T* pField)
{
    DWORD v;
    if (ReadRangeDefault(ctx, pszSection, &v))
        *pField = (T)v;
}

// Here the file supplies only a keyword and the number comes from the matching row of pTable. A
// NULL table, a missing key or a key without a row leaves the field unchanged.
template <typename T> static void TakeKey(QNVCTX* ctx, const char* pszSection, const void* pTable, T* pField)
{
    DWORD v;
    if (DefaultKeyValue(ctx, pszSection, pTable, &v))
        *pField = (T)v;
}

/***********************************************************************
 *  BuildDefaultOEMDev
 *
 * Completes g_DefaultOEMDev from each feature's default in the description
 * file, then the font table, the binding edge and the tray media.
 */
void BuildDefaultOEMDev(QNVCTX* ctx, CAPSBLOCK* pCaps, BOOL bShortProfiles, const char* pszDefaultPaper,
                        HINSTANCE hModule, const WCHAR* pszFontLibrary)
{
    if (!pCaps)
        return;
    OEMDEV* d = &g_DefaultOEMDev;
    PERPAGEENTRY* pp = &g_DefaultPerPageEntry;
    DWORD v;

    // The order counts: the output paper may copy the input paper's size.
    ReadDefaultPaper(ctx, pszDefaultPaper, d);
    ReadDefaultOutPaper(ctx, d);
    // The type goes to two fields, the current media type and the automatic tray's entry, so that
    // both start out equal.
    if (ReadDefaultValue(ctx, "MediaType", &v)) {
        d->nMediaType = (SHORT)v;
        d->PTInfoAuto.nPaperType2 = (SHORT)v;
    }
    TakeValue(ctx, "MediaWeight", &d->PTInfoAuto.nPaperWeight);
    TakeValue(ctx, "MediaColor", &d->PTInfoAuto.nPaperColor);
    TakeValue(ctx, "MediaPrePunched", &d->PTInfoAuto.nPaperPrePunched);
    TakeValue(ctx, "InTray", &d->nDefaultSource);
    TakeRange(ctx, "Copies", &d->nCopies);
    TakeValue(ctx, "Collate", &d->bCollate);
    // FigureTypeMFP selects the finer inch unit for the user paper. A width of 2100 becomes 8268
    // with k = 1000 and 827 with k = 100.
    LONG k = pCaps->FigureTypeMFP ? 1000 : 100;
    if (ReadRangeDefault(ctx, "UserPaper_Width", &v)) {
        d->sizInUserDefPaperMM.cx = d->sizOutUserDefPaperMM.cx = (SHORT)v;
        d->sizInUserDefPaperIN.cx = d->sizOutUserDefPaperIN.cx = ToInch((LONG)v, k);
    }
    if (ReadRangeDefault(ctx, "UserPaper_Length", &v)) {
        d->sizInUserDefPaperMM.cy = d->sizOutUserDefPaperMM.cy = (SHORT)v;
        d->sizInUserDefPaperIN.cy = d->sizOutUserDefPaperIN.cy = ToInch((LONG)v, k);
    }
    TakeValue(ctx, "PaperOption1", &d->bPaperOption1);
    TakeValue(ctx, "PaperOption2", &d->bPaperOption2);
    TakeValue(ctx, "Staple", &d->nStapleMode);
    TakeValue(ctx, "HolePunch", &d->nPunchNum);
    TakeValue(ctx, "Folding", &d->nFoldingMode);
    TakeValue(ctx, "Combination", &d->nLayoutMode);
    TakeValue(ctx, "OutputTray", &d->nOutBin);
    TakeValue(ctx, "OutputOrder", &d->nOutputMode);
    TakeValue(ctx, "PerPageListStaple", &pp->nStaple);
    TakeValue(ctx, "PerPageListPrintType", &pp->nPrintType);
    SHORT nTray;
    // Tray defaults pass through a SHORT of their own and are stored only on success, so a missing
    // section keeps the tray of the static image.
    if (ReadDefaultTrayValue(ctx, "PerPageListPaperSrc", &nTray))
        pp->nPaperSource = nTray;
    TakeRange(ctx, "PPSInsertPage", &pp->nInsertPage);
    // Binding shifts are kept in both units at once; the inch copy is in thousandths, whatever
    // FigureTypeMFP says.
    if (ReadRangeDefault(ctx, "BindShift_Front", &v)) {
        d->nBindingUp = (SHORT)v;
        d->nBindingUp_Inch = ToInch((LONG)v, 1000);
    }
    if (ReadRangeDefault(ctx, "BindShift_Back", &v)) {
        d->nBindingDown = (SHORT)v;
        d->nBindingDown_Inch = ToInch((LONG)v, 1000);
    }
    static const struct { const char* pszSection; SHORT OEMDEV::*pMM; SHORT OEMDEV::*pInch; } shifts[] = {
        {"ImgShiftPrn_FrontH", &OEMDEV::nFrontImgShiftX, &OEMDEV::nFrontImgShiftX_Inch},
        {"ImgShiftPrn_FrontV", &OEMDEV::nFrontImgShiftY, &OEMDEV::nFrontImgShiftY_Inch},
        {"ImgShiftPrn_BackH", &OEMDEV::nBackImgShiftX, &OEMDEV::nBackImgShiftX_Inch},
        {"ImgShiftPrn_BackV", &OEMDEV::nBackImgShiftY, &OEMDEV::nBackImgShiftY_Inch},
    };
    for (const auto& s : shifts) {
        if (ReadRangeDefault(ctx, s.pszSection, &v)) {
            d->*s.pMM = (SHORT)v;
            // Image shifts use hundredths of an inch, unlike the binding shifts above: a shift of
            // 100 is stored as 39 here but as 394 there.
            d->*s.pInch = ToInch((LONG)v, 100);
        }
    }
    TakeRange(ctx, "DivideFinish", &d->nPageLoopNum);
    TakeValue(ctx, "OHP_Interleave", &d->nOHPMode);
    if (ReadDefaultTrayValue(ctx, "FCoverTray", &nTray)) d->nFrontCoverTray = nTray;
    if (ReadDefaultTrayValue(ctx, "BCoverTray", &nTray)) d->nBackCoverTray = nTray;
    if (ReadDefaultTrayValue(ctx, "SeparatePageTray", &nTray)) d->CoverPrinter.nSeparatorTray = nTray;
    if (ReadDefaultTrayValue(ctx, "OHPIntTray", &nTray)) d->nOHPTray = nTray;
    ReadDefaultLocation(ctx, "OvlForm_Location", pCaps->OvlForm_LocationList, d);
    ReadDefaultWatermark(ctx, pCaps, d);
    TakeRange(ctx, "NME_StartNumber", &d->nNumberingStartNum);
    TakeKey(ctx, "ColorSetting", FindTable("ColorSetting", bShortProfiles), &d->nColorMatch);

    // The field pointers lead straight into g_DefaultOEMDev, the same object as d, so these tables
    // work for that one image only. The section name also selects the option table.
    static const struct { const char* pszSection; BYTE* pField; } bytes[] = {
        {"Text_RGBColorMatch", &g_DefaultOEMDev.ColorChar.nColorChg},
        {"Text_Halftone", &g_DefaultOEMDev.ColorChar.nScreen},
        {"Text_RGBGray", &g_DefaultOEMDev.ColorChar.nMkBlack},
        {"Img_RGBColorMatch", &g_DefaultOEMDev.ColorImage.nColorChg},
        {"Img_Halftone", &g_DefaultOEMDev.ColorImage.nScreen},
        {"Img_RGBGray", &g_DefaultOEMDev.ColorImage.nMkBlack},
    };
    for (const auto& b : bytes)
        ReadDefaultOptionByte(ctx, b.pszSection, FindTable(b.pszSection, bShortProfiles), b.pField);
    char szKey[130];
    // Any key other than Graph_MatchImage stores 0; only a missing or empty key keeps the static
    // value 1.
    if (ReadDefaultKeyOf(ctx, "Graphics", szKey))
        d->nColorGraphics = QNV_KeyEqual(szKey, "Graph_MatchImage") ? 1 : 0;
    static const struct { const char* pszSection; BYTE* pField; } graph[] = {
        {"Graph_RGBColorMatch", &g_DefaultOEMDev.ColorGraphics.nColorChg},
        {"Graph_Halftone", &g_DefaultOEMDev.ColorGraphics.nScreen},
        {"Graph_RGBGray", &g_DefaultOEMDev.ColorGraphics.nMkBlack},
    };
    for (const auto& b : graph)
        ReadDefaultOptionByte(ctx, b.pszSection, FindTable(b.pszSection, bShortProfiles), b.pField);
    ReadDefaultResolution(ctx, d);

    WORD w;
    if (ReadDefaultOptionWord(ctx, "RGBProf", FindTable("RGBProf", bShortProfiles), &w, NULL))
        d->nCommonRGBColor = (SHORT)w;
    static const struct { const char* pszSection; SHORT OEMDEV::*pId; PROFILEREF OEMDEV::*pRef; } rgb[] = {
        {"Text_RGBProf", &OEMDEV::nCharRGBColor, &OEMDEV::CharRGBSc},
        {"Img_RGBProf", &OEMDEV::nImageRGBColor, &OEMDEV::ImageRGBSc},
        {"Graph_RGBProf", &OEMDEV::nGraphicsRGBColor, &OEMDEV::GraphRGBSc},
    };
    for (const auto& r : rgb) {
        WCHAR szText[41] = {0};
        if (ReadDefaultOptionWord(ctx, r.pszSection, FindTable(r.pszSection, bShortProfiles), &w, szText)) {
            d->*r.pId = (SHORT)w;
            PROFILEREF& ref = d->*r.pRef;
            // lstrcpynW stops at the terminator, so the field is cleared first; otherwise
            // characters of the former name could remain behind a shorter one.
            ZeroMemory(ref.szProfileName, sizeof(ref.szProfileName));
            lstrcpynW(ref.szProfileName, szText, ARRAYSIZE(ref.szProfileName));
        }
    }
    ReadDefaultLocation(ctx, "Prof_Location", pCaps->Prof_LocationList, d);
    static const struct { const char* pszSection; SHORT OEMDEV::*pId; } dest[] = {
        {"Text_Destination", &OEMDEV::nCharDestColor},
        {"Img_Destination", &OEMDEV::nImageDestColor},
        {"Graph_Destination", &OEMDEV::nGraphDestColor},
    };
    for (const auto& r : dest)
        if (ReadDefaultOptionWord(ctx, r.pszSection, FindTable(r.pszSection, bShortProfiles), &w, NULL))
            d->*r.pId = (SHORT)w;
    TakeKey(ctx, "SimulationProf", FindTable("SimulationProf", bShortProfiles), &d->nSimProfileMode);
    TakeKey(ctx, "DestinationProf", FindTable("DestinationProf", bShortProfiles), &d->nDestProfileMode);
    // With the short profiles the source type keeps its earlier value, although
    // ReadDefaultLocation above runs for both kinds.
    if (!bShortProfiles)
        TakeKey(ctx, "Prof_Location", pCaps->Prof_LocationList, &d->dwProfSrcType);
    // Both spellings are tested one by one, so an unknown key changes nothing.
    if (ReadDefaultKeyOf(ctx, "MatchPaperColor", szKey)) {
        if (QNV_KeyEqual(szKey, "MatchPaperColorOFF")) d->bMatchPaperColor = 0;
        else if (QNV_KeyEqual(szKey, "MatchPaperColorON")) d->bMatchPaperColor = 1;
    }
    TakeKey(ctx, "Simu_CMYKGray", FindTable("Simu_CMYKGray", bShortProfiles), &d->nSimCMYKGray);
    TakeKey(ctx, "Smoothing_op", pCaps->Smoothing_opList, &d->nSmoothing);
    TakeKey(ctx, "Thinning_op", pCaps->Thinning_opList, &d->nThinning);
    TakeKey(ctx, "EdgeType_op", FindTable("EdgeType_op", bShortProfiles), &d->nEdgeType);
    if (pCaps->CopyProtect_DlgType == 3 && ReadDefaultKeyOf(ctx, "CPE_StringTYPE3_op", szKey)) {
        for (const STAMPROW& s : kStampRows) {
            if (!QNV_KeyEqual(s.pszKeyword, szKey))
                continue;
            // CPE_MachineSetting3 sets nStampType to 1 and nRecordStamp to 3, while CPE_Secret
            // sets them to 0 and nFixedStamp to 4. The field of the other group keeps its value,
            // and a key outside the table changes neither.
            d->nStampType = s.bRegistered ? 1 : 0;
            if (s.bRegistered) d->nRecordStamp = s.byValue;
            else d->nFixedStamp = s.byValue;
            break;
        }
    }
    TakeKey(ctx, "CPE_CP_Pattern", FindTable("CPE_CP_Pattern", bShortProfiles), &d->nBackPattern);
    TakeRange(ctx, "Dnst_Density", &d->nMonoDensity);
    TakeRange(ctx, "ColAdj_Brightness", &d->nMonoBrightness);
    TakeRange(ctx, "ColAdj_Contrast", &d->nMonoContrast);
    TakeValue(ctx, "Img_Edge", &d->bImgEdge);
    TakeValue(ctx, "Text_Edge", &d->bTextEdge);
    TakeValue(ctx, "Graph_Edge", &d->bGraphEdge);
    TakeValue(ctx, "EdgeType", &d->bEdgeType);
    // This default goes into the capability block, not the devmode, and is 1 when the section has
    // none.
    pCaps->ExcelJobCtrlDefault = ReadDefaultValue(ctx, "ExcelJobCtrl", &v) ? v : 1;

    // Font substitution defaults.
    ClearSubFontTable(d);
    // The five Western rows alone are used only if both conditions hold; any other case takes all
    // nine, the Japanese faces included.
    int nRows = (pCaps->Dlg_ColorSetting == 2 && bShortProfiles) ? kWesternSubFontRows
                                                                 : (int)ARRAYSIZE(kSubFontRows);
    for (int i = 0; i < nRows; i++)
        AddSubFontRow(d, kSubFontRows[i].pszTrueType, kSubFontRows[i].byPrnIndex, kSubFontRows[i].pszPrinter);
    NumberSubFontRows(d);

    // Binding edge: codes 0 to 7 with four edges, else the automatic kinds.
    if (pCaps->BindingEdge)
        d->nBinding = d->nOrientation == 2 ? 2 : 0;
    else if (d->nBinding < 14 || d->nBinding > 17)
        d->nBinding = 14;
    // Compares the shifts read above, so it has to come after them. When the file gives neither,
    // both are still 0 in a fresh image and the flag becomes 1.
    d->bBindingSame = d->nBindingUp == d->nBindingDown ? 1 : 0;
    d->nFontDownLoad = bShortProfiles ? 1 : 0;
    // Taken after UserPaper_Width and UserPaper_Length were read, so the server paper starts with
    // the same size as the user paper.
    d->sizServerPaper = d->sizInUserDefPaperMM;
    // Runs after the built-in rows are in place and numbered, because they are what remains when
    // the library cannot be used.
    LoadXLFontDLL(hModule, ctx, pszFontLibrary);
    InitTrayMediaDefaults(pCaps, d);
    SetCoverOptionTables(pCaps, d);
}

/***********************************************************************
 *  SetCoverOptionTables
 *
 * Cover modes and their option tables follow who prints the covers: the
 * driver (modes 1 to 3) or the printer (modes 4 and 5).
 */
void SetCoverOptionTables(const CAPSBLOCK* pCaps, OEMDEV* d)
{
    if (!pCaps || !d)
        return;
    // Picks the first mode of the group that applies, 1 for the driver and 4 for the printer, and
    // overwrites whatever cover mode the devmode held.
    d->nFrontCoverMode = pCaps->FCoverPrint ? 1 : 4;
    d->nBackCoverMode = pCaps->BCoverPrint ? 1 : 4;
    BOOL bFront = FALSE, bBack = FALSE;
    // The option map is global, so the tables chosen here hold for all users of the map and not
    // just for the devmode passed in. The walk ends once both cover features are set or at the
    // empty name that closes the map.
    for (FEATUREOPTMAP* m = g_FeatureOptMap; m->pszFeature[0] && !(bFront && bBack); m++) {
        if (!bFront && lstrcmpA(m->pszFeature, "FrontCover_op") == 0) {
            m->pTable = pCaps->FCoverPrint ? g_OptFrontCover_op : g_OptFrontCover_op2;
            bFront = TRUE;
        } else if (!bBack && lstrcmpA(m->pszFeature, "BackCover_op") == 0) {
            m->pTable = pCaps->BCoverPrint ? g_OptBackCover_op : g_OptBackCover_op2;
            bBack = TRUE;
        }
    }
}

// The keyword of the paper with id wId in the paper list, or NULL.
static const char* PaperKeywordOf(const CAPSBLOCK* pCaps, DWORD dwId)
{
    for (const PAPERSIZEROW* p = pCaps->PaperSizeList; p && p->hdr.szKeyword[0]; p++)
        if (p->hdr.dwValue == dwId)
            return p->hdr.szKeyword;
    return NULL;
}

const char* GetLocaleDefPaperName(const CAPSBLOCK* pCaps)
{
    // The result is never NULL: without a capability block or a matching paper it is an empty
    // string. Otherwise it points into the paper list and is valid only as long as that list.
    if (!pCaps)
        return "";
    int nCountry = GetUserCountryCode();
    // Ids 1 and 9 are the Windows paper numbers for Letter and A4.
    const char* pszName = PaperKeywordOf(pCaps, (nCountry == 1 || nCountry == 2) ? 1 : 9);
    return pszName ? pszName : "";
}

/***********************************************************************
 *  ApplyLocaleDefaults
 *
 * Letter where the user's country is 1 or 2, else A4, and inches where the
 * locale measures in U.S. units.
 */
void ApplyLocaleDefaults(const CAPSBLOCK* pCaps, BYTE* pbyUnit)
{
    OEMDEV* d = &g_DefaultOEMDev;
    if (pCaps) {
        const char* pszName = GetLocaleDefPaperName(pCaps);
        // An empty name skips the loop, so a model without the locale's paper keeps the one from
        // the description file. BuildDefaultOEMDev has to run before this method, since its own
        // default paper would replace this choice.
        for (const PAPERSIZEROW* p = pCaps->PaperSizeList; pszName[0] && p && p->hdr.szKeyword[0]; p++) {
            if (lstrcmpA(p->hdr.szKeyword, pszName) != 0)
                continue;
            d->nPaperSize = (SHORT)p->hdr.dwValue;
            d->sizPaper.cx = (SHORT)p->dwWidth;
            d->sizPaper.cy = (SHORT)p->dwLength;
            d->rcMargin.left = (SHORT)p->dwMargin[0];
            d->rcMargin.top = (SHORT)p->dwMargin[1];
            d->rcMargin.right = (SHORT)p->dwMargin[2];
            d->rcMargin.bottom = (SHORT)p->dwMargin[3];
            break;
        }
    }
    // One flag serves all six unit fields, 1 for inches and 0 for millimetres. It is worked out
    // from the locale alone, so it is set even without a capability block.
    BYTE byUnit = IsLocaleMeasureUS() ? 1 : 0;
    d->byUnitInUserDefPaper = byUnit;
    d->byUnitOutUserDefPaper = byUnit;
    d->byBindingUnit = byUnit;
    d->byImageShiftUnit = byUnit;
    d->byPerfectBindingUnit = byUnit;
    d->byTABImageShiftUnit = byUnit;
    if (pbyUnit)
        *pbyUnit = byUnit;
    // Copied last, so that it picks up the locale's paper when one was applied above.
    g_DefaultTabPaperSize = (WORD)d->nPaperSize;
}

// A binary printer-data value of exactly dwSize bytes.
static BOOL ReadPrinterBinary(HANDLE hPrinter, const WCHAR* pszValue, void* pOut, DWORD dwSize)
{
    if (!hPrinter)
        return FALSE;
    DWORD dwType = 0, dwNeeded = 0;
    BYTE* pBuf = (BYTE*)HeapAlloc(GetProcessHeap(), 0, dwSize + 1);
    if (!pBuf)
        return FALSE;
    // One byte more than wanted tells a longer value from an exact one.
    DWORD rc = GetPrinterDataW(hPrinter, (LPWSTR)pszValue, &dwType, pBuf, dwSize + 1, &dwNeeded);
    // For a wanted size of 100 the buffer holds 101 bytes: a value of 101 bytes is read but fails
    // the size test, and a longer one makes the call return an error. A shorter value fails the
    // test as well.
    BOOL bOk = rc == ERROR_SUCCESS && dwNeeded == dwSize;
    // The value is copied only after both checks, so the caller's buffer is unchanged on failure.
    // With a NULL pOut the method just tells whether a value of that size exists.
    if (bOk && pOut)
        CopyMemory(pOut, pBuf, dwSize);
    HeapFree(GetProcessHeap(), 0, pBuf);
    return bOk;
}

int ReadDefaultOEMDev(HANDLE hPrinter, OEMDEV* pBuffer)
{
    // Unlike ReadPrinterDefDevOption there is no fallback here: on 0 the buffer holds what the
    // caller put there.
    return ReadPrinterBinary(hPrinter, L"DefaultOEMDEV", pBuffer, sizeof(OEMDEV)) ? 1 : 0;
}

BOOL ReadPrinterDefDevOption(HANDLE hPrinter, DEVOPTION* pOut)
{
    if (!pOut)
        return FALSE;
    // FALSE tells that the options did not come from the printer, not that pOut is empty: it then
    // holds g_DefaultDevOption. Only a NULL pOut returns without filling anything.
    if (ReadPrinterBinary(hPrinter, L"DefaultDevOption", pOut, sizeof(DEVOPTION)))
        return TRUE;
    *pOut = g_DefaultDevOption;
    return FALSE;
}

// Returns 0 as soon as one of the named rows carries a mark, and 1 when none does, so the result
// reads as "unmarked". A row size of zero steps by sizeof(OPTTBLREC), which keeps the walk moving.
static int AnyMarked(const char* pszFeature, const char* const* ppszRows, int nRows)
{
    for (const OPTTBLREC* p = FindTable(pszFeature, TRUE); p && p->hdr.szKeyword[0];
         p = (const OPTTBLREC*)((const BYTE*)p + (p->hdr.dwSize ? p->hdr.dwSize : sizeof(OPTTBLREC))))
        for (int i = 0; i < nRows; i++)
            if (lstrcmpA(p->hdr.szKeyword, ppszRows[i]) == 0 && p->hdr.dwMarkFlag)
                return 0;
    // Also reached when the feature has no table or none of the names occurs in it.
    return 1;
}

int IsBookletRowUnmarked(void)
{
    static const char* const rows[] = {"Booklet"};
    return AnyMarked("DoubleSides", rows, 1);
}

int IsPosterRowUnmarked(void)
{
    // One mark among the three is enough: with only 3x3 marked the result is 0.
    static const char* const rows[] = {"2x2", "3x3", "4x4"};
    return AnyMarked("Nup_op", rows, 3);
}
