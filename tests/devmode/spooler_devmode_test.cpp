// Devmodes through the spooler: DocumentPropertiesW, DeviceCapabilitiesW and
// CreateDCW on a real printer whose configuration module is the host
// stand-in, which answers through the library. Devmodes from outside are
// laid at the very end of a readable page, before a page that cannot be
// read, so reading one byte past what they claim ends the test.
#include <gtest/gtest.h>
#include <cstring>
#include <vector>

#include "core/core.h"
#include "sim/host/devmodes.h"
#include "tests/support/rig.h"
#include "tests/support/testprinter.h"

namespace {

// Size of a complete devmode: the public DEVMODEW followed directly by the private OEMDEV.
constexpr DWORD kWhole = sizeof(DEVMODEW) + OEMDEV_SIZE;

// cb bytes that end where an unreadable page begins.
struct GuardedBytes {
    // Start of the whole allocation, which VirtualFree needs; p is the start of the cb usable
    // bytes and lies somewhere inside it.
    BYTE* base = nullptr;
    BYTE* p = nullptr;
    SIZE_T span = 0;
    explicit GuardedBytes(DWORD cb) {
        // Rounds up to whole pages and adds one for the guard. For cb = 102 that is one data page,
        // a span of 8192 and p at base + 3994, so p + 102 is exactly where the guard page begins.
        SIZE_T pages = (cb + 4095) / 4096;
        span = (pages + 1) * 4096;
        base = (BYTE*)VirtualAlloc(NULL, span, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
        DWORD old;
        VirtualProtect(base + pages * 4096, 4096, PAGE_NOACCESS, &old);
        p = base + pages * 4096 - cb;
        memset(p, 0, cb);
    }
    // MEM_RELEASE takes the base address and a size of 0; passing p or span would make the call
    // fail.
    ~GuardedBytes() { VirtualFree(base, 0, MEM_RELEASE); }
    DEVMODEW* dm() { return (DEVMODEW*)p; }
};

// The private part is found through dmSize, not sizeof(DEVMODEW), so dmSize has to be right before
// this is used. It does not check that a private part is there.
const OEMDEV* Private(const DEVMODEW* pdm) { return (const OEMDEV*)((const BYTE*)pdm + pdm->dmSize); }

struct Printer {
    // Declared before printer because the printer is constructed from this folder; members are
    // destroyed in reverse, so the folder also outlives the printer.
    rig::StagedFolder folder{rig::kAllOurs | rig::kDevDataFull};
    rig::TestPrinter printer;
    explicit Printer(const wchar_t* name) : printer(name, folder) {}
    LPWSTR name() { return (LPWSTR)printer.name.c_str(); }
    // DocumentPropertiesW with an output buffer of the size it asked for.
    std::vector<BYTE> Properties(const DEVMODEW* pIn, LONG* pResult = nullptr) {
        // Mode 0 asks only for the size in bytes, public and private parts together.
        LONG cb = DocumentPropertiesW(NULL, printer.hPrinter, name(), NULL, NULL, 0);
        // A negative result, which is an error, gives an empty vector. Callers therefore check
        // out.size() before they look into the buffer.
        std::vector<BYTE> out(cb > 0 ? cb : 0);
        LONG r = DocumentPropertiesW(NULL, printer.hPrinter, name(), (DEVMODEW*)out.data(), (DEVMODEW*)pIn,
                                     DM_OUT_BUFFER | (pIn ? DM_IN_BUFFER : 0));
        if (pResult) *pResult = r;
        return out;
    }
};

TEST(SpoolerDevmode, SizeAndTheDefaultDevmode) {
    Printer p(L"ZQ8170 Devmode Defaults");
    ASSERT_NE(p.printer.hPrinter, nullptr);
    EXPECT_EQ(DocumentPropertiesW(NULL, p.printer.hPrinter, p.name(), NULL, NULL, 0), (LONG)kWhole);
    LONG r = 0;
    std::vector<BYTE> out = p.Properties(nullptr, &r);
    ASSERT_EQ(out.size(), kWhole);
    EXPECT_EQ(r, IDOK);
    const DEVMODEW* dm = (const DEVMODEW*)out.data();
    EXPECT_EQ(dm->dmSize, sizeof(DEVMODEW));
    EXPECT_EQ(dm->dmDriverExtra, OEMDEV_SIZE);
    EXPECT_STREQ(dm->dmDeviceName, L"ZQ8170 Devmode Defaults");
    // The locale picks Letter or A4.
    EXPECT_TRUE(dm->dmPaperSize == DMPAPER_A4 || dm->dmPaperSize == DMPAPER_LETTER) << dm->dmPaperSize;
    EXPECT_EQ(dm->dmOrientation, DMORIENT_PORTRAIT);
    EXPECT_EQ(dm->dmCopies, 1);
    EXPECT_STREQ(dm->dmFormName, dm->dmPaperSize == DMPAPER_A4 ? L"A4 (210 x 297 mm)" : L"Letter (8.5 x 11 in)");
    EXPECT_EQ(dm->dmColor, DMCOLOR_COLOR);
    EXPECT_TRUE(dm->dmFields & DM_PAPERSIZE);
    const OEMDEV* oem = Private(dm);
    EXPECT_EQ(oem->dwSize, OEMDEV_SIZE);
    EXPECT_EQ(oem->dwSignature, OEMDEV_SIGNATURE);
    // The paper is held twice, in the public and the private part, and the two must agree.
    EXPECT_EQ(oem->nPaperSize, dm->dmPaperSize);
}

// An application's devmode that changes paper, copies, duplex, tray, media
// type and resolution; the result is what DeviceCapabilitiesW and CreateDCW
// are then given.
TEST(SpoolerDevmode, MergesAPublicDevmodeAndTheResultIsUsable) {
    Printer p(L"ZQ8170 Devmode Merge");
    ASSERT_NE(p.printer.hPrinter, nullptr);
    DEVMODEW in;
    memset(&in, 0, sizeof(in));
    in.dmSize = sizeof(in);
    in.dmSpecVersion = DM_SPECVERSION;
    // dmFields tells which members carry a value; the others in this zeroed devmode are not
    // requests.
    in.dmFields = DM_PAPERSIZE | DM_ORIENTATION | DM_COPIES | DM_DUPLEX | DM_DEFAULTSOURCE | DM_MEDIATYPE |
                  DM_PRINTQUALITY | DM_YRESOLUTION;
    in.dmPaperSize = DMPAPER_A3;
    in.dmOrientation = DMORIENT_LANDSCAPE;
    in.dmCopies = 3;
    in.dmDuplex = DMDUP_VERTICAL;
    in.dmDefaultSource = 258;
    in.dmMediaType = 3;
    in.dmPrintQuality = 1200;
    in.dmYResolution = 1200;
    // Taken before any merge, as the reference for the paper check further down, where the
    // expected value depends on the locale.
    std::vector<BYTE> def = p.Properties(nullptr);
    ASSERT_EQ(def.size(), kWhole);
    std::vector<BYTE> out = p.Properties(&in);
    ASSERT_EQ(out.size(), kWhole);
    DEVMODEW* dm = (DEVMODEW*)out.data();
    EXPECT_EQ(dm->dmPaperSize, DMPAPER_A3);
    // Sizes are in tenths of a millimetre: 2970 is 297 mm. Width and length stay those of the
    // upright sheet although the orientation is landscape.
    EXPECT_EQ(dm->dmPaperWidth, 2970);
    EXPECT_EQ(dm->dmPaperLength, 4200);
    EXPECT_STREQ(dm->dmFormName, L"A3 (297 x 420 mm)");
    EXPECT_EQ(dm->dmOrientation, DMORIENT_LANDSCAPE);
    EXPECT_EQ(dm->dmCopies, 3);
    EXPECT_EQ(dm->dmDuplex, DMDUP_VERTICAL);
    EXPECT_EQ(dm->dmDefaultSource, 258);
    EXPECT_EQ(dm->dmMediaType, 3u);
    EXPECT_EQ(dm->dmPrintQuality, 1200);
    EXPECT_EQ(dm->dmYResolution, 1200);
    const OEMDEV* oem = Private(dm);
    EXPECT_EQ(oem->nPaperSize, DMPAPER_A3);
    EXPECT_EQ(oem->nOrientation, 2);
    EXPECT_EQ(oem->nCopies, 3);
    EXPECT_EQ(oem->nDuplex, 2);
    EXPECT_EQ(oem->nBinding, 17) << "long edge of a landscape sheet binds at the top";
    EXPECT_EQ(oem->nDefaultSource, 258);
    EXPECT_EQ(oem->nMediaType, 3);
    EXPECT_EQ(oem->nResoH, 1200);
    EXPECT_EQ(oem->byResolution, 1);

    // Values the model does not offer leave their fields as they were.
    DEVMODEW odd = in;
    // The copy keeps the dmFields of the first devmode, so each value below is still marked as set
    // and has to be refused for what it is, not for a missing bit.
    odd.dmDefaultSource = 999;
    odd.dmMediaType = 77;
    odd.dmPrintQuality = 300;
    odd.dmYResolution = 300;
    odd.dmPaperSize = 4242;
    odd.dmOrientation = 7;
    std::vector<BYTE> out2 = p.Properties(&odd);
    const OEMDEV* oem2 = Private((DEVMODEW*)out2.data());
    // The merge starts from the printer's current settings, not from the previous result: the
    // paper is the default one rather than A3, and the resolution below is 600 rather than 1200.
    EXPECT_EQ(oem2->nPaperSize, ((DEVMODEW*)def.data())->dmPaperSize);
    EXPECT_EQ(oem2->nOrientation, 1);
    EXPECT_EQ(oem2->nDefaultSource, 7);
    EXPECT_EQ(oem2->nMediaType, 1);
    EXPECT_EQ(oem2->nResoH, 600);

    // The merged devmode goes on to the spooler's other calls.
    EXPECT_EQ(DeviceCapabilitiesW(p.name(), L"FILE:", DC_PAPERS, NULL, dm), 9);
    EXPECT_EQ(DeviceCapabilitiesW(p.name(), L"FILE:", DC_EXTRA, NULL, dm), (int)OEMDEV_SIZE);
    EXPECT_EQ(DeviceCapabilitiesW(p.name(), L"FILE:", DC_COPIES, NULL, dm), 9999);
    // The answer equals the dmFields of the devmode passed in, which ties it to this devmode.
    EXPECT_EQ((DWORD)DeviceCapabilitiesW(p.name(), L"FILE:", DC_FIELDS, NULL, dm), dm->dmFields)
        << "the merged devmode reaches the library";
    ((OEMDEV*)Private(dm))->bRotate270 = 1;
    // DC_ORIENTATION gives the angle between portrait and landscape. The flag exists only in the
    // private part, so 270 shows that this part arrived as well.
    EXPECT_EQ(DeviceCapabilitiesW(p.name(), L"FILE:", DC_ORIENTATION, NULL, dm), 270) << "with its private part";
    ((OEMDEV*)Private(dm))->bRotate270 = 0;
    // A printer DC takes the devmode. (Wine makes it with its own PostScript
    // driver, which reads no more of it than the public fields.)
    HDC hdc = CreateDCW(NULL, p.name(), NULL, dm);
    EXPECT_NE(hdc, nullptr) << GetLastError();
    if (hdc) DeleteDC(hdc);
}

// The private part of an input devmode is taken only when it is whole and
// valid; otherwise the printer's current settings stay and the public
// fields merge into them. Nothing past what the devmode claims is read.
TEST(SpoolerDevmode, DamagedAndShortDevmodesFromOutside) {
    Printer p(L"ZQ8170 Devmode Outside");
    ASSERT_NE(p.printer.hPrinter, nullptr);
    std::vector<BYTE> def = p.Properties(nullptr);
    ASSERT_EQ(def.size(), kWhole);

    // A whole devmode of ours with a changed private field is taken whole.
    {
        GuardedBytes g(kWhole);
        memcpy(g.p, def.data(), kWhole);
        ((OEMDEV*)(g.p + sizeof(DEVMODEW)))->nStapleMode = 5;
        std::vector<BYTE> out = p.Properties(g.dm());
        // This also shows that 5 is an acceptable staple mode. In the cases below a 0 therefore
        // means that the private part was refused, not the value.
        EXPECT_EQ(Private((DEVMODEW*)out.data())->nStapleMode, 5) << "a valid private part is taken";
    }
    struct Case {
        const char* what;
        WORD dmSize;
        WORD dmDriverExtra;
        // Bytes that really exist before the unreadable page, independent of what dmSize and
        // dmDriverExtra claim.
        DWORD cbBuffer;
        // Written over the signature of the private part; 0 leaves it as it was copied.
        DWORD signature;
    } cases[] = {
        {"wrong signature", sizeof(DEVMODEW), OEMDEV_SIZE, kWhole, 0x12345678},
        {"driver extra claims more than the buffer", sizeof(DEVMODEW), 60000, kWhole, 0x12345678},
        {"driver extra too small for a private part", sizeof(DEVMODEW), 100, sizeof(DEVMODEW) + 100, 0},
        {"old application's short devmode", offsetof(DEVMODEW, dmFormName), 0, offsetof(DEVMODEW, dmFormName), 0},
        {"devmode that ends inside the copies field", offsetof(DEVMODEW, dmCopies) + 1, 0,
         offsetof(DEVMODEW, dmCopies) + 1, 0},
    };
    for (const Case& c : cases) {
        GuardedBytes g(c.cbBuffer);
        DEVMODEW* in = g.dm();
        // Starts from the valid default, cut to the buffer, so that each case differs from it only
        // in what is changed below.
        memcpy(in, def.data(), c.cbBuffer < kWhole ? c.cbBuffer : kWhole);
        // The private part is touched only where the buffer reaches into it; nStapleMode is
        // written only when the buffer holds all of it.
        if (c.cbBuffer >= sizeof(DEVMODEW) + 8) {
            OEMDEV* priv = (OEMDEV*)(g.p + sizeof(DEVMODEW));
            if (c.cbBuffer >= kWhole) priv->nStapleMode = 5;
            if (c.signature) priv->dwSignature = c.signature;
        }
        // The sizes are set after the memcpy, which has just brought in those of the default
        // devmode.
        in->dmSize = c.dmSize;
        in->dmDriverExtra = c.dmDriverExtra;
        // The media type bit is set in all cases, but in the two short devmodes dmMediaType lies
        // past dmSize. Following the bit there would read the guard page.
        in->dmFields = DM_COPIES | DM_ORIENTATION | DM_MEDIATYPE;
        // dmCopies takes bytes 86 and 87. With a dmSize of 87 its second byte is the first one of
        // the unreadable page, so the test itself must not write it.
        if (c.dmSize > offsetof(DEVMODEW, dmCopies) + 1) in->dmCopies = 4;
        // dmOrientation lies at offset 76, inside even the shortest devmode here, so this field is
        // expected to merge in every case.
        in->dmOrientation = DMORIENT_LANDSCAPE;
        LONG r = 0;
        std::vector<BYTE> out = p.Properties(in, &r);
        EXPECT_EQ(r, IDOK) << c.what;
        ASSERT_EQ(out.size(), kWhole) << c.what;
        const DEVMODEW* dm = (const DEVMODEW*)out.data();
        const OEMDEV* oem = Private(dm);
        EXPECT_EQ(oem->dwSignature, OEMDEV_SIGNATURE) << c.what;
        EXPECT_EQ(oem->nStapleMode, 0) << c.what << ": the damaged private part is not taken";
        EXPECT_EQ(oem->nOrientation, 2) << c.what << ": the valid public fields merge";
        // The field counts only when both of its bytes are inside dmSize: 102 >= 88 gives 4
        // copies, while 87 falls short and leaves the default of 1.
        bool copiesHeld = c.dmSize >= offsetof(DEVMODEW, dmCopies) + sizeof(SHORT);
        EXPECT_EQ(oem->nCopies, copiesHeld ? 4 : 1) << c.what;
        EXPECT_EQ(oem->nMediaType, 1) << c.what << ": a bit past dmSize is not honoured";
    }
}

// The printer's current devmode is the stored one when it is whole and
// valid, else the defaults.
TEST(SpoolerDevmode, StoredPrinterDevmode) {
    Printer p(L"ZQ8170 Devmode Stored");
    ASSERT_NE(p.printer.hPrinter, nullptr);
    std::vector<BYTE> def = p.Properties(nullptr);
    ASSERT_EQ(def.size(), kWhole);
    std::vector<BYTE> stored = def;
    ((OEMDEV*)(stored.data() + sizeof(DEVMODEW)))->nCopies = 12;
    // The printer's current devmode is read from this printer data value, so writing it changes
    // what later calls without an input devmode return.
    ASSERT_EQ(SetPrinterDataW(p.printer.hPrinter, (LPWSTR)L"Private DevMode", REG_BINARY, stored.data(), kWhole),
              (DWORD)ERROR_SUCCESS);
    std::vector<BYTE> out = p.Properties(nullptr);
    // Only the private nCopies was changed; the public dmCopies in the stored bytes still has the
    // default. A 12 here can only come from the private part.
    EXPECT_EQ(((DEVMODEW*)out.data())->dmCopies, 12) << "public fields are published from the stored private part";
    EXPECT_EQ(Private((DEVMODEW*)out.data())->nCopies, 12);
    std::vector<BYTE> byName(kWhole);
    // With neither a size query nor a handle, the buffer has to be kWhole bytes already.
    ASSERT_EQ(DocumentPropertiesW(NULL, NULL, p.name(), (DEVMODEW*)byName.data(), NULL, DM_OUT_BUFFER), IDOK);
    EXPECT_EQ(Private((DEVMODEW*)byName.data())->nCopies, 12) << "a caller without a handle names the printer";

    ((OEMDEV*)(stored.data() + sizeof(DEVMODEW)))->dwVersion = 2;
    // The stored copies are still 12, so the 1 expected below shows that the changed version made
    // the whole private part be refused.
    ASSERT_EQ(SetPrinterDataW(p.printer.hPrinter, (LPWSTR)L"Private DevMode", REG_BINARY, stored.data(), kWhole),
              (DWORD)ERROR_SUCCESS);
    out = p.Properties(nullptr);
    EXPECT_EQ(Private((DEVMODEW*)out.data())->nCopies, 1) << "a damaged stored devmode gives the defaults";
    // 100 bytes end inside the public DEVMODEW, before any private part begins.
    ASSERT_EQ(SetPrinterDataW(p.printer.hPrinter, (LPWSTR)L"Private DevMode", REG_BINARY, stored.data(), 100),
              (DWORD)ERROR_SUCCESS);
    out = p.Properties(nullptr);
    EXPECT_EQ(Private((DEVMODEW*)out.data())->nCopies, 1) << "a short stored devmode gives the defaults";
}

// The PLONG is read as the size of the output buffer and written with the size needed or used, so
// it has to be set again before a call that needs another size.
typedef BOOL(WINAPI* PFN_DrvConvertDevMode)(LPWSTR, PDEVMODEW, PDEVMODEW, PLONG, DWORD);

TEST(SpoolerDevmode, ConvertDevMode) {
    Printer p(L"ZQ8170 Devmode Convert");
    ASSERT_NE(p.printer.hPrinter, nullptr);
    HMODULE h = LoadLibraryW((p.printer.DriverFolder() + L"ZQ8170UI.DLL").c_str());
    ASSERT_NE(h, nullptr);
    auto convert = (PFN_DrvConvertDevMode)(void*)GetProcAddress(h, "DrvConvertDevMode");
    ASSERT_NE(convert, nullptr);
    std::vector<BYTE> out(kWhole);
    // Deliberately too small: the first call must fail and report the full size in cb, which the
    // second call then passes on unchanged.
    LONG cb = 10;
    SetLastError(0);
    EXPECT_FALSE(convert(p.name(), NULL, (DEVMODEW*)out.data(), &cb, CDM_DRIVER_DEFAULT));
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_INSUFFICIENT_BUFFER);
    EXPECT_EQ(cb, (LONG)kWhole);
    ASSERT_TRUE(convert(p.name(), NULL, (DEVMODEW*)out.data(), &cb, CDM_DRIVER_DEFAULT));
    EXPECT_EQ(cb, (LONG)kWhole);
    // dm points into out, so after each later conversion it shows the new result. Resizing out
    // would leave it dangling.
    const DEVMODEW* dm = (const DEVMODEW*)out.data();
    EXPECT_EQ(dm->dmDriverExtra, OEMDEV_SIZE);
    EXPECT_EQ(Private(dm)->dwSignature, OEMDEV_SIGNATURE);

