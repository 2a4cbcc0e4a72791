// The header check of a settings file read for import.
#include <gtest/gtest.h>
#include <cstring>
#include <string>

#include "framework/dispstrings.h"
#include "settings/easyset.h"
#include "settings/zazodov.h"
#include "tests/support/rig.h"
#include "tests/support/testprinter.h"

namespace {

TEST(SettingsFileHead, VersionThenDriverThenLanguage) {
    rig::StagedFolder folder(rig::kAllOurs);
    // A driver name longer than the header's field: the file holds its
    // first 31 characters.
    const wchar_t* kDriver = L"ZQ8170 Header Check Driver With A Long Name";
    rig::TestPrinter printer(L"ZQ8170 Header Check", folder, kDriver);
    ASSERT_NE(printer.hPrinter, nullptr);
    std::wstring lang = GetLanguageTag();
    std::wstring langLower = lang;
    for (wchar_t& c : langLower) c = (wchar_t)towlower(c);
    std::wstring cut(kDriver, EASYSET_MODEL_LEN - 1);

    struct Case { const char* name; DWORD version; std::wstring model, language; DWORD want; } cases[] = {
        {"this driver, this language", 1, cut, lang, ZAZODOV_OK},
        {"the language in another case", 1, cut, langLower, ZAZODOV_OK},
        {"no versionnum", 0, cut, lang, ZAZODOV_ERR_NOTSETTINGS},
        {"versionnum 2", 2, cut, lang, ZAZODOV_ERR_NOTSETTINGS},
        {"another driver and language: the driver first", 1, L"Other Driver", L"xx", ZAZODOV_ERR_DRIVER},
        {"the driver in another case", 1, L"zq8170 Header Check Driver With", lang, ZAZODOV_ERR_DRIVER},
        {"a shorter driver name", 1, std::wstring(kDriver, 20), lang, ZAZODOV_ERR_DRIVER},
        {"another language", 1, cut, L"xx-YY", ZAZODOV_ERR_LANGUAGE},
        {"no language", 1, cut, L"", ZAZODOV_ERR_LANGUAGE},
    };
    for (const Case& c : cases) {
        EASYSETHEAD head;
        memset(&head, 0, sizeof(head));
        head.dwVersionNum = c.version;
        lstrcpynW(head.szModel, c.model.c_str(), EASYSET_MODEL_LEN);
        lstrcpynW(head.szLanguage, c.language.c_str(), EASYSET_LANGUAGE_LEN);
        EXPECT_EQ(CheckSettingsFileHead(&head, printer.hPrinter), c.want) << c.name;
    }
    EXPECT_EQ(CheckSettingsFileHead(NULL, printer.hPrinter), (DWORD)ZAZODOV_ERR_NOTSETTINGS);
}

}  // namespace
