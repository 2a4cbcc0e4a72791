// Loading the model description at start-up: every table of the core
// filled from WUDX4QED.QNV in one fixed order, and released at unload.
#pragma once
#include <windows.h>

// Reads WUDX4QED.QNV beside the library into the process-wide tables.
void LoadModelDescFile(HINSTANCE hDllInst);
void FreeModelData(void);
