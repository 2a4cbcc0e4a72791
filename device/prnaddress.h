// The network address of a printer, from its port.
#pragma once
#include <windows.h>

// 1 when an address was found and copied (terminated, cut to cbOut), else 0.
BOOL GetPrnIPAddress(const WCHAR* pszPrinterName, char* pszOut, DWORD cbOut, DWORD* pcchLen);
