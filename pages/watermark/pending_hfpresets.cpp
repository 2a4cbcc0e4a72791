// Until the device's header/footer presets are read, a connection reads
// none and the list keeps the model's rows.
#include "pages/watermark/pending_hfpresets.h"

int ReadDevHeaderFooterPresets(CRVXSESSION*) { return 1; }
void SetDevHeaderFooterState(int, int) {}
