// Stand-in for the device's web-service client WUDX4QEO.DLL. It answers from
// the scenario file of the device address (sim/scenario), section "[Web]",
// and writes every call to the journal, credentials as the bytes that came
// and the encoding they are valid in. The library loads and unloads it for
// every task, so it keeps nothing between tasks.
//
// "[Web]" keys: Reachable (0: no answer), Port, SSL, Refuse, AuthType,
// AccountTrack, AccountOnly, Revision, Servers ("1:name,2:name"),
// Encryption (key state text), EncryptionKeyText, HeaderFooterCount (with
// the records in "[HeaderFooter]"), RefuseDetail (detail text
// of a refused login, default "AuthIllegalPassword"), MiddleServerName and
// MiddleServerFields ("key:label,..."), AllowPublic (a login with neither
// user nor department is accepted), the device's own stamps of the kind-4
// settings (CopyProtectSetting, HeaderFooterSetting: "On"; DateTimeSetting,
// PageNumberSetting: 1), ProfileCount (with the profiles in
// "[WebProfiles]"). "[Accounts]" holds "user=password"
// (UTF-8) and "[Departments]" "department=password"; "*" in "[Accounts]"
// takes any user. "[Damage]": ServerCount, FieldCount (counts beyond
// what the answer holds), Unterminated (texts fill their whole fields).
#include "device/crvxclient.h"
#include "device/middlestore.h"
#include "sim/scenario/scenario.h"

#include <stdlib.h>

struct SIMACCESS {
    char szAddress[64];
    SIMSCENARIO Scn;
};

static char s_szDetail[64];   // the detail of the last failure

static DWORD Fail(const char* pszDetail)
{
    lstrcpynA(s_szDetail, pszDetail ? pszDetail : "", sizeof(s_szDetail));
    return pszDetail ? CRVX_FAIL_DETAIL : 1;
}

static BOOL Answers(SIMACCESS* a)
{
    if (!a)
        return FALSE;
    SimDelay(&a->Scn);
    return SimScenarioInt(&a->Scn, "Web", "Reachable", SimScenarioInt(&a->Scn, "Device", "Reachable", 1)) != 0;
}

// "first:second" cut at its colon: the second part, or the whole text when
// it has no colon.
static const char* SplitPair(char* psz)
{
    char* colon = psz;
    while (*colon && *colon != ':')
        colon++;
    if (!*colon)
        return psz;
    *colon = 0;
    return colon + 1;
}

extern "C" {

DWORD CRVXAPI CRVXConfigurationCheck(double dZero, double dVersion, const char* pszAddress, CRVXCONFIGINFO* pInfo)
{
    SimJournal("CRVXConfigurationCheck address=%.63s version=%d.%02d zero=%d", pszAddress ? pszAddress : "",
               (int)dVersion, (int)(dVersion * 100 + 0.5) % 100, dZero == 0.0);
    static SIMACCESS s_Probe;
    if (!pInfo || !SimScenarioOpen(pszAddress, &s_Probe.Scn) || !Answers(&s_Probe))
        return Fail("ConnectionError");
    pInfo->wPort = (WORD)SimScenarioInt(&s_Probe.Scn, "Web", "Port", 80);
    pInfo->bySSL = (BYTE)SimScenarioInt(&s_Probe.Scn, "Web", "SSL", 0);
    pInfo->byRefused = (BYTE)SimScenarioInt(&s_Probe.Scn, "Web", "Refuse", 0);
    return CRVX_OK;
}

void* CRVXAPI CRVXAccessInit(double, DWORD, DWORD, const char* pszAddress, DWORD dwPort, DWORD dwSSL)
{
    SimJournal("CRVXAccessInit address=%.63s port=%lu ssl=%lu", pszAddress ? pszAddress : "", dwPort, dwSSL);
    SIMACCESS* a = (SIMACCESS*)HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, sizeof(SIMACCESS));
    if (!a)
        return NULL;
    if (!SimScenarioOpen(pszAddress, &a->Scn) || !Answers(a)) {
        HeapFree(GetProcessHeap(), 0, a);
        Fail("ConnectionError");
        return NULL;
    }
    lstrcpynA(a->szAddress, pszAddress, sizeof(a->szAddress));
    return a;
}

