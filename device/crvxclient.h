// The device's web-service client WUDX4QEO.DLL: its 13 functions and the
// records they exchange, as this library calls them. Both this library and
// the stand-in include this header, so the calling convention is written here
// once. Results: 0 success, 4 failure with a detail text, other failure.
#pragma once
#include <windows.h>
#include <stddef.h>

#define CRVXAPI __stdcall

constexpr DWORD CRVX_OK = 0, CRVX_FAIL_DETAIL = 4;

#pragma pack(push, 1)
struct CRVXCONFIGINFO {
    WORD wPort;
    BYTE bySSL;
    BYTE byRefused;       // non-zero: the device takes no connection
};

struct CRVXAUTHSERVER {
    SHORT nNumber;
    char szName[32];      // UTF-8
};
constexpr int CRVX_SERVERS_MAX = 20;

struct CRVXAUTHCAPABILITY {
    BYTE byUnread0[16];
    char szAuthType[32];          // "None", "Server", "Device", "MiddleServer"
    SHORT nServerCount;
    CRVXAUTHSERVER Servers[CRVX_SERVERS_MAX];
    char szAccountTrack[32];      // "None", "AccountPassword", "Password", "OnWithUserAuthentication"
    BYTE byAccountOnly;
    BYTE byUnread763;
    DWORD dwRevision;             // of the device's middle-server settings
};

struct CRVXLOGININFO {
    DWORD dwMode;                 // 0 recipient user, 2 otherwise
    const char* pszUser;          // UTF-8
    const char* pszPassword;
    const char* pszDept;
    const char* pszDeptPassword;
    WORD wServer;
    BYTE byUnused22[2];
    const char* pszEmpty;
};

constexpr int CRVXFIELD_VALUES_MAX = 20;
struct CRVXFIELD {
    const char* pszName;
    SHORT nValues;                // 0 or 1
    BYTE byUnused6[2];
    const char* pszValues[CRVXFIELD_VALUES_MAX];
};
constexpr int CRVXFIELDS_MAX = 10;
struct CRVXFIELDLIST {
    const char* pszText;
    SHORT nCount;
    BYTE byUnused6[2];
    CRVXFIELD Fields[CRVXFIELDS_MAX];
};
#pragma pack(pop)

static_assert(sizeof(CRVXCONFIGINFO) == 4, "CRVXCONFIGINFO");
static_assert(sizeof(CRVXAUTHCAPABILITY) == 768, "CRVXAUTHCAPABILITY");
static_assert(offsetof(CRVXAUTHCAPABILITY, szAuthType) == 16, "CRVXAUTHCAPABILITY.szAuthType");
static_assert(offsetof(CRVXAUTHCAPABILITY, nServerCount) == 48, "CRVXAUTHCAPABILITY.nServerCount");
static_assert(offsetof(CRVXAUTHCAPABILITY, Servers) == 50, "CRVXAUTHCAPABILITY.Servers");
static_assert(offsetof(CRVXAUTHCAPABILITY, szAccountTrack) == 730, "CRVXAUTHCAPABILITY.szAccountTrack");
static_assert(offsetof(CRVXAUTHCAPABILITY, byAccountOnly) == 762, "CRVXAUTHCAPABILITY.byAccountOnly");
static_assert(offsetof(CRVXAUTHCAPABILITY, dwRevision) == 764, "CRVXAUTHCAPABILITY.dwRevision");
static_assert(sizeof(CRVXLOGININFO) == 28, "CRVXLOGININFO");
static_assert(offsetof(CRVXLOGININFO, wServer) == 20, "CRVXLOGININFO.wServer");
static_assert(offsetof(CRVXLOGININFO, pszEmpty) == 24, "CRVXLOGININFO.pszEmpty");
static_assert(sizeof(CRVXFIELD) == 88, "CRVXFIELD");
static_assert(offsetof(CRVXFIELDLIST, Fields) == 8, "CRVXFIELDLIST.Fields");

// Output sizes the caller passes, zero-filled.
constexpr DWORD CRVX_ENCRYPTION_SIZE = 64;
constexpr DWORD CRVX_PERMANENT4_SIZE = 2828;
constexpr DWORD CRVX_PERMANENT5_SIZE = 20004;
constexpr DWORD CRVX_COPYPROTECT_SIZE = 388;
constexpr DWORD CRVX_PROFILES_SIZE = 5364;

typedef DWORD (CRVXAPI *PFN_CRVXConfigurationCheck)(double dZero, double dVersion, const char* pszAddress,
                                                    CRVXCONFIGINFO* pInfo);
typedef void* (CRVXAPI *PFN_CRVXAccessInit)(double dZero, DWORD dwZero1, DWORD dwZero2, const char* pszAddress,
                                            DWORD dwPort, DWORD dwSSL);
typedef void  (CRVXAPI *PFN_CRVXAccessEnd)(void* hAccess);
typedef const char* (CRVXAPI *PFN_CRVXGetErrorDetail)(void* hAccess);
typedef DWORD (CRVXAPI *PFN_CRVXGetAuthCapability)(void* hAccess, CRVXAUTHCAPABILITY* pCap);
typedef DWORD (CRVXAPI *PFN_CRVXLogin)(void* hAccess, const CRVXLOGININFO* pLogin, const char* pszSetting,
                                       const CRVXFIELDLIST* pFields);
