// The quality, colour and watermark pages: what they offer the rest of the
// library.
#pragma once
#include <windows.h>
#include <stddef.h>
#include "core/devmoderecs.h"   // WMINFO, the watermark record

// The owner-draw of an item whose data is an option row.
void DrawOwnerComboItem(const DRAWITEMSTRUCT* pItem);