void CRVXAPI CRVXAccessEnd(void* hAccess)
{
    SimJournal("CRVXAccessEnd");
    if (hAccess)
        HeapFree(GetProcessHeap(), 0, hAccess);
}

const char* CRVXAPI CRVXGetErrorDetail(void*)
{
    return s_szDetail;
}

DWORD CRVXAPI CRVXGetAuthCapability(void* hAccess, CRVXAUTHCAPABILITY* pCap)
{
    SIMACCESS* a = (SIMACCESS*)hAccess;
    SimJournal("CRVXGetAuthCapability address=%.63s", a ? a->szAddress : "");
    if (!pCap || !Answers(a))
        return Fail("ConnectionError");
    char sz[512], szPart[64];
    SimScenarioGet(&a->Scn, "Web", "AuthType", sz, sizeof(sz));
    SimPutText(&a->Scn, pCap->szAuthType, sizeof(pCap->szAuthType), sz[0] ? sz : "None");
    SimScenarioGet(&a->Scn, "Web", "AccountTrack", sz, sizeof(sz));
    SimPutText(&a->Scn, pCap->szAccountTrack, sizeof(pCap->szAccountTrack), sz[0] ? sz : "None");
    pCap->byAccountOnly = (BYTE)SimScenarioInt(&a->Scn, "Web", "AccountOnly", 0);
    pCap->dwRevision = (DWORD)SimScenarioInt(&a->Scn, "Web", "Revision", 1);
    SimScenarioGet(&a->Scn, "Web", "Servers", sz, sizeof(sz));
    int n = 0;
    for (; n < CRVX_SERVERS_MAX; n++) {
        SimPart(sz, n, szPart, sizeof(szPart));
        if (!szPart[0])
            break;
        const char* pszName = SplitPair(szPart);
        pCap->Servers[n].nNumber = (SHORT)atoi(szPart);
        SimPutText(&a->Scn, pCap->Servers[n].szName, 32, pszName);
    }
    pCap->nServerCount = (SHORT)SimScenarioInt(&a->Scn, "Damage", "ServerCount", n);
    return CRVX_OK;
}

// A login with a record checks user and department against the scenario's
// accounts; one with a field list needs the middle-server setting's name.
DWORD CRVXAPI CRVXLogin(void* hAccess, const CRVXLOGININFO* pLogin, const char* pszSetting,
                        const CRVXFIELDLIST* pFields)
{
    SIMACCESS* a = (SIMACCESS*)hAccess;
    char szUser[600], szPass[600], szDept[200], szDeptPass[600];
    SimDescribeText(pLogin ? pLogin->pszUser : NULL, 243, szUser, sizeof(szUser));
    SimDescribeText(pLogin ? pLogin->pszPassword : NULL, 243, szPass, sizeof(szPass));
    SimDescribeText(pLogin ? pLogin->pszDept : NULL, 27, szDept, sizeof(szDept));
    SimDescribeText(pLogin ? pLogin->pszDeptPassword : NULL, 219, szDeptPass, sizeof(szDeptPass));
    SimJournal("CRVXLogin record=%d mode=%lu user=%s password=%s dept=%s deptpassword=%s server=%u setting=%.31s "
               "fields=%d",
               pLogin != NULL, pLogin ? pLogin->dwMode : 0, szUser, szPass, szDept, szDeptPass,
               pLogin ? pLogin->wServer : 0, pszSetting ? pszSetting : "", pFields ? pFields->nCount : -1);
    if (pFields) {
        for (int i = 0; i < pFields->nCount && i < CRVXFIELDS_MAX; i++) {
            const CRVXFIELD& f = pFields->Fields[i];
            char szName[200], szValue[600];
            SimDescribeText(f.pszName, 64, szName, sizeof(szName));
            SimDescribeText(f.nValues > 0 ? f.pszValues[0] : NULL, 256, szValue, sizeof(szValue));
            SimJournal("CRVXLogin field=%s value=%s", szName, szValue);
        }
    }
    if (!Answers(a))
        return Fail("ConnectionError");
    char szRefuse[64];
    if (SimScenarioGet(&a->Scn, "Web", "RefuseDetail", szRefuse, sizeof(szRefuse)) < 0)
        lstrcpyA(szRefuse, "AuthIllegalPassword");
    if (pFields)
        return pszSetting && pszSetting[0] ? CRVX_OK : Fail(szRefuse);
    char szWant[256];
    if (pLogin && pLogin->pszUser && pLogin->pszUser[0]) {
        int n = SimScenarioGet(&a->Scn, "Accounts", pLogin->pszUser, szWant, sizeof(szWant));
        if (n < 0)
            n = SimScenarioGet(&a->Scn, "Accounts", "*", szWant, sizeof(szWant));
        if (n < 0 || !pLogin->pszPassword || lstrcmpA(szWant, pLogin->pszPassword) != 0)
            return Fail(szRefuse);
        return CRVX_OK;
    }
    // An account-only login: the department and its password; with
    // "AllowPublic" a login naming neither user nor department is the
    // device's public user.
    const char* pszDept = pLogin ? pLogin->pszDept : NULL;
    if ((!pszDept || !pszDept[0]) && SimScenarioInt(&a->Scn, "Web", "AllowPublic", 0))
        return CRVX_OK;
    if (!pszDept || !pszDept[0] || SimScenarioGet(&a->Scn, "Departments", pszDept, szWant, sizeof(szWant)) < 0 ||
        !pLogin->pszDeptPassword || lstrcmpA(szWant, pLogin->pszDeptPassword) != 0)
        return Fail("AuthNotFoundTrack");
    return CRVX_OK;
}

