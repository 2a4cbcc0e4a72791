// A variant of the model's description file (see modelvariant.h).
#include "tests/support/modelvariant.h"

#include <windows.h>
#include <gtest/gtest.h>
#include <algorithm>

#include "model/qnvwriter.h"
#include "tests/support/rig.h"

namespace rig {

std::vector<uint8_t> VariantModel(const std::vector<std::pair<std::string, std::string>>& edits)
{
    std::wstring dir = WinPath(TEST_DATA_DIR) + L"\\..\\model\\zq8170\\WUDX4QED\\";
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW fd;
    HANDLE h = FindFirstFileW((dir + L"*.qns").c_str(), &fd);
    if (h == INVALID_HANDLE_VALUE)
        return {};
    do names.push_back(fd.cFileName);
    while (FindNextFileW(h, &fd));
    FindClose(h);
    // The search returns names in whatever order the file system keeps, so sorting gives the
    // sources a fixed order of parsing.
    std::sort(names.begin(), names.end());
    qnvw::File file;
    for (const std::wstring& n : names) {
        std::vector<uint8_t> bytes = ReadFileBytes(dir + n);
        std::string text(bytes.begin(), bytes.end());
        for (const auto& e : edits) {
            // Edits run in list order on the text the earlier ones left, and a text that a source
            // lacks is skipped without a failure.
            size_t at = text.find(e.first);
            if (at != std::string::npos)
                text.replace(at, e.first.size(), e.second);
        }
        std::string err;
        // Each source is parsed into the same file object, so Build sees them all together.
        if (!qnvw::ParseSource(text, std::string(n.begin(), n.end()), file, err)) {
            ADD_FAILURE() << err;
            return {};
        }
    }
    return qnvw::Build(file);
}

}  // namespace rig
