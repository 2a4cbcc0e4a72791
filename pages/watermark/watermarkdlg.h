// The watermark edit dialog's procedure and its colour-dialog seam, for the
// launcher, the tests and the benchmark.
#pragma once
#include <windows.h>
#include <commdlg.h>

INT_PTR CALLBACK WatermarkDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);

// The system colour dialog the "custom colour" row opens. A seam, when set,
// is called instead of ChooseColorW with the same block and answers for it;
// NULL restores ChooseColorW. Process-wide; meant for tests only.
typedef BOOL (*PFN_WMCHOOSECOLOR)(CHOOSECOLORW* pChoose);
void SetWMarkColorDialogSeam(PFN_WMCHOOSECOLOR pfn);