DWORD CRVXAPI CRVXLogout(void*)
{
    SimJournal("CRVXLogout");
    return CRVX_OK;
}

DWORD CRVXAPI CRVXGetDeviceInfo(void*, void*) { return 1; }
DWORD CRVXAPI CRVXGetDeviceInfoDetail(void*, void*) { return 1; }

// The key state at 0-31 and the key text at 32-51.
DWORD CRVXAPI CRVXGetPrinterEncryptionSetting(void* hAccess, void* pOut64)
{
    SIMACCESS* a = (SIMACCESS*)hAccess;
    SimJournal("CRVXGetPrinterEncryptionSetting");
    char sz[64];
    if (!pOut64 || !Answers(a) || SimScenarioGet(&a->Scn, "Web", "Encryption", sz, sizeof(sz)) <= 0)
        return Fail("ConnectionError");
    SimPutText(&a->Scn, (char*)pOut64, 32, sz);
    SimScenarioGet(&a->Scn, "Web", "EncryptionKeyText", sz, sizeof(sz));
    SimPutText(&a->Scn, (char*)pOut64 + 32, 20, sz);
    return CRVX_OK;
}

// The stamps the device applies itself, in the kind-4 block: texts at 1088
// (copy protect) and 1652 (header/footer), bytes at 348 (date/time) and 624
// (page number); the rest stays zero.
static void PutStampSettings(const SIMSCENARIO* pScn, BYTE* pBlock)
{
    char sz[16];
    if (SimScenarioGet(pScn, "Web", "CopyProtectSetting", sz, sizeof(sz)) > 0)
        SimPutText(pScn, (char*)pBlock + 1088, 16, sz);
    if (SimScenarioGet(pScn, "Web", "HeaderFooterSetting", sz, sizeof(sz)) > 0)
        SimPutText(pScn, (char*)pBlock + 1652, 16, sz);
    pBlock[348] = (BYTE)SimScenarioInt(pScn, "Web", "DateTimeSetting", 0);
    pBlock[624] = (BYTE)SimScenarioInt(pScn, "Web", "PageNumberSetting", 0);
}

