// What the device-data library is asked for the installed options and the
// media in the input trays, and how its answers go into the device options.
// Every answer is outside input: its texts are read only within their
// fields, whatever the library wrote into them.
#pragma once
#include <windows.h>

#include "core/records/devoptionrecs.h"

constexpr DWORD OPTREQ_ENTRY = 64;    // keyword 0-31, installed choice 32-63
constexpr DWORD TRAYREQ_ENTRY = 228;  // tray 0-31, then six 32-byte media texts
constexpr DWORD TRAYREQ_TEXTS = 6;

// One entry per DeviceOption row, keywords written; the count.
DWORD BuildOptionRequest(BYTE* pEntries /* DEVOPTION_MAX_OPTIONS x 64 */);
// TRUE when the answer names another "OpMachine" choice than the selected one.
BOOL IsOtherMachineAnswer(const DEVOPTION* pDevOption, const BYTE* pEntries, DWORD dwCount);
// The acquired parts of the block back to the defaults: tray rows,
// encryption key and the option selections.
void ResetAcquiredDevOptions(DEVOPTION* pDevOption);
// Each row takes the choice its answer names (any case); an unknown choice
// keeps the row's selection. TRUE when a selection changed.
BOOL ApplyOptionAnswers(DEVOPTION* pDevOption, const BYTE* pEntries, DWORD dwCount);

// One entry per input tray of the model but the automatic one (at most ten):
// tray row k of the block takes the tray's keyword and id. The count.
DWORD BuildTrayRequest(DEVOPTION* pDevOption, BYTE* pEntries /* 10 x 228 */);
// The media texts into tray row k: an empty text takes its list's fallback,
// a text no row names leaves the value.
void ApplyTrayAnswers(DEVOPTION* pDevOption, const BYTE* pEntries, DWORD dwCount);
