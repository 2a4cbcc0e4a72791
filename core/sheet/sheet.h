// The sheet room in one header: the property-sheet context, its paper
// lists and the template ids of its pages and dialogs.
#pragma once
#include "core/sheet/sheetctx.h"
#include "core/sheet/paperlists.h"
#include "core/sheet/templateid.h"
