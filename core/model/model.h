// The model description room in one header: the description-file reader,
// the capability block, the tables and texts filled from it at load.
#pragma once
#include "core/model/qnv.h"
#include "core/model/ddproc.h"
#include "core/model/capsblock.h"
#include "core/model/modeldesc.h"
#include "core/model/inplacelists.h"
#include "core/model/disptables.h"
#include "core/model/opttables.h"
#include "core/model/paperids.h"
#include "core/model/devoptionlist.h"
#include "core/model/optiondefaults.h"
#include "core/model/mediatypelists.h"
#include "core/model/authmsg.h"
#include "core/model/errmsg.h"
