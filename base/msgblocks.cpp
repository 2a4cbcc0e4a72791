// The six process-wide message blocks, each 999 records addressed by number,
// and the copy of a MessageStr record with its line breaks.
#include "base/base.h"

static HGLOBAL s_hBlocks[MSGBLOCK_COUNT];

static void AllocBlock(MSGBLOCK block)
{
    if (!s_hBlocks[block])
        s_hBlocks[block] = GlobalAlloc(GHND, sizeof(MSGSTRREC) * MSG_RECORDS);
}

static void FreeBlock(MSGBLOCK block)
{
    if (s_hBlocks[block])
        GlobalFree(s_hBlocks[block]);
    s_hBlocks[block] = NULL;
}

void AllocMessageStrBlock(void) { AllocBlock(MessageStr); }
void AllocChgMessageStrBlock(void) { AllocBlock(ChgMessageStr); }
void AllocCstMessageStrBlock(void) { AllocBlock(CstMessageStr); }
void AllocToolChipStrBlock(void) { AllocBlock(ToolChipStr); }
void AllocViewTipsStrBlock(void) { AllocBlock(ViewTipsStr); }
void AllocHintStrBlock(void) { AllocBlock(HintStr); }
void FreeMessageStrBlock(void) { FreeBlock(MessageStr); }
void FreeChgMessageStrBlock(void) { FreeBlock(ChgMessageStr); }
void FreeCstMessageStrBlock(void) { FreeBlock(CstMessageStr); }
void FreeToolChipStrBlock(void) { FreeBlock(ToolChipStr); }
void FreeViewTipsStrBlock(void) { FreeBlock(ViewTipsStr); }
void FreeHintStrBlock(void) { FreeBlock(HintStr); }
HGLOBAL GetMessageStrBlock(void) { return s_hBlocks[MessageStr]; }
HGLOBAL GetChgMessageStrBlock(void) { return s_hBlocks[ChgMessageStr]; }
HGLOBAL GetCstMessageStrBlock(void) { return s_hBlocks[CstMessageStr]; }
HGLOBAL GetToolChipStrBlock(void) { return s_hBlocks[ToolChipStr]; }
HGLOBAL GetViewTipsStrBlock(void) { return s_hBlocks[ViewTipsStr]; }
HGLOBAL GetHintStrBlock(void) { return s_hBlocks[HintStr]; }

void AllocMessageBlocks(void)
{
    AllocMessageStrBlock();
    AllocChgMessageStrBlock();
    AllocCstMessageStrBlock();
    AllocToolChipStrBlock();
    AllocViewTipsStrBlock();
    AllocHintStrBlock();
}

void FreeMessageBlocks(void)
{
    FreeMessageStrBlock();
    FreeChgMessageStrBlock();
    FreeCstMessageStrBlock();
    FreeToolChipStrBlock();
    FreeViewTipsStrBlock();
    FreeHintStrBlock();
}

HGLOBAL GetMessageBlockHandle(MSGBLOCK block)
{
    return block >= 0 && block < MSGBLOCK_COUNT ? s_hBlocks[block] : NULL;
}

void ApplyMsgLineBreaks(WCHAR* pszText)
{
    if (!pszText)
        return;
    for (WCHAR* p = pszText; *p; p++) {
        if (p[0] == L'\\' && p[1] == L'n') {
            p[0] = L' ';
            p[1] = L'\n';
            p++;
        }
    }
}

/***********************************************************************
 *  LoadMessageStr
 *
 * Copies the first cchBuf - 1 units of MessageStr record nRecord; the
 * buffer stays empty when the block is missing or the number is outside
 * the block.
 */
void LoadMessageStr(int nRecord, WCHAR* pszBuf, int cchBuf)
{
    if (!pszBuf || cchBuf <= 0)
        return;
    ZeroMemory(pszBuf, cchBuf * sizeof(WCHAR));
    if (nRecord < 0 || nRecord >= MSG_RECORDS)
        return;
    HGLOBAL h = GetMessageStrBlock();
    MSGSTRREC* pBlock = h ? (MSGSTRREC*)GlobalLock(h) : NULL;
    if (!pBlock)
        return;
    int cch = cchBuf - 1 < MSG_RECLEN ? cchBuf - 1 : MSG_RECLEN;
    CopyMemory(pszBuf, pBlock[nRecord].szText, cch * sizeof(WCHAR));
    GlobalUnlock(h);
    pszBuf[cchBuf - 1] = 0;
    ApplyMsgLineBreaks(pszBuf);
}
