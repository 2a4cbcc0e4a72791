// The rules room in one header: the UI items, the constraint tables and
// the edit-field rules.
#pragma once
#include "core/rules/cst.h"
#include "core/rules/uiitem.h"
#include "core/rules/editrules.h"
