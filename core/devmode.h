// The private devmode and the device-option area.
#pragma once
#include <windows.h>