// The header/footer records of kind 5 from "[HeaderFooter]", one line a
// record: "Preset<n>=state,name,date,time,header text,user,date/time,
// serial,job,footer text,user,date/time,serial,job". Keywords are copied
// as they are, texts as the scenario's damage says.
static void PutHeaderFooterRecords(const SIMACCESS* a, BYTE* pOut)
{
    HFEDEVRECORD* pRecs = (HFEDEVRECORD*)(pOut + HFE_DEVRECORDS_OFFSET);
    for (int i = 0; i < HFE_DEVRECORDS_MAX; i++) {
        char szKey[16], sz[2048], szPart[400];
        wsprintfA(szKey, "Preset%d", i + 1);
        if (SimScenarioGet(&a->Scn, "HeaderFooter", szKey, sz, sizeof(sz)) <= 0)
            continue;
        HFEDEVRECORD& r = pRecs[i];
        struct { char* pField; int cb; BOOL bText; } fields[] = {
            {r.szState, sizeof(r.szState), FALSE},
            {r.szName, sizeof(r.szName), TRUE},
            {r.szDateFormat, sizeof(r.szDateFormat), FALSE},
            {r.szTimeFormat, sizeof(r.szTimeFormat), FALSE},
            {r.szHeaderText, sizeof(r.szHeaderText), TRUE},
            {r.szHeaderUserName, sizeof(r.szHeaderUserName), FALSE},
            {r.szHeaderDateTime, sizeof(r.szHeaderDateTime), FALSE},
            {r.szHeaderSerialNum, sizeof(r.szHeaderSerialNum), FALSE},
            {r.szHeaderJobNum, sizeof(r.szHeaderJobNum), FALSE},
            {r.szFooterText, sizeof(r.szFooterText), TRUE},
            {r.szFooterUserName, sizeof(r.szFooterUserName), FALSE},
            {r.szFooterDateTime, sizeof(r.szFooterDateTime), FALSE},
            {r.szFooterSerialNum, sizeof(r.szFooterSerialNum), FALSE},
            {r.szFooterJobNum, sizeof(r.szFooterJobNum), FALSE},
        };
        for (int k = 0; k < (int)ARRAYSIZE(fields); k++) {
            SimPart(sz, k, szPart, sizeof(szPart));
            if (fields[k].bText)
                SimPutText(&a->Scn, fields[k].pField, fields[k].cb, szPart);
            else
                lstrcpynA(fields[k].pField, szPart, fields[k].cb);
        }
    }
}

// Kind 5: an i16 count of header/footer records and the records; kind 4:
// the settings block (CopyProtectSetting, HeaderFooterSetting,
// DateTimeSetting, PageNumberSetting). The scenario names the count
// ("HeaderFooterCount"), which may claim more records than the block holds.
DWORD CRVXAPI CRVXGetDevicePermanentSetting(void* hAccess, DWORD dwKind, void* pOut)
{
    SIMACCESS* a = (SIMACCESS*)hAccess;
    SimJournal("CRVXGetDevicePermanentSetting kind=%lu", dwKind);
    if (!pOut || !Answers(a) || (dwKind != 4 && dwKind != 5))
        return Fail("ConnectionError");
    if (dwKind == 5) {
        *(SHORT*)pOut = (SHORT)SimScenarioInt(&a->Scn, "Web", "HeaderFooterCount", 0);
        PutHeaderFooterRecords(a, (BYTE*)pOut);
    }
    if (dwKind == 4)
        PutStampSettings(&a->Scn, (BYTE*)pOut);
    return CRVX_OK;
}

// The copy-protect stamps of "[CopyProtect]": lines "number=registered,name",
// at most as many as the request asks and the 388-byte answer holds, each
// in a 48-byte entry from byte 4; the count is the number of lines unless
// "[Web] CopyProtectCount" says otherwise.
static int PutCopyProtectStamps(SIMACCESS* a, DWORD dwMax, BYTE* pOut)
{
    int n = 0;
    char szKey[32], szValue[256], szFlag[8];
    for (; n < (int)dwMax && n < 8 && SimScenarioLine(&a->Scn, "CopyProtect", n, szKey, sizeof(szKey), szValue,
                                                        sizeof(szValue)); n++) {
        BYTE* pEntry = pOut + 4 + n * 48;
        *(DWORD*)pEntry = (DWORD)atoi(szKey);
        SimPart(szValue, 0, szFlag, sizeof(szFlag));
        pEntry[4] = (BYTE)atoi(szFlag);
        const char* pszName = szValue;
        while (*pszName && *pszName != ',')
            pszName++;
        SimPutText(&a->Scn, (char*)pEntry + 5, 43, *pszName ? pszName + 1 : "");
    }
    return n;
}

