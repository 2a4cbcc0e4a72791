// The dialog test host of the Layout dialogs serves this dialog too.
#include "tests/layoutdlgs/dlghost.cpp"
