// What the library builds when a process loads it, and releases at unload.
#pragma once
#include <windows.h>

void LibraryAttach(HINSTANCE hInst);
void LibraryDetach(void);
