// Times writing and reading a whole settings file with full lists (public,
// private and ordered watermarks, overlay forms, ten per-page lists) the way
// the export and the import do it, against the same keys through the
// system's profile functions, at one, two and four times the list sizes.
#include <windows.h>

#include <initializer_list>
#include <cstdio>
#include <string>
#include <vector>

#include "core/devmode/perpagelist.h"
#include "settings/settingsxfer.h"

namespace {

double NowMs() {
    static LARGE_INTEGER freq;
    if (!freq.QuadPart) QueryPerformanceFrequency(&freq);
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return (double)t.QuadPart * 1000.0 / (double)freq.QuadPart;
}

// LPTR zeroes the memory, so fields that the caller leaves alone read as zero or as empty strings.
// One record more than n is allocated, which keeps the block non-empty for n = 0.
template <typename T> T* Records(DWORD n) { return (T*)LocalAlloc(LPTR, (n + 1) * sizeof(T)); }

// Lists at their limits times nScale: 30 public and 20 private watermarks,
// 50 order rows, 40 forms, ten per-page lists of 25 pages each.
SETTINGSDATA* MakeFullData(OEMDEV* pDev, DWORD nScale) {
    SETTINGSDATA* d = NewEasySetData();
    d->head.dwSignature = EASYSET_SIGNATURE;
    d->head.dwVersionNum = 1;
    lstrcpyW(d->head.szName, L"DD-SETTING");
    lstrcpyW(d->head.szModel, L"ZQ8170 Bench Driver");
    // Borrowed, not owned: in Run it points at a local variable, and Run clears it again before
    // the data is deleted.
    d->pDevmode = pDev;
    // At nScale 4 this makes 120 public and 80 private watermarks, 200 order rows and 160 forms.
    // The order count must stay the sum of the two watermark counts, as each row stands for one
    // watermark.
    d->nPublicWMarks = 30 * nScale;
    d->nPrivateWMarks = 20 * nScale;
    d->nWMarkOrder = 50 * nScale;
    d->nFormRows = 40 * nScale;
    d->pPublicWMarks = Records<WMINFO>(d->nPublicWMarks);
    d->pPrivateWMarks = Records<WMINFO>(d->nPrivateWMarks);
    d->pWMarkOrder = Records<WMORDER>(d->nWMarkOrder);
    d->pFormRows = Records<SETTINGSFORMROW>(d->nFormRows);
    for (DWORD i = 0; i < d->nPublicWMarks; i++) {
        wsprintfA(d->pPublicWMarks[i].szKey, "Public%lu", i);
        wsprintfW(d->pPublicWMarks[i].szWmkTitle, L"Public watermark %lu", i);
        // The quotation marks inside the text put a value with quotes through both the write and
        // the read.
        lstrcpyW(d->pPublicWMarks[i].szWmkStr, L"CONFIDENTIAL \"draft\" copy");
        lstrcpyW(d->pPublicWMarks[i].szFontName, L"DejaVu Sans");
        d->pPublicWMarks[i].wSize = 72;
    }
    for (DWORD i = 0; i < d->nPrivateWMarks; i++) {
        wsprintfA(d->pPrivateWMarks[i].szKey, "Private%lu", i);
        wsprintfW(d->pPrivateWMarks[i].szWmkTitle, L"Private watermark %lu", i);
        lstrcpyW(d->pPrivateWMarks[i].szWmkStr, L"Mine");
    }
    for (DWORD i = 0; i < d->nWMarkOrder; i++) {
        // Public rows come first: at nScale 1 rows 0 to 29 are public and 30 to 49 private.
        d->pWMarkOrder[i].bPublic = i < d->nPublicWMarks;
        wsprintfW(d->pWMarkOrder[i].szName, L"Watermark %lu", i);
    }
    for (DWORD i = 0; i < d->nFormRows; i++) wsprintfW(d->pFormRows[i].szPath, L"C:\\Forms\\form%lu.tfo", i);
    // Each list and its entries are separate zeroed GlobalAlloc blocks, unlike the LocalAlloc
    // arrays above.
    for (DWORD n = 0; n < INTERSHEET_LISTS; n++) {
        INTERSHEETLIST* l = (INTERSHEETLIST*)GlobalAlloc(GPTR, sizeof(INTERSHEETLIST));
        wsprintfW(l->szListName, L"List %lu", n + 1);
        l->dwEntryCount = 25 * nScale;
        l->pEntries = (PERPAGEENTRY*)GlobalAlloc(GPTR, l->dwEntryCount * sizeof(PERPAGEENTRY));
        for (DWORD u = 0; u < l->dwEntryCount; u++) {
            // Gives "1-3", "2-4", "3-5" and so on, so every entry has its own text and
            // neighbouring ranges overlap.
            wsprintfW(l->pEntries[u].szPageNumber, L"%lu-%lu", u + 1, u + 3);
            lstrcpyW(l->pEntries[u].TabText.szText, L"Chapter");
        }
        d->pInterSheet[n] = l;
    }
    return d;
}

struct Result {
    // The two profile times stay zero when Run is called without bProfile.
    double writeMs = 0, readMs = 0, profWriteMs = 0, profReadMs = 0;
    DWORD keys = 0;
    bool ok = true;
};

// The profile functions rewrite their file for every key: they are timed at
// the first size only, where they already take tens of seconds.
Result Run(DWORD nScale, const WCHAR* pszFile, const WCHAR* pszIni, bool bProfile) {
    Result r;
    OEMDEV dev, back;
    ZeroMemory(&dev, sizeof(dev));
    dev.dwSize = OEMDEV_SIZE;
    dev.dwSignature = OEMDEV_SIGNATURE;
    dev.dwVersion = 1;
    SETTINGSDATA* d = MakeFullData(&dev, nScale);

    // Export: the whole text written and saved.
    double t0 = NowMs();
    // The clock started after MakeFullData, so building the lists is not timed, while creating the
    // document is.
    SETTINGSDOC* doc = NewSettingDoc();
    // The file is saved only if serializing succeeded, and &= keeps an earlier failure from being
    // overwritten.
    r.ok &= SerializeSettingsFile(SETTINGS_WRITE, doc, d) && SaveSettingDocFile(doc, pszFile);
    double t1 = NowMs();
    // Import: loaded, read over a devmode, and checked whole.
    back = dev;
    SETTINGSDATA* in = NewEasySetData();
    // Reading goes into a copy of the devmode, so the one that was written from stays as it was.
    in->pDevmode = &back;
    SETTINGSDOC* loaded = LoadSettingDocFile(pszFile);
    // The null test comes first, so a file that did not load is neither read nor checked and the
    // round counts as failed.
    r.ok &= loaded && SerializeSettingsFile(SETTINGS_READ, loaded, in) && IsSettingsFileWhole(loaded, in);
    double t2 = NowMs();
    r.writeMs = t1 - t0;
    r.readMs = t2 - t1;

    // The same keys through the profile functions.
    for (SETTINGSSECTION* s = doc->pFirst; s; s = s->pNext)
        for (SETTINGSLINE* l = s->pFirst; l; l = l->pNext) r.keys += l->dwKind == SLK_KEY;
    // The keys are counted by now, so the larger sizes still report their cost per key although
    // they skip the profile functions.
    if (!bProfile) {
        FreeSettingDoc(loaded);
        FreeSettingDoc(doc);
        // Detached before the delete because it points at the local devmode, not at allocated
        // memory; the same holds for d below.
        in->pDevmode = NULL;
        DeleteEasySetData(in);
        d->pDevmode = NULL;
        DeleteEasySetData(d);
        return r;
    }
    // Removes what is there, so the writes start without an existing file.
    DeleteFileW(pszIni);
    double t3 = NowMs();
    // Walks the document still in memory, so doc must not be freed before both profile loops are
    // done. Lines that are not keys are passed over, which matches the count in r.keys.
    for (SETTINGSSECTION* s = doc->pFirst; s; s = s->pNext)
        for (SETTINGSLINE* l = s->pFirst; l; l = l->pNext)
            if (l->dwKind == SLK_KEY) {
                WritePrivateProfileStringW(s->pszName, l->pszKey, l->pszValue, pszIni);
            }
    // The flush is inside the timed part, as saving the file is for the export.
    WritePrivateProfileStringW(NULL, NULL, NULL, pszIni);
    double t4 = NowMs();
    // The values read back are not compared: this half only measures, and r.ok speaks for the
    // settings file alone.
    std::vector<WCHAR> out(1100);
    for (SETTINGSSECTION* s = doc->pFirst; s; s = s->pNext)
        for (SETTINGSLINE* l = s->pFirst; l; l = l->pNext)
            if (l->dwKind == SLK_KEY)
                GetPrivateProfileStringW(s->pszName, l->pszKey, L"", out.data(), (DWORD)out.size(), pszIni);
    double t5 = NowMs();
    r.profWriteMs = t4 - t3;
    r.profReadMs = t5 - t4;
    FreeSettingDoc(loaded);
    FreeSettingDoc(doc);
    in->pDevmode = NULL;
    DeleteEasySetData(in);
    d->pDevmode = NULL;
    DeleteEasySetData(d);
    return r;
}

}  // namespace

