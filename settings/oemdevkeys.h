// The key table of the private devmode section "OEMDEV": every key in the
// order it is written, with its value form and the field's offset in the
// stored devmode. The names, the order and the forms are a file format.
#pragma once
#include <windows.h>

enum OEMDEVFORM : BYTE {
    ODF_U8, ODF_I8, ODF_U16, ODF_I16, ODF_32,
    ODF_A,      // 8-bit string of the ANSI code page, wLen bytes
    ODF_W,      // UTF-16 string, wLen characters
};

// Reading takes a group only when its recall flag is set.
enum OEMDEVGROUP : BYTE {
    ODG_ALWAYS, ODG_PAPER, ODG_COPIES, ODG_PAPERTYPES,
};

struct OEMDEVKEY {
    const WCHAR* pszKey;      // "%d" keys are formatted with the index
    BYTE  byForm;             // OEMDEVFORM
    BYTE  byGroup;            // OEMDEVGROUP
    WORD  wOffset;            // of index 0
    WORD  wLen;               // strings: the field's length
    BYTE  byRepeat;           // > 0: this row and the next byBlock - 1 rows repeat
    BYTE  byBlock;            //      byRepeat times, index by index
    WORD  wStride;            // bytes from one index to the next
    bool  bRange;             // the field has a range of its own
    LONG  nMin, nMax;
};

const OEMDEVKEY* GetOEMDevKeyTable(DWORD* pnRows);
