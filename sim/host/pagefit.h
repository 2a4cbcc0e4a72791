// Page templates fitted to the property sheet's page area (see pagefit.cpp).
#pragma once
#include <windows.h>

// A copy of a page template of hTemplates whose width and height are grown
// so that the page area the property sheet gives it holds the page's own
// layout, laid out in the template's own font; HeapFree it. *pcb gets its
// size. NULL when the template is missing or damaged.
BYTE* CopyFittedPageTemplate(HMODULE hTemplates, WORD wTemplate, DWORD* pcb);
