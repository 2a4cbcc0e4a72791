// The default private devmode built from fixture models, the printer-font
// stand-in builds, and the printers' stored defaults.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/devmode/defdevmode.h"
#include "core/core.h"
#include "core/model/devoptionlist.h"
#include "core/model/optiondefaults.h"
#include "tests/devmode/fixtures.h"
#include "tests/support/rig.h"
#include "tests/support/testprinter.h"

using namespace qnvw;

namespace {

// Owns one loaded model for the length of a test case. The members initialise in declaration
// order, so the file exists before QNV_Open reads its path, and the destructor body closes the
// context before the file member itself is destroyed.
struct Built {
    rig::FixtureFile file;
    QNVCTX* ctx;
    CAPSBLOCK* caps;
    // The order matters: the shared image is reset first, so nothing from an earlier case remains.
    // The lists are then loaded, and setCaps changes the loaded block before BuildDefaultOEMDev
    // reads it. A hook run any earlier could be overwritten by LoadModelLists.
    explicit Built(const File& f, void (*setCaps)(CAPSBLOCK*) = nullptr)
        : file(Build(f)), ctx(QNV_Open(file.path.c_str())), caps((CAPSBLOCK*)CapsAlloc(1, sizeof(CAPSBLOCK))) {
        ResetDefaultOEMDev();
        LoadModelLists(ctx, caps);
        if (setCaps) setCaps(caps);
        BuildDefaultOEMDev(ctx, caps, TRUE, NULL, NULL, L"NOFONTS.DLL");
    }
    ~Built() {
        FreeCapsBlock(caps);
        QNV_Close(ctx);
        // g_DefaultOEMDev is global to the process, so it goes back to its static state here;
        // otherwise a later test would start from this model's values.
        ResetDefaultOEMDev();
    }
};

// The document paper and the output paper have different widths, 1480 and 2970, so the resulting
// sizOutPaper.cx tells which of the two records it was taken from. Only the id of the output
// record varies between callers.
File OutPaperModel(uint32_t outId) {
    File f;
    Section& p = AddSection(f, "PaperSize", Layout::Records);
    fx::Paper(p, "A5", 11, 1480, 2100, 40).bDefault = true;
    Section& o = AddSection(f, "OutPaperSize", Layout::Records);
    fx::OutPaper(o, "Out", outId, 2970, 4200).bDefault = true;
    return f;
}

TEST(DefaultDevmode, FieldsFollowEachFeaturesDefault) {
    struct Case {
        const char* name;
        File model;
        void (*setCaps)(CAPSBLOCK*);
        // A lambda without captures converts to this plain function pointer, which lets fields of
        // different types share one table as int.
        int (*field)(const OEMDEV&);
        int expected;
    };
    File width;
    // The last figure is the default. 2100 tenths of a millimetre are 8.2677 inches, so the cases
    // below expect 827 in hundredths and 8268 in thousandths of an inch, both rounded up.
    fx::Range(width, "UserPaper_Width", 1000, 3000, 2100);
    File binding;
    // The default of 5 millimetres is 19.7 hundredths of an inch, hence the inch twin of 20. The
    // model gives a front margin but no back margin, so the two sides differ and bBindingSame ends
    // as 0.
    fx::Range(binding, "BindShift_Front", 0, 30, 5);
    Case cases[] = {
        {"user width in 1/100 inch", width, nullptr,
         [](const OEMDEV& d) { return (int)d.sizInUserDefPaperIN.cx; }, 827},
        {"user width in 1/1000 inch with the MFP figure type", width,
         [](CAPSBLOCK* c) { c->FigureTypeMFP = 1; },
         [](const OEMDEV& d) { return (int)d.sizOutUserDefPaperIN.cx; }, 8268},
        {"output paper 357 takes the document paper", OutPaperModel(357), nullptr,
         [](const OEMDEV& d) { return (int)d.sizOutPaper.cx; }, 1480},
        {"output paper 356 takes its record's size", OutPaperModel(356), nullptr,
         [](const OEMDEV& d) { return (int)d.sizOutPaper.cx; }, 2970},
        {"default paper from the section's default record", OutPaperModel(356), nullptr,
         [](const OEMDEV& d) { return (int)d.nPaperSize; }, 11},
        {"binding margin inch twin", binding, nullptr,
         [](const OEMDEV& d) { return (int)d.nBindingUp_Inch; }, 20},
        {"front and back margins differ", binding, nullptr,
         [](const OEMDEV& d) { return (int)d.bBindingSame; }, 0},
    };
    for (Case& c : cases) {
        // The build writes into the global image, so the field has to be read while b is alive;
        // its destructor resets that image at the end of the pass.
        Built b(c.model, c.setCaps);
        EXPECT_EQ(c.field(g_DefaultOEMDev), c.expected) << c.name;
    }
}

// The edge the image holds before the build, in each orientation, with and
// without the model's four binding edges.
TEST(DefaultDevmode, BindingEdgeFollowsTheModelsEdgeSwitchAndTheOrientation) {
    // With four edges the earlier value does not matter: orientation 1 gives 0 and orientation 2
    // gives 2. Without them 16 and 17 survive the build, while 0, 5 and 18 all become 14.
    struct Case {
        bool fourEdges;
        BYTE orientation, before, after;
    } cases[] = {
        {true, 1, 5, 0}, {true, 2, 5, 2}, {true, 1, 16, 0}, {true, 2, 200, 2},
        {false, 1, 5, 14}, {false, 1, 0, 14}, {false, 1, 16, 16}, {false, 2, 17, 17}, {false, 1, 18, 14},
    };
    // The model holds a single unrelated range and LoadModelLists is not called, so the edge
    // switch comes from the assignment in the loop and not from the file.
    File f;
    fx::Range(f, "Copies", 1, 999, 1);
    rig::FixtureFile file(Build(f));
    QNVCTX* ctx = QNV_Open(file.path.c_str());
    CAPSBLOCK* caps = (CAPSBLOCK*)CapsAlloc(1, sizeof(CAPSBLOCK));
    for (const Case& c : cases) {
        // The reset must come before the two assignments, as it would wipe the starting edge and
        // orientation that the build is meant to find. It also removes the result of the previous
        // case.
        ResetDefaultOEMDev();
        caps->BindingEdge = c.fourEdges;
        g_DefaultOEMDev.nOrientation = c.orientation;
        g_DefaultOEMDev.nBinding = c.before;
        BuildDefaultOEMDev(ctx, caps, TRUE, NULL, NULL, L"NOFONTS.DLL");
        EXPECT_EQ(g_DefaultOEMDev.nBinding, c.after)
            << (c.fourEdges ? "four edges" : "automatic edges") << ", orientation " << (int)c.orientation
            << ", edge " << (int)c.before << " before";
    }
    ResetDefaultOEMDev();
    FreeCapsBlock(caps);
    QNV_Close(ctx);
}

// The locale's paper name picks a paper record only by its whole keyword.
TEST(DefaultDevmode, ThePaperNameMatchesWholeKeywordsOnly) {
    File f;
    Section& p = AddSection(f, "PaperSize", Layout::Records);
    // This keyword begins with A4 and its record stands first, so a lookup by prefix would return
    // 99 for the name A4. The expected result for that name is 1, the default record.
    fx::Paper(p, "A4Plus", 99, 2230, 3040, 40);
    fx::Paper(p, "Letter", 1, 2159, 2794, 42).bDefault = true;
    struct Case {
        const char* name;
        // The lower-case a4plus still finds 99, so case is ignored. A name without a record, the
        // empty one included, falls back to the record flagged as default.
        SHORT paper;
    } cases[] = {
        {"a4plus", 99}, {"A4", 1}, {"Legal", 1}, {"", 1},
    };
    // SetDefaultDevOptions writes into the global device options, so they are copied here and put
    // back after each case.
    DEVOPTION saved = g_DefaultDevOption;
    for (const Case& c : cases) {
        rig::FixtureFile file(Build(f));
        QNVCTX* ctx = QNV_Open(file.path.c_str());
        CAPSBLOCK* caps = (CAPSBLOCK*)CapsAlloc(1, sizeof(CAPSBLOCK));
        ResetDefaultOEMDev();
        BuildDefaultOEMDev(ctx, caps, TRUE, c.name, NULL, L"NOFONTS.DLL");
        // The device options take the same paper name as the devmode, and both have to settle on
        // the same record; otherwise the trays would start with another paper than the job.
        SetDefaultDevOptions(ctx, c.name);
        EXPECT_EQ(g_DefaultOEMDev.nPaperSize, c.paper) << "\"" << c.name << "\"";
        EXPECT_EQ(g_DefaultDevOption.TrayRows[9].PaperSize, c.paper) << "\"" << c.name << "\"";
        g_DefaultDevOption = saved;
        FreeCapsBlock(caps);
        QNV_Close(ctx);
    }
    ResetDefaultOEMDev();
}

// Every tray row of the default device options takes the media the model
// names as its defaults, id 0 included, so the tray status lists find them.
TEST(DefaultDevmode, TrayRowsTakeTheModelsDefaultMediaIds) {
    File f;
    struct List {
        const char* section;
        // The type default is 1 and the others are 0. The 1 shows that an id is really read from
        // the model, and the zeros show that id 0 counts as a default and not as "none given".
        uint32_t defaultValue;
    } lists[] = {{"MediaType", 1}, {"MediaWeight", 0}, {"MediaColor", 0}, {"MediaPrePunched", 0}};
    for (const List& l : lists) {
        Section& s = AddSection(f, l.section, Layout::Records);
        // Three options with the ids 0 to 2 go into each section, and the one whose id equals
        // defaultValue carries the default flag. For MediaType that is the second record,
        // MediaType1.
        for (uint32_t v = 0; v < 3; v++)
            fx::Option(s, std::string(l.section) + std::to_string(v), v, "media").bDefault = v == l.defaultValue;
    }
    rig::FixtureFile file(Build(f));
    QNVCTX* ctx = QNV_Open(file.path.c_str());
    // The rows must not hold ids left by another test, since the expected zeros could then fail or
    // the expected 1 pass for the wrong reason.
    ResetDefaultDevOption();
    SetDefaultDevOptions(ctx, NULL);
    for (const DEVTRAYROW& row : g_DefaultDevOption.TrayRows) {
        EXPECT_EQ(row.PaperType, 1);
        EXPECT_EQ(row.PaperWeight, 0);
        EXPECT_EQ(row.PaperColor, 0);
        EXPECT_EQ(row.PaperPrePunched, 0);
    }
    ResetDefaultDevOption();
    QNV_Close(ctx);
}

TEST(DefaultDevmode, NoWatermarkSelectsItsPlaceButKeepsTheWatermark) {
    File f;
    Section& s = AddSection(f, "Watermark", Layout::Records);
    for (const char* k : {"WM_001", "wm_none"}) {
        // The title and the 200 differ from what the static image has in WmkInfo, an empty title
        // and a size of 72. Copying either record into the image would therefore show in the
        // checks below.
        Record& r = AddRaw(s, 80);
        r.refs.push_back({0, false, k});
        r.refs.push_back({20, true, "Title"});
        PutU16(r, 52, 200);
    }
    // The default is spelled in another case than the record's wm_none, and it must still be
    // found. That record is the second one, so the list position is 1.
    fx::WithDefault(s, "WM_None");
    Built b(f);
    EXPECT_EQ(g_DefaultOEMDev.wWmkListPos, 1);
    EXPECT_EQ(g_DefaultOEMDev.WmkInfo.wSize, 72);
    EXPECT_STREQ(g_DefaultOEMDev.WmkInfo.szWmkTitle, L"");
}

// No model is opened here: these are the values a devmode has before any build, and other tests
// rely on them, such as the nine font rows that stay when no font library can be used.
TEST(DefaultDevmode, TheStaticImageIsASensibleJob) {
    ResetDefaultOEMDev();
    const OEMDEV& d = g_DefaultOEMDev;
    EXPECT_EQ(d.dwSize, 7936u);
    EXPECT_EQ(memcmp(&d.dwSignature, "SPLX", 4), 0);
    EXPECT_EQ(d.nPaperSize, 9);
    EXPECT_EQ(d.nCopies, 1);
    EXPECT_EQ(d.SubFontEntryNum, 9);
    // 65 + 114 + 105 + 97 + 108 = 489, the character codes of the five letters.
    EXPECT_EQ(d.SubTTFontNameNumber[0], 489) << "byte sum of \"Arial\"";
    EXPECT_EQ(((const BYTE*)&d)[7838], 128);
}

// Each record is two 32-byte strings, the TrueType name and then the printer font name. The third
// row names a printer font that the library is not expected to know, so three records give two
// table rows.
File FontModel(bool withList) {
    File f;
    if (withList) {
        Section& s = AddSection(f, "XLFontSubList", Layout::Records);
        const char* rows[][2] = {{"Arial", "arial"}, {"Courier New", "Courier"}, {"Nothing", "NoSuchFont"}};
        for (auto& r : rows) {
            Record& rec = AddRaw(s, 64);
            PutStr8(rec, 0, 32, r[0]);
            PutStr8(rec, 32, 32, r[1]);
        }
    } else {
        // A model without the font list still gets one unrelated section with one entry, so the
        // file is an ordinary model that merely lacks the list.
        AddString(AddSection(f, "Other"), "k", "v");
    }
    return f;
}

TEST(DefaultDevmode, FontTableFromEachFontLibraryBuild) {
    struct Case {
        const char* name;
        unsigned sibling;
        bool withList;
        // The count tells three outcomes apart. 2 is the model's list after the unknown font is
        // dropped, 0 is a working library with no list to read, and 9 is the static table left
        // untouched because the library could not be used.
        int rows;
    } cases[] = {
        {"complete library", rig::kFontsFull, true, 2},
        {"complete library without XLFontSubList", rig::kFontsFull, false, 0},
        {"GetXLFontData missing", rig::kFontsNoData, true, 9},
        {"InitXLFontData fails", rig::kFontsInitFail, true, 9},
        {"no library", 0, true, 9},
    };
    for (const Case& c : cases) {
        rig::StagedFolder folder(c.sibling);
        // Any module of the staged folder names the folder the library is loaded from.
        HMODULE hLib = LoadLibraryW(folder.Path(L"WUDX4QEU.DLL").c_str());
        ASSERT_NE(hLib, nullptr) << c.name;
        rig::FixtureFile file(Build(FontModel(c.withList)));
        QNVCTX* ctx = QNV_Open(file.path.c_str());
        // The static table with its nine rows has to be in place before the load, because the
        // failing cases are recognised by finding it unchanged.
        ResetDefaultOEMDev();
        LoadXLFontDLL(hLib, ctx, L"WUDX4QEF.DLL");
        EXPECT_EQ(g_DefaultOEMDev.SubFontEntryNum, c.rows) << c.name;
        // Only the complete library with a list yields 2, so the row contents are checked for that
        // case alone. Index 1 is the Courier pair, the second record of the model.
        if (c.rows == 2) {
            EXPECT_STREQ(g_DefaultOEMDev.SubTTFontName[1], "Courier New");
            EXPECT_STREQ(g_DefaultOEMDev.SubPrnFontName[1], "Courier");
            EXPECT_EQ(g_DefaultOEMDev.bySubPrnFontIndex[1], 11);
            EXPECT_EQ(g_DefaultOEMDev.SubTTFontNameNumber[0], 489);
        }
        QNV_Close(ctx);
        // The module is released while folder is still in scope, since Windows does not let the
        // file of a loaded module be deleted.
        FreeLibrary(hLib);
    }
    ResetDefaultOEMDev();
}

// Booklet and poster layouts count as available until the constraint checker
// marks their rows in the static option tables.
TEST(DefaultDevmode, BookletAndPosterFollowTheMarksOfTheirRows) {
    EXPECT_EQ(IsBookletRowUnmarked(), 1);
    EXPECT_EQ(IsPosterRowUnmarked(), 1);
    OPTTBLREC* booklet = nullptr;
    // Both tables end at a row with an empty keyword, so the walk needs no count. If a row is not
    // found, the assertion below leaves the test before any mark has been set.
    for (OPTTBLREC* p = g_OptDoubleSides; p->hdr.szKeyword[0]; p++)
        if (strcmp(p->hdr.szKeyword, "Booklet") == 0) booklet = p;
    OPTROW146* poster = nullptr;
    for (OPTROW146* p = g_OptNup_op; p->hdr.szKeyword[0]; p++)
        if (strcmp(p->hdr.szKeyword, "3x3") == 0) poster = p;
    ASSERT_TRUE(booklet && poster);
    booklet->hdr.dwMarkFlag = 1;
    poster->hdr.dwMarkFlag = 1;
    EXPECT_EQ(IsBookletRowUnmarked(), 0);
    EXPECT_EQ(IsPosterRowUnmarked(), 0);
    // The tables are static and shared by the whole process, so the marks are cleared again. The
    // checks above are EXPECTs, which do not leave the test, so these lines run even when one of
    // them fails.
    booklet->hdr.dwMarkFlag = 0;
    poster->hdr.dwMarkFlag = 0;
}

TEST(DefaultDevmode, CoverModesAndTablesFollowWhoPrintsTheCovers) {
    // Looks up the table that the feature map points to at the moment of the call.
    // SetCoverOptionTables exchanges these pointers, so the lookup is repeated for each case and
    // not kept.
    auto mapped = [](const char* feature) -> void* {
        for (const FEATUREOPTMAP* m = g_FeatureOptMap; m->pszFeature[0]; m++)
            if (strcmp(m->pszFeature, feature) == 0) return m->pTable;
        return nullptr;
    };
    CAPSBLOCK caps = {};
    OEMDEV dev = {};
    // The two covers are handled independently. A switch of 1 gives mode 1 and the plain table,
    // and a switch of 0 gives mode 4 and the table whose name ends in 2. The same dev passes
    // through all cases, so a mode that is not rewritten would show up.
    struct { DWORD front, back; SHORT frontMode, backMode; void* frontTable; void* backTable; } cases[] = {
        {1, 0, 1, 4, g_OptFrontCover_op, g_OptBackCover_op2},
        {0, 1, 4, 1, g_OptFrontCover_op2, g_OptBackCover_op},
        {1, 1, 1, 1, g_OptFrontCover_op, g_OptBackCover_op},
    };
    for (auto& c : cases) {
        caps.FCoverPrint = c.front;
        caps.BCoverPrint = c.back;
        SetCoverOptionTables(&caps, &dev);
        EXPECT_EQ(dev.nFrontCoverMode, c.frontMode) << "front switch " << c.front;
        EXPECT_EQ(dev.nBackCoverMode, c.backMode) << "back switch " << c.back;
        EXPECT_EQ(mapped("FrontCover_op"), c.frontTable) << "front switch " << c.front;
        EXPECT_EQ(mapped("BackCover_op"), c.backTable) << "back switch " << c.back;
    }
}

TEST(DeviceOptions, DefaultsAndChoicesFromTheModel) {
    File f;
    Section& dev = AddSection(f, "DeviceOption", Layout::Records);
    // A record of DeviceOption names an option, and the section of the same name holds its
    // choices. The order of the records is the order of the rows and of the Option selections.
    for (const char* k : {"DevFinisher", "DevUserAuthentication"}) fx::Key(AddRaw(dev, 28), k, k);
    Section& fin = AddSection(f, "DevFinisher");
    AddString(fin, "FinisherNone", "None");
    AddString(fin, "FinisherA", "A");
    fx::WithDefault(fin, "finishera");
    Section& auth = AddSection(f, "DevUserAuthentication");
    AddString(auth, "DevUserAuthentic_Off", "Off");
    // This choice is left out of the loaded list, so the one after it moves from index 2 to 1. The
    // default selection has to be counted after the removal, which is why Option[1] is expected to
    // be 1 and not 2.
    AddString(auth, "DevUserAuthentic_InterSV", "Interim");
    AddString(auth, "DevUserAuthentic_On", "On");
    fx::WithDefault(auth, "DevUserAuthentic_On");
    Section& mt = AddSection(f, "MediaType", Layout::Records);
    fx::WithDefault(mt, "Plain");
    mt.nDefaultValue = 0;   // the model's default id, 0 included, is every tray's type
    rig::FixtureFile file(Build(f));
    QNVCTX* ctx = QNV_Open(file.path.c_str());
    CAPSBLOCK* caps = (CAPSBLOCK*)CapsAlloc(1, sizeof(CAPSBLOCK));
    ResetDefaultDevOption();
    DEVOPTION saved = g_DefaultDevOption;

    // This call fills the tray rows, while LoadDeviceOptionList fills the option count and
    // selections. The model has no PaperSize section, so the name given here has no record to
    // match.
    SetDefaultDevOptions(ctx, "A4-prefix");
    DEVOPTIONROW* list = LoadDeviceOptionList(ctx, caps);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(g_DefaultDevOption.OptionCount, 2u);
    EXPECT_EQ(g_DefaultDevOption.Option[0], 1u);
    OPTTBLREC* choices = list[1].pChoices;
    EXPECT_STREQ(choices[1].hdr.szKeyword, "DevUserAuthentic_On") << "the interim choice is dropped";
    EXPECT_EQ(choices[1].hdr.dwValue, 1u);
    EXPECT_EQ(g_DefaultDevOption.Option[1], 1u);
    for (const DEVTRAYROW& row : g_DefaultDevOption.TrayRows) {
        EXPECT_EQ(row.PaperType, 0);
        EXPECT_EQ(row.PaperPrePunched, 0);
        EXPECT_EQ(row.szTrayKey[0], 0);
    }
    FreeDeviceOptionList(list);
    g_DefaultDevOption = saved;
    FreeCapsBlock(caps);
    QNV_Close(ctx);
}

TEST(DeviceOptions, OnlyTheFirst64OptionsHaveDefaultSelections) {
    File f;
    Section& dev = AddSection(f, "DeviceOption", Layout::Records);
    // One option more than the 64 selections that DEVOPTION is expected to hold. All of them
    // default to their second choice, so a 65th selection would be written as 1 and not as an
    // unnoticeable 0.
    for (int i = 0; i < 65; i++)
        fx::Key(AddRaw(dev, 28), "DevOption" + std::to_string(i), "Option");
    for (int i = 0; i < 65; i++) {
        Section& choices = AddSection(f, "DevOption" + std::to_string(i));
        AddString(choices, "Off", "Off");
        AddString(choices, "On", "On");
        fx::WithDefault(choices, "On");
    }
    rig::FixtureFile file(Build(f));
    QNVCTX* ctx = QNV_Open(file.path.c_str());
    DEVOPTION saved = g_DefaultDevOption;
    DEVOPTIONROW* list = LoadDeviceOptionList(ctx, NULL);
    ASSERT_NE(list, nullptr);
    EXPECT_STREQ(list[64].hdr.szKeyword, "DevOption64") << "every option keeps its row";
    EXPECT_NE(list[64].pChoices, nullptr);
    // The row after the last option ends the list by its empty keyword, but its dwSize is still
    // filled in.
    EXPECT_EQ(list[65].hdr.szKeyword[0], 0);
    EXPECT_EQ(list[65].hdr.dwSize, 148u);
    EXPECT_EQ(g_DefaultDevOption.OptionCount, 64u);
    EXPECT_EQ(g_DefaultDevOption.Option[63], 1u);
    EXPECT_EQ(g_DefaultDevOption.EMFSpool, saved.EMFSpool) << "nothing is written past the selections";
    FreeDeviceOptionList(list);
    g_DefaultDevOption = saved;
    QNV_Close(ctx);
}

TEST(DeviceOptions, ARecordWithoutAKeywordIsSkipped) {
    File f;
    Section& dev = AddSection(f, "DeviceOption", Layout::Records);
    fx::Key(AddRaw(dev, 28), "DevFinisher", "Finisher");
    // The blank record sits between two good ones on purpose: at the end of the section it could
    // not be told from the empty keyword that ends the list.
    fx::Key(AddRaw(dev, 28), "", "Nothing");
    fx::Key(AddRaw(dev, 28), "DevPunch", "Punch");
    for (const char* name : {"DevFinisher", "DevPunch"}) {
        Section& choices = AddSection(f, name);
        AddString(choices, "Off", "Off");
        AddString(choices, "On", "On");
        fx::WithDefault(choices, "On");
    }
    rig::FixtureFile file(Build(f));
    QNVCTX* ctx = QNV_Open(file.path.c_str());
    DEVOPTION saved = g_DefaultDevOption;
    DEVOPTIONROW* list = LoadDeviceOptionList(ctx, NULL);
    ASSERT_NE(list, nullptr);
    EXPECT_STREQ(list[0].hdr.szKeyword, "DevFinisher");
    EXPECT_STREQ(list[1].hdr.szKeyword, "DevPunch") << "the rows after it stay in the list";
    EXPECT_EQ(list[1].hdr.dwValue, 1u);
    EXPECT_NE(list[1].pChoices, nullptr);
    EXPECT_EQ(list[2].hdr.szKeyword[0], 0);
    EXPECT_EQ(g_DefaultDevOption.OptionCount, 2u);
    EXPECT_EQ(g_DefaultDevOption.Option[1], 1u) << "the punch default sits at its row";
    // Rows and selections share one index, so DevPunch is looked up in the list, found at row 1
    // and compared with Option[1]. If the skipped record still used up an index, this lookup would
    // read the wrong selection.
    DEVOPTION sel = {};
    sel.Option[1] = 1;
    EXPECT_TRUE(IsDevOptionSelectedInList(&sel, list, "DevPunch", "On"));
    FreeDeviceOptionList(list);
    g_DefaultDevOption = saved;
    QNV_Close(ctx);
}

// Rows that all name one large choice section: the choice lists together
// stay within what the file holds, so the load stays quick and small.
TEST(DeviceOptions, RowsNamingOneLargeSectionCannotMultiplyIt) {
    File f;
    Section& dev = AddSection(f, "DeviceOption", Layout::Records);
    // 3000 rows that each copied 3000 choices would make nine million entries from a file that
    // stores 3000 of them.
    for (int i = 0; i < 3000; i++) fx::Key(AddRaw(dev, 28), "Big", "");
    Section& big = AddSection(f, "Big");
    for (int i = 0; i < 3000; i++) AddString(big, "C" + std::to_string(i), "");
    rig::FixtureFile file(Build(f));
    QNVCTX* ctx = QNV_Open(file.path.c_str());
    DEVOPTION saved = g_DefaultDevOption;
    DWORD start = rig::ThreadCpuMs();
    DEVOPTIONROW* list = LoadDeviceOptionList(ctx, NULL);
    // The limit is on the processor time of this thread and not on elapsed time, so a busy machine
    // does not make the test fail.
    EXPECT_LT(rig::ThreadCpuMs() - start, 500u);
    EXPECT_EQ(list, nullptr) << "more choices than the file can hold";
    EXPECT_EQ(g_DefaultDevOption.OptionCount, 0u);
    // On the expected path list is null, so this call also passes null to FreeDeviceOptionList.
    FreeDeviceOptionList(list);
    g_DefaultDevOption = saved;
    QNV_Close(ctx);
}

TEST(DeviceOptions, PrinterDataIsTakenOnlyAtItsExactSize) {
    rig::StagedFolder folder(rig::kAllOurs);
    rig::TestPrinter printer(L"ZQ8170 devmode defaults", folder);
    ASSERT_NE(printer.hPrinter, nullptr);
    // One byte short of the structure, filled with a pattern that can be recognised if any of it
    // reaches the result.
    std::vector<BYTE> data(sizeof(DEVOPTION) - 1, 0x5A);
    ASSERT_EQ(SetPrinterDataW(printer.hPrinter, (LPWSTR)L"DefaultDevOption", REG_BINARY, data.data(),
                              (DWORD)data.size()), (DWORD)ERROR_SUCCESS);
    DEVOPTION out;
    EXPECT_FALSE(ReadPrinterDefDevOption(printer.hPrinter, &out)) << "967 bytes are ignored";
    // After a refused value the caller still gets a complete structure, namely the current global
    // defaults.
    EXPECT_EQ(memcmp(&out, &g_DefaultDevOption, sizeof(out)), 0);
    data.resize(sizeof(DEVOPTION), 0x5A);
    SetPrinterDataW(printer.hPrinter, (LPWSTR)L"DefaultDevOption", REG_BINARY, data.data(), (DWORD)data.size());
    EXPECT_TRUE(ReadPrinterDefDevOption(printer.hPrinter, &out));
    // The last byte of the 968 carries the pattern, so the whole value was copied and not just its
    // beginning.
    EXPECT_EQ(((BYTE*)&out)[967], 0x5A);

    // Nothing has been stored under DefaultOEMDEV yet, so the result is 0, and no output buffer is
    // given.
    EXPECT_EQ(ReadDefaultOEMDev(printer.hPrinter, NULL), 0);
    std::vector<BYTE> dev(sizeof(OEMDEV), 1);
    SetPrinterDataW(printer.hPrinter, (LPWSTR)L"DefaultOEMDEV", REG_BINARY, dev.data(), (DWORD)dev.size());
    OEMDEV got;
    EXPECT_EQ(ReadDefaultOEMDev(printer.hPrinter, &got), 1);
    EXPECT_EQ(ReadDefaultOEMDev(NULL, &got), 0);
}

}  // namespace
