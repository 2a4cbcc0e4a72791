// The sides value in force before the user chose booklet on the Layout
// page, for the process: the Paper page's manual zoom puts it back.
#include "pages/common/pagedeps.h"

static BYTE g_DuplexBeforeBooklet;

BYTE GetDuplexBeforeBooklet(void)
{
    return g_DuplexBeforeBooklet;
}

void SetDuplexBeforeBooklet(BYTE bDuplex)
{
    g_DuplexBeforeBooklet = bDuplex;
}
