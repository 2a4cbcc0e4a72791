// qnvc: compiles model source files into one description file.
//   qnvc OUTPUT.QNV SOURCE.qns...   (sources are read in the order given)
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

int main(int argc, char** argv) {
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