int main() {
    WCHAR tempDir[MAX_PATH], file[MAX_PATH], ini[MAX_PATH];
    // Both names are reserved as empty files; every size then writes its settings file over the
    // same one.
    if (!GetTempPathW(MAX_PATH, tempDir) || !GetTempFileNameW(tempDir, L"zqs", 0, file) ||
        !GetTempFileNameW(tempDir, L"zqi", 0, ini)) {
        printf("no temporary file\n");
        return 1;
    }
    printf("settings file with full lists: export (write and save) and import (load, read, check whole)\n");
    printf("against the same keys through WritePrivateProfileStringW / GetPrivateProfileStringW\n\n");
    printf("%-6s %7s %10s %10s %10s %10s\n", "lists", "keys", "export ms", "import ms", "us/key w", "us/key r");
    bool ok = true;
    Result first;
    for (DWORD nScale : {1u, 2u, 4u}) {
        Result r = Run(nScale, file, ini, nScale == 1);
        // Kept for the summary below, since only this size has profile times.
        if (nScale == 1) first = r;
        ok &= r.ok;
        // Milliseconds times 1000 over keys gives microseconds per key: 5 ms for 2,000 keys is
        // 2.50. If the cost grows in step with the lists, these columns stay about level from row
        // to row.
        printf("x%-5lu %7lu %10.2f %10.2f %10.2f %10.2f\n", nScale, r.keys, r.writeMs, r.readMs,
               r.writeMs * 1000 / r.keys, r.readMs * 1000 / r.keys);
    }
    printf("\nprofile functions, x1 (%lu keys): write %.1f ms, read %.1f ms: the settings file is %.0f times "
           "faster to write, %.0f times faster to read\n",
           first.keys, first.profWriteMs, first.profReadMs, first.profWriteMs / first.writeMs,
           first.profReadMs / first.readMs);
    DeleteFileW(file);
    DeleteFileW(ini);
    if (!ok) printf("a settings file failed to write or read\n");
    // The speeds do not affect the exit code; only a failed write, read or check at one of the
    // sizes does.
    return ok ? 0 : 1;
}
