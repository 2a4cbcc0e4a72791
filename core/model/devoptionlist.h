// The device-option defaults and the model's DeviceOption list: the
// installable options whose choices a DEVOPTION block records.
#pragma once
#include <windows.h>
#include "core/model/qnv.h"
#include "core/model/capsblock.h"
#include "core/records/devoptionrecs.h"

#pragma pack(push, 1)
// One installable option: its choices are 144-byte option rows whose value
// is the choice's position among the kept choices.
struct DEVOPTIONROW {
    OPTROWHDR  hdr;           // dwValue: the row's index in the section
    WCHAR      szText[48];
    OPTTBLREC* pChoices;
};
#pragma pack(pop)
static_assert(sizeof(DEVOPTIONROW) == 148, "DEVOPTIONROW");

extern DEVOPTION g_DefaultDevOption;
// Puts the built-in device options back in g_DefaultDevOption.
void ResetDefaultDevOption(void);
extern DEVOPTIONROW* g_DeviceOptionList;

void SetDefaultDevOptions(QNVCTX* ctx, const char* pszDefaultPaper);
DEVOPTIONROW* LoadDeviceOptionList(QNVCTX* ctx, const CAPSBLOCK* pCaps);
OPTTBLREC* LoadDeviceOptionChoices(const char* pszFeature, QNVCTX* ctx, const CAPSBLOCK* pCaps,
                                   DWORD* pdwDefault);
void FreeDeviceOptionList(DEVOPTIONROW* pList);
// The paper id of the paper record named pszPaper, or of the section's
// default record when no name is given or none matches; FALSE when neither.
BOOL FindDefaultPaperRecord(QNVCTX* ctx, const char* pszPaper, DWORD* pdwRecord);