typedef DWORD (CRVXAPI *PFN_CRVXLogout)(void* hAccess);
typedef DWORD (CRVXAPI *PFN_CRVXGetDeviceInfo)(void* hAccess, void* pOut);
typedef DWORD (CRVXAPI *PFN_CRVXGetDeviceInfoDetail)(void* hAccess, void* pOut);
typedef DWORD (CRVXAPI *PFN_CRVXGetPrinterEncryptionSetting)(void* hAccess, void* pOut64);
typedef DWORD (CRVXAPI *PFN_CRVXGetDevicePermanentSetting)(void* hAccess, DWORD dwKind, void* pOut);
typedef DWORD (CRVXAPI *PFN_CRVXGetFileInfo)(void* hAccess, DWORD dwKind, const DWORD* pRequest, void* pOut);
typedef DWORD (CRVXAPI *PFN_CRVXGetMiddleServerSetting)(void* hAccess, const char* pszLang, void* pOut);

// In binding order.
#define CRVX_FUNCTIONS(X) \
    X(CRVXConfigurationCheck) \
    X(CRVXAccessInit) \
    X(CRVXAccessEnd) \
    X(CRVXGetErrorDetail) \
    X(CRVXGetAuthCapability) \
    X(CRVXLogin) \
    X(CRVXLogout) \
    X(CRVXGetDeviceInfo) \
    X(CRVXGetDeviceInfoDetail) \
    X(CRVXGetPrinterEncryptionSetting) \
    X(CRVXGetDevicePermanentSetting) \
    X(CRVXGetFileInfo) \
    X(CRVXGetMiddleServerSetting)

struct CRVXFUNCS {
#define CRVX_MEMBER(name) PFN_##name name;
    CRVX_FUNCTIONS(CRVX_MEMBER)
#undef CRVX_MEMBER
};
constexpr int CRVX_FUNC_COUNT = 13;
static_assert(sizeof(CRVXFUNCS) == CRVX_FUNC_COUNT * sizeof(void*), "CRVXFUNCS");

// One header/footer preset of the device's permanent settings (kind 5): an
// i16 count at 0, then up to 20 of these from byte 4. Texts are 8-bit
// (UTF-8 where they are the user's), NUL-terminated within their space;
// keywords are "On", "Date1" to "Date5", "Time1" and "Time2".
#pragma pack(push, 1)
struct HFEDEVRECORD {
    char szState[32];
    BYTE byUnread32[2];
    char szName[326];
    char szDateFormat[32];
    char szTimeFormat[32];
    char szHeaderText[160];
    char szHeaderUserName[32];
    char szHeaderDateTime[32];
    char szHeaderSerialNum[32];
    char szHeaderJobNum[32];
    char szFooterText[160];
    char szFooterUserName[32];
    char szFooterDateTime[32];
    char szFooterSerialNum[32];
    char szFooterJobNum[32];
};
#pragma pack(pop)
static_assert(sizeof(HFEDEVRECORD) == 1000, "HFEDEVRECORD");
static_assert(offsetof(HFEDEVRECORD, szName) == 34, "HFEDEVRECORD.szName");
static_assert(offsetof(HFEDEVRECORD, szDateFormat) == 360, "HFEDEVRECORD.szDateFormat");
static_assert(offsetof(HFEDEVRECORD, szTimeFormat) == 392, "HFEDEVRECORD.szTimeFormat");
static_assert(offsetof(HFEDEVRECORD, szHeaderText) == 424, "HFEDEVRECORD.szHeaderText");
static_assert(offsetof(HFEDEVRECORD, szHeaderUserName) == 584, "HFEDEVRECORD.szHeaderUserName");
static_assert(offsetof(HFEDEVRECORD, szHeaderDateTime) == 616, "HFEDEVRECORD.szHeaderDateTime");
static_assert(offsetof(HFEDEVRECORD, szHeaderSerialNum) == 648, "HFEDEVRECORD.szHeaderSerialNum");
static_assert(offsetof(HFEDEVRECORD, szHeaderJobNum) == 680, "HFEDEVRECORD.szHeaderJobNum");
static_assert(offsetof(HFEDEVRECORD, szFooterText) == 712, "HFEDEVRECORD.szFooterText");
static_assert(offsetof(HFEDEVRECORD, szFooterUserName) == 872, "HFEDEVRECORD.szFooterUserName");
static_assert(offsetof(HFEDEVRECORD, szFooterDateTime) == 904, "HFEDEVRECORD.szFooterDateTime");
static_assert(offsetof(HFEDEVRECORD, szFooterSerialNum) == 936, "HFEDEVRECORD.szFooterSerialNum");
static_assert(offsetof(HFEDEVRECORD, szFooterJobNum) == 968, "HFEDEVRECORD.szFooterJobNum");
constexpr int HFE_DEVRECORDS_MAX = 20;
constexpr DWORD HFE_DEVRECORDS_OFFSET = 4;
static_assert(HFE_DEVRECORDS_OFFSET + HFE_DEVRECORDS_MAX * sizeof(HFEDEVRECORD) == CRVX_PERMANENT5_SIZE,
              "CRVX_PERMANENT5_SIZE");
