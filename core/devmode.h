// The private devmode and the device-option area.
#pragma once
#include <windows.h>
#include "core/devmoderecs.h"
#include "core/devoptionrecs.h"
#include "core/perpagerecs.h"
