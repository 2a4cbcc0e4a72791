// The device's header/footer presets as the watermark page reads them,
// until the device room offers them.
#pragma once
#include "device/devconnect.h"

// Reads the presets of an open connection into the header/footer option
// rows; 1 when read.
int ReadDevHeaderFooterPresets(CRVXSESSION* pSession);
// The state of the device's header/footer list (0, 0: nothing read).
void SetDevHeaderFooterState(int nState, int nCount);
