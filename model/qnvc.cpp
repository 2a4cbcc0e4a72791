// qnvc: compiles model source files into one description file, or a
// readable preset source into a preset file.
//   qnvc OUTPUT.QNV SOURCE.qns...   (sources are read in the order given)
//   qnvc --settings OUTPUT SOURCE   (UTF-8 with a byte-order mark, CR LF
//                                    lines, the source's # lines left out)
#include "model/qnvwriter.h"

#include <algorithm>
#include <cstdio>

static bool ReadAll(const char* path, std::string& out) {
    FILE* f = std::fopen(path, "rb");
    if (!f) return false;
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof(buf), f)) > 0) out.append(buf, n);
    std::fclose(f);
    return true;
}

static int WriteSettingsFile(const char* outPath, const char* srcPath) {
    std::string text;
    if (!ReadAll(srcPath, text)) {
        std::fprintf(stderr, "qnvc: cannot read %s\n", srcPath);
        return 1;
    }
    std::string out = "\xEF\xBB\xBF";
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        std::string line = text.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        pos = end == std::string::npos ? text.size() : end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] == '#') continue;
        out += line + "\r\n";
    }
    FILE* f = std::fopen(outPath, "wb");
    if (!f || std::fwrite(out.data(), 1, out.size(), f) != out.size() || std::fclose(f) != 0) {
        std::fprintf(stderr, "qnvc: cannot write %s\n", outPath);
        return 1;
    }
    return 0;
}

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--settings")
        return WriteSettingsFile(argv[2], argv[3]);
    if (argc < 2) {
        std::fprintf(stderr, "usage: qnvc OUTPUT.QNV SOURCE.qns...\n");
        return 2;
    }
    std::vector<std::string> sources(argv + 2, argv + argc);
    std::sort(sources.begin(), sources.end());
    qnvw::File file;
    for (const std::string& src : sources) {
        std::string text, err;
        if (!ReadAll(src.c_str(), text)) {
            std::fprintf(stderr, "qnvc: cannot read %s\n", src.c_str());
            return 1;
        }
        if (!qnvw::ParseSource(text, src, file, err)) {
            std::fprintf(stderr, "qnvc: %s\n", err.c_str());
            return 1;
        }
    }
    std::vector<uint8_t> image = qnvw::Build(file);
    FILE* out = std::fopen(argv[1], "wb");
    if (!out || std::fwrite(image.data(), 1, image.size(), out) != image.size() || std::fclose(out) != 0) {
        std::fprintf(stderr, "qnvc: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
