// The pictures of the image library, each a record of its id, its mask id,
// its size and how it is painted; imagegen writes them out.
#pragma once
#include <windows.h>
#include <functional>
#include <vector>

namespace img {

enum PicKind {
    PIC_PAIR,        // image and mask; transparent where nothing is painted
    PIC_SINGLE_AND,  // drawn with SRCAND: white is transparent
    PIC_SINGLE_COPY, // drawn opaque
    PIC_ICON,        // an icon resource; transparent where nothing is painted
};

struct Pic {
    int id;
    int mask;        // mask id of a pair, 0 for a single
    int w, h;
    PicKind kind;
    std::function<void(HDC, int, int)> paint;
};

std::vector<Pic> BuildCatalogue(void);

}  // namespace img
