// The image library's picture generator. Paints every picture of the
// catalogue and writes it as a bitmap file, with its mask derived from the
// same painting (so the two always match), and a resource script that names
// them all.
//
//   imagegen pictures|ids <output folder> <resource script>
//
// "ids" writes the form used by the tests: every image a solid colour that
// encodes its id, every mask solid black, at the sizes of the real pictures.
#include <windows.h>
#include <stdio.h>
#include <set>
#include <string>
#include <vector>
#include <map>

#include "resources/images/paint.h"
#include "resources/images/pictures.h"
#include "resources/images/idcolour.h"

using namespace img;

namespace {

// Writes a bottom-up bitmap file: 8 bits with its own colour table when the
// picture has at most 256 colours, else 24 bits.
bool WriteBmp(const std::string& path, int w, int h, const std::vector<COLORREF>& px)
{
    std::map<COLORREF, int> index;
    std::vector<COLORREF> table;
    // Colours get table numbers in the order they first appear. Collecting stops at 257 entries:
    // the one beyond 256 is enough to show that the picture does not fit an 8-bit table.
    for (COLORREF c : px)
        if (index.find(c) == index.end() && table.size() <= 256) {
            index[c] = (int)table.size();
            table.push_back(c);
        }
    bool indexed = table.size() <= 256;
    int bpp = indexed ? 8 : 24;
    // Rows are padded to a multiple of four bytes, as the format demands: 17 pixels take 20 bytes
    // at 8 bits, and 5 pixels take 16 bytes at 24 bits.
    int stride = ((w * bpp / 8) + 3) & ~3;
    DWORD nColors = indexed ? (DWORD)table.size() : 0;
    BITMAPFILEHEADER fh = {};
    BITMAPINFOHEADER ih = {};
    ih.biSize = sizeof(ih);
    ih.biWidth = w;
    ih.biHeight = h;
    ih.biPlanes = 1;
    ih.biBitCount = (WORD)bpp;
    ih.biSizeImage = (DWORD)(stride * h);
    ih.biClrUsed = nColors;
    fh.bfType = 0x4D42;
    fh.bfOffBits = sizeof(fh) + sizeof(ih) + nColors * 4;
    fh.bfSize = fh.bfOffBits + ih.biSizeImage;
    FILE* f = fopen(path.c_str(), "wb");
    if (!f)
        return false;
    fwrite(&fh, sizeof(fh), 1, f);
    fwrite(&ih, sizeof(ih), 1, f);
    for (COLORREF c : table) {
        // The file stores blue first, while a COLORREF holds red in its low byte, so the channels
        // are taken one by one.
        RGBQUAD q = {GetBValue(c), GetGValue(c), GetRValue(c), 0};
        fwrite(&q, 4, 1, f);
    }
    std::vector<BYTE> row(stride);
    for (int y = h - 1; y >= 0; y--) {
        std::fill(row.begin(), row.end(), 0);
        for (int x = 0; x < w; x++) {
            COLORREF c = px[y * w + x];
            if (indexed) {
                // An indexed picture has had each of its colours entered above, so this lookup
                // never adds a new entry.
                row[x] = (BYTE)index[c];
            } else {
                row[x * 3] = GetBValue(c);
                row[x * 3 + 1] = GetGValue(c);
                row[x * 3 + 2] = GetRValue(c);
            }
        }
        fwrite(row.data(), 1, stride, f);
    }
    return fclose(f) == 0;
}

// Writes a one-image icon file: 32-bit colour with its AND mask.
bool WriteIco(const std::string& path, int w, int h, const std::vector<COLORREF>& px, const std::vector<bool>& clear)
{
    // One bit per pixel, with rows padded to 32 bits: a width of 48 gives 8 bytes.
    int maskStride = ((w + 31) / 32) * 4;
    DWORD cbImage = sizeof(BITMAPINFOHEADER) + (DWORD)(w * h * 4) + (DWORD)(maskStride * h);
    FILE* f = fopen(path.c_str(), "wb");
    if (!f)
        return false;
    WORD dir[3] = {0, 1, 1};
    fwrite(dir, sizeof(dir), 1, f);
    // Sizes are single bytes here; a width or height of 256 becomes 0, which the icon format reads
    // as 256. Bytes 8 to 15 are filled in below with the size and offset of the image.
    BYTE entry[16] = {(BYTE)w, (BYTE)h, 0, 0, 1, 0, 32, 0};
    memcpy(entry + 8, &cbImage, 4);
    DWORD offset = 6 + 16;
    memcpy(entry + 12, &offset, 4);
    fwrite(entry, sizeof(entry), 1, f);
    BITMAPINFOHEADER ih = {};
    ih.biSize = sizeof(ih);
    ih.biWidth = w;
    ih.biHeight = h * 2;   // colour and mask
    ih.biPlanes = 1;
    ih.biBitCount = 32;
    fwrite(&ih, sizeof(ih), 1, f);
    for (int y = h - 1; y >= 0; y--)
        for (int x = 0; x < w; x++) {
            COLORREF c = px[y * w + x];
            // Transparency is stored twice, as alpha here and as the AND mask below. Both come
            // from the same flags and must agree. Four-byte pixels need no row padding.
            BYTE q[4] = {GetBValue(c), GetGValue(c), GetRValue(c), (BYTE)(clear[y * w + x] ? 0 : 255)};
            fwrite(q, 4, 1, f);
        }
    std::vector<BYTE> row(maskStride);
    for (int y = h - 1; y >= 0; y--) {
        // The bits are ORed in, so those of the previous row must be cleared first.
        std::fill(row.begin(), row.end(), 0);
        // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1. A set bit means
        // transparent.
        for (int x = 0; x < w; x++)
            if (clear[y * w + x])
                row[x / 8] |= (BYTE)(0x80 >> (x % 8));
        fwrite(row.data(), 1, maskStride, f);
    }
    return fclose(f) == 0;
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4 || (strcmp(argv[1], "pictures") && strcmp(argv[1], "ids"))) {
        fprintf(stderr, "usage: imagegen pictures|ids <output folder> <resource script>\n");
        return 2;
    }
    bool ids = strcmp(argv[1], "ids") == 0;
    std::string dir = argv[2];
    // The result is not checked because an existing folder also makes the call fail. A folder that
    // could not be made shows up when the first picture is opened for writing.
    CreateDirectoryA(dir.c_str(), NULL);
    std::vector<Pic> cat = BuildCatalogue();
    std::set<int> written;
    std::string rc = "// Written by imagegen: the pictures of the image library.\n";
    auto add = [&](int id, int w, int h, const std::vector<COLORREF>& px) {
        // The first mask written under an id stands for all later ones, whose pixels are dropped.
        // Images that share a mask therefore need the same size and the same transparent shape.
        if (!written.insert(id).second)
            return true;   // a mask shared by several images is written once
        std::string file = dir + "/" + std::to_string(id) + ".bmp";
        if (!WriteBmp(file, w, h, px)) {
            fprintf(stderr, "imagegen: cannot write %s\n", file.c_str());
            return false;
        }
        rc += std::to_string(id) + " BITMAP \"" + file + "\"\n";
        return true;
    };
    // All picture ids are gathered before anything is painted, so that the mask check below also
    // sees pictures that come later in the catalogue.
    std::set<int> images;
    for (const Pic& p : cat)
        if (!images.insert(p.id).second) {
            fprintf(stderr, "imagegen: picture %d listed twice\n", p.id);
            return 1;
        }
    for (const Pic& p : cat) {
        // A mask of 0 means none. Masks and pictures share the set of written ids, so on a clash
        // whichever came second would be silently skipped.
        if (p.mask && images.count(p.mask)) {
            fprintf(stderr, "imagegen: mask %d of picture %d is also a picture\n", p.mask, p.id);
            return 1;
        }
        std::vector<COLORREF> image(p.w * p.h), mask(p.w * p.h);
        if (ids) {
            // A strip of 32 x 32 cells gives each cell its own code.
            bool bStrip = p.w == 32 && p.h > 32 && p.h % 32 == 0 && p.h / 32 <= ID_STRIP_CELLS;
            // In a 32 x 96 strip, rows 0 to 31 show cell 0, rows 32 to 63 cell 1 and rows 64 to 95
            // cell 2.
            for (int y = 0; y < p.h; y++)
                std::fill(image.begin() + y * p.w, image.begin() + (y + 1) * p.w, IdColour(p.id, bStrip ? y / 32 : 0));
            std::fill(mask.begin(), mask.end(), RGB(0, 0, 0));
        } else {
            Canvas c;
            // Pairs and icons start filled with KEY, so whatever the painter leaves untouched
            // becomes transparent. Other kinds start as PAPER and have no transparent pixels.
            COLORREF start = p.kind == PIC_PAIR || p.kind == PIC_ICON ? KEY : PAPER;
            if (!c.Create(p.w, p.h, start)) {
                fprintf(stderr, "imagegen: no canvas for %d\n", p.id);
                return 1;
            }
            p.paint(c.hdc, p.w, p.h);
            for (int y = 0; y < p.h; y++)
                for (int x = 0; x < p.w; x++) {
                    COLORREF v = c.At(x, y);
                    // Only an exact KEY counts. A painter that blends an edge into the background
                    // leaves opaque pixels tinted with KEY.
                    bool clear = (p.kind == PIC_PAIR || p.kind == PIC_ICON) && v == KEY;
                    // Black under a white mask keeps the background: ANDing the mask leaves the
                    // target as it is, and ORing in black changes nothing.
                    image[y * p.w + x] = clear ? RGB(0, 0, 0) : v;
                    mask[y * p.w + x] = clear ? RGB(255, 255, 255) : RGB(0, 0, 0);
                }
            c.Destroy();
        }
        if (p.kind == PIC_ICON) {
            std::vector<bool> clear(p.w * p.h);
            for (size_t k = 0; k < clear.size(); k++)
                clear[k] = !ids && mask[k] == RGB(255, 255, 255);
            std::string file = dir + "/" + std::to_string(p.id) + ".ico";
            if (!WriteIco(file, p.w, p.h, image, clear)) {
                fprintf(stderr, "imagegen: cannot write %s\n", file.c_str());
                return 1;
            }
            rc += std::to_string(p.id) + " ICON \"" + file + "\"\n";
            // An icon carries its own mask, so neither its image nor its mask id is written as a
            // bitmap.
            continue;
        }
        if (!add(p.id, p.w, p.h, image))
            return 1;
        if (p.mask && !add(p.mask, p.w, p.h, mask))
            return 1;
    }
    // The script is written last, so a run that fails on a picture leaves an earlier script
    // untouched.
    FILE* f = fopen(argv[3], "wb");
    if (!f || fwrite(rc.data(), 1, rc.size(), f) != rc.size() || fclose(f) != 0) {
        fprintf(stderr, "imagegen: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
