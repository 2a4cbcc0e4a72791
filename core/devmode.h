// The private devmode and the device-option area.
#pragma once
#include <windows.h>
#include "core/devmoderecs.h"
#include "core/devoptionrecs.h"
#include "core/perpagerecs.h"

// A devmode as text, one line per field in layout order: "name = value".
// Nested records read "record.field", array members "name[i]"; numbers are
// decimal, texts quoted with bytes outside printable ASCII escaped (\xNN,
// \uXXXX), unnamed stretches as hex bytes, and credential fields only as
// "(empty)" or "(set)". Lines are ASCII without a line end.
typedef void (*DEVMODEDUMPPROC)(const char* pszLine, void* pParam);
// FALSE, and no call, when pDev or pfnLine is NULL.
BOOL DumpOEMDev(const OEMDEV* pDev, DEVMODEDUMPPROC pfnLine, void* pParam);