// The colour profiles of "[WebProfiles]": lines "file name=state,profile
// name,storage,class,colour space", at most as many as the request asks and
// the 5,364-byte answer holds, each in a 268-byte entry from byte 4 (state
// at 4, profile name at 36, file name at 100, storage at 164, class at 196,
// colour space at 228). Names are written as the scenario's damage says,
// the keywords as they are.
static int PutProfileRecords(SIMACCESS* a, DWORD dwMax, BYTE* pOut)
{
    int n = 0;
    char szKey[160], szValue[400], szPart[160];
    for (; n < (int)dwMax && n < 20 && SimScenarioLine(&a->Scn, "WebProfiles", n, szKey, sizeof(szKey), szValue,
                                                         sizeof(szValue)); n++) {
        char* pEntry = (char*)pOut + 4 + n * 268;
        SimPart(szValue, 0, szPart, sizeof(szPart));
        lstrcpynA(pEntry + 4, szPart, 32);
        SimPart(szValue, 1, szPart, sizeof(szPart));
        SimPutText(&a->Scn, pEntry + 36, 64, szPart);
        SimPutText(&a->Scn, pEntry + 100, 64, szKey);
        SimPart(szValue, 2, szPart, sizeof(szPart));
        lstrcpynA(pEntry + 164, szPart, 32);
        SimPart(szValue, 3, szPart, sizeof(szPart));
        lstrcpynA(pEntry + 196, szPart, 32);
        SimPart(szValue, 4, szPart, sizeof(szPart));
        lstrcpynA(pEntry + 228, szPart, 32);
    }
    return n;
}

// Kind 6 (copy-protect stamps) and 8 (colour profiles): an i16 count and
// the records. The count is the number of records unless the scenario's
// "CopyProtectCount" or "ProfileCount" says otherwise.
DWORD CRVXAPI CRVXGetFileInfo(void* hAccess, DWORD dwKind, const DWORD* pRequest, void* pOut)
{
    SIMACCESS* a = (SIMACCESS*)hAccess;
    SimJournal("CRVXGetFileInfo kind=%lu max=%lu", dwKind, pRequest ? pRequest[2] : 0);
    if (!pOut || !pRequest || !Answers(a) || (dwKind != 6 && dwKind != 8))
        return Fail("ConnectionError");
    int nRecords = dwKind == 6 ? PutCopyProtectStamps(a, pRequest[2], (BYTE*)pOut)
                               : PutProfileRecords(a, pRequest[2], (BYTE*)pOut);
    *(SHORT*)pOut = (SHORT)SimScenarioInt(&a->Scn, "Web", dwKind == 6 ? "CopyProtectCount" : "ProfileCount", nRecords);
    return CRVX_OK;
}

// The middle-server login form: text fields "key:label" in order.
DWORD CRVXAPI CRVXGetMiddleServerSetting(void* hAccess, const char* pszLang, void* pOut)
{
    SIMACCESS* a = (SIMACCESS*)hAccess;
    SimJournal("CRVXGetMiddleServerSetting lang=%.31s", pszLang ? pszLang : "");
    char sz[1024], szPart[200];
    if (!pOut || !Answers(a) || SimScenarioGet(&a->Scn, "Web", "MiddleServerName", sz, sizeof(sz)) <= 0)
        return Fail("ConnectionError");
    MIDDLESERVERSETTING* m = (MIDDLESERVERSETTING*)pOut;
    SimPutText(&a->Scn, m->szName, sizeof(m->szName), sz);
    SimScenarioGet(&a->Scn, "Web", "MiddleServerFields", sz, sizeof(sz));
    int n = 0;
    for (; n < MSFIELD_USED; n++) {
        SimPart(sz, n, szPart, sizeof(szPart));
        if (!szPart[0])
            break;
        const char* pszLabel = SplitPair(szPart);
        MSFIELDDEF& d = m->Defs[n];
        lstrcpynA(d.szKey, szPart, sizeof(d.szKey));
        lstrcpynA(d.szLabel, pszLabel, sizeof(d.szLabel));
        d.nFieldType = 1;
        d.nInputState = 1;
        d.Text.nInputKind = 1;
    }
    m->wCount = (WORD)SimScenarioInt(&a->Scn, "Damage", "FieldCount", n);
    lstrcpyA(m->szClosing, "end");
    return CRVX_OK;
}

}  // extern "C"
