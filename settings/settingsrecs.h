// Records of the settings texts: the bundle of everything a settings text
// carries, read from or written into one text with the preset header of
// settings/easyset.h.
#pragma once
#include <windows.h>
#include <stddef.h>

#include "core/records/devmoderecs.h"
#include "core/records/devoptionrecs.h"
#include "core/records/custompaperrecs.h"
#include "core/records/perpagerecs.h"
#include "lists/wmarklists.h"
#include "lists/profilelists.h"
#include "lists/formlists.h"
#include "settings/easyset.h"


#pragma pack(push, 1)
// One registered overlay form: a form file's path (soft overlay), or the
// form's file name, form name and location on the device (printer overlay).
struct SETTINGSFORMROW {
    union {
        WCHAR szPath[FORMROW_PATH_LEN];
        struct {
            char  szFname[FORMROW_FNAME_LEN];
            char  szFormName[FORMROW_NAME_LEN];
            DWORD dwLocation;
        } Prn;
    };
};
#pragma pack(pop)
static_assert(sizeof(SETTINGSFORMROW) == 1040, "SETTINGSFORMROW");
static_assert(offsetof(SETTINGSFORMROW, Prn.szFormName) == 16, "SETTINGSFORMROW.szFormName");
static_assert(offsetof(SETTINGSFORMROW, Prn.dwLocation) == 80, "SETTINGSFORMROW.dwLocation");

// Everything a settings text can carry. The lists are owned by the data
// (LocalAlloc arrays; inter-sheet lists as core allocates them) and released
// with FreeEasySetData; the devmode belongs to the caller.
struct SETTINGSDATA {
    EASYSETHEAD head;
    OEMDEV* pDevmode;
    INTERSHEETLIST* pInterSheet[INTERSHEET_LISTS];
    SETTINGSFORMROW* pFormRows;
    DWORD nFormRows;
    WMINFO* pPublicWMarks;
    DWORD nPublicWMarks;
    WMINFO* pPrivateWMarks;
    DWORD nPrivateWMarks;
    WMORDER* pWMarkOrder;
    DWORD nWMarkOrder;
    PRNRESPROFILE* pRGBSourceProfs;
    DWORD nRGBSourceProfs;
    PRNRESPROFILE* pSimulationProfs;
    DWORD nSimulationProfs;
    PRNRESPROFILE* pDestinationProfs;
    DWORD nDestinationProfs;
    DEVOPTION DevOption;
    CUSTOMPAPERDATA CustomPaper;
};

// A factory preset's id with the name and comment that fill a text's empty
// header.
constexpr int EASYSETNAME_ID_LEN = 260;
struct EASYSETNAMEROW {
    char  szId[EASYSETNAME_ID_LEN];
    WCHAR szName[EASYSET_NAME_LEN];
    WCHAR szComment[EASYSET_COMMENT_LEN];
};
