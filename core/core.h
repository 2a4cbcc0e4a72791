// The core in one header, for the floors above it: the stored records, the
// model description, the credential ciphers, the devmode, the sheet, what
// the host calls, the rules and the start-up load. Files inside core/
// include the headers of their own rooms instead.
#pragma once
#include <windows.h>
#include "core/records/records.h"
#include "core/model/model.h"
#include "core/ciphers/ciphers.h"
#include "core/devmode/devmode.h"
#include "core/sheet/sheet.h"
#include "core/host/host.h"
#include "core/rules/rules.h"
#include "core/load/modelload.h"
