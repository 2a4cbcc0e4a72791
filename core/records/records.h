// The stored records in one header.
#pragma once
#include "core/records/devmoderecs.h"
#include "core/records/devoptionrecs.h"
#include "core/records/perpagerecs.h"
#include "core/records/custompaperrecs.h"
#include "core/records/hostplugin.h"
