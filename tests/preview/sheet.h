// A plug-in document sheet as the host builds it, for the preview tests.
#pragma once
#include <windows.h>
#include <cstdlib>

#include "framework/framework.h"

namespace preview_test {

template <typename T> struct Zeroed {
    T* p = (T*)calloc(1, sizeof(T));
    ~Zeroed() { free(p); }
    Zeroed() = default;
    Zeroed(const Zeroed&) = delete;
    Zeroed& operator=(const Zeroed&) = delete;
};

struct DocSheet {
    Zeroed<HOSTUIBLOCK> ui;
    OEMCUIPPARAM cui = {};
    OEMUIPSPARAM uips = {};
    DEVMODEW pub = {};
    Zeroed<OEMDEV> dev;
    PAGECTX ctx = {};
    DocSheet() {
        ui.p->byLayout = 1;
        ui.p->byKind = SHEETKIND_DOCUMENT;
        ui.p->pOEMCUIPParam = &cui;
        ui.p->pOEMUIPSParam = &uips;
        cui.pPublicDM = &pub;
        uips.pOEMDM = dev.p;
        ctx.dwSize = sizeof(ctx);
        ctx.lParam = (LPARAM)ui.p;
    }
    OEMDEV& Dev() { return *dev.p; }
    PAGEDATA& Data() { return ui.p->PageData.PageData; }
};

}  // namespace preview_test
