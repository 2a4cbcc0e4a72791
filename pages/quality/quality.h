// The quality, colour and watermark pages: what they offer the rest of the
// library.
#pragma once
#include <windows.h>
#include <stddef.h>
#include "core/devmoderecs.h"   // WMINFO, the watermark record