    // An old public devmode becomes a whole one of ours.
    GuardedBytes g(offsetof(DEVMODEW, dmFormName));
    // This devmode ends before dmFormName, right at the guard page, so a conversion that assumed a
    // full DEVMODEW would fault.
    g.dm()->dmSize = offsetof(DEVMODEW, dmFormName);
    g.dm()->dmFields = DM_COPIES;
    g.dm()->dmCopies = 2;
    cb = kWhole;
    ASSERT_TRUE(convert(p.name(), g.dm(), (DEVMODEW*)out.data(), &cb, CDM_CONVERT));
    EXPECT_EQ(dm->dmSize, sizeof(DEVMODEW));
    EXPECT_EQ(dm->dmCopies, 2);
    EXPECT_EQ(Private(dm)->nCopies, 2);

    // The NT 3.51 layout: public fields only.
    const LONG cb351 = offsetof(DEVMODEW, dmICMMethod);
    // One byte less than the layout needs, to show that the size is checked exactly; the failed
    // call puts 188 into cb, which the next call uses.
    cb = cb351 - 1;
    EXPECT_FALSE(convert(p.name(), g.dm(), (DEVMODEW*)out.data(), &cb, CDM_CONVERT351));
    EXPECT_EQ(cb, cb351);
    ASSERT_TRUE(convert(p.name(), g.dm(), (DEVMODEW*)out.data(), &cb, CDM_CONVERT351));
    EXPECT_EQ(dm->dmSize, cb351);
    EXPECT_EQ(dm->dmDriverExtra, 0);
    EXPECT_EQ(dm->dmSpecVersion, 0x0320);
    EXPECT_EQ(dm->dmCopies, 2);
    // dmMediaType lies behind the 188 bytes of this layout, so its bit must not stay set.
    EXPECT_FALSE(dm->dmFields & DM_MEDIATYPE);

    cb = kWhole;
    SetLastError(0);
    EXPECT_FALSE(convert(p.name(), NULL, (DEVMODEW*)out.data(), &cb, CDM_CONVERT)) << "nothing to convert";
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER);
    // 0x40 is none of the three conversion modes used above and has to be refused.
    EXPECT_FALSE(convert(p.name(), NULL, (DEVMODEW*)out.data(), &cb, 0x40));
    // Without a size pointer there is no buffer size to check, so even the default devmode is
    // refused.
    EXPECT_FALSE(convert(p.name(), NULL, (DEVMODEW*)out.data(), NULL, CDM_DRIVER_DEFAULT));
    // convert points into this module, so it is released only after the last call.
    FreeLibrary(h);
}

}  // namespace
