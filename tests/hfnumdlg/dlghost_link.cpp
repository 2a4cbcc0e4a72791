// The dialog test host of the Layout dialogs serves these dialogs too.
#include "tests/layoutdlgs/dlghost.cpp"
