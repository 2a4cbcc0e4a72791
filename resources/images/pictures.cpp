// The pictures of the image library: the page preview's sheets, page
// contents, layouts, page numbers and marks, the quality pictures, the
// settings summary cells, the 32 x 32 list strips of the pages and the small
// icons. Clean schematic pictures: a white sheet with a thin grey outline and
// a shadow, page contents as grey lines, staples and holes in dark grey,
// marks in one accent colour.
#include "resources/images/pictures.h"
#include "resources/images/paint.h"

#include <math.h>
#include <stdio.h>

namespace img {
namespace {

// Paper of the preview's sheet pictures, without the 4-pixel shadow.
constexpr int PW = 94, PH = 130;          // portrait paper
// In portrait the three scales come to 82 x 118, 90 x 126 and 62 x 86 pixels. The frames and
// division lines further down are built from CW0 and CH0 as well, so they stay in register with
// the fit-size content only while they share these constants.
constexpr int CW0 = PW - 12, CH0 = PH - 12;   // content and frame at fit size
constexpr int CW1 = PW - 4, CH1 = PH - 4;     // content enlarged
constexpr int CW2 = 62, CH2 = 86;             // content reduced

// Called twice with the last two arguments swapped, this turns a portrait size into a landscape
// one: 82 and 118 give 82 x 118 for portrait and 118 x 82 for landscape.
int Wd(bool land, int a, int b) { return land ? b : a; }

// Columns and rows of an N-up code over a whole frame or within one half.
void GridOf(int n, bool land, bool half, int* cols, int* rows)
{
    *cols = *rows = 1;
    // Codes 0 to 5 stand for 1, 2, 4, 6, 9 and 16 cells. Code 0, like a code without a case, keeps
    // the single cell set above, so the callers never divide by zero columns or rows.
    switch (n) {
    case 1:
        // Half of a landscape sheet is itself upright, and half of a portrait sheet lies flat, so
        // the flag that matters is land != half. A whole landscape sheet gets 2 x 1 cells, its
        // half gets 1 x 2. Code 3 follows the same rule with 3 x 2 and 2 x 3.
        if (land != half) { *cols = 2; *rows = 1; } else { *cols = 1; *rows = 2; }
        break;
    case 2: *cols = 2; *rows = 2; break;
    case 3:
        if (land != half) { *cols = 3; *rows = 2; } else { *cols = 2; *rows = 3; }
        break;
    case 4: *cols = 3; *rows = 3; break;
    case 5: *cols = 4; *rows = 4; break;
    }
}

void Sheet(HDC hdc, int l, int t, int pw, int ph, int shadow)
{
    // The shadow is painted first and the paper then covers all but a strip at the right and the
    // bottom. The drawing therefore reaches pw + shadow by ph + shadow, and a picture that holds
    // it must be larger by that amount: 94 x 130 paper with a shadow of 4 needs 98 x 134.
    if (shadow)
        Fill(hdc, l + shadow, t + shadow, l + pw + shadow, t + ph + shadow, SHADOW);
    Fill(hdc, l, t, l + pw, t + ph, PAPER);
    Frame(hdc, l, t, l + pw, t + ph, EDGE);
}

// One page in small: a heading, lines of text and, for colour, a picture.
void PageSample(HDC hdc, int l, int t, int r, int b, bool colour)
{
    int w = r - l, h = b - t;
    // Cells of a dense grid at the reduced scale can get very small; under 4 pixels either way
    // nothing is drawn, so the sizes derived below never start from an empty or negative box.
    if (w < 4 || h < 4)
        return;
    // Margin and line pitch scale with the box but keep a minimum of 1 and 2 pixels; the pitch is
    // the loop step below, so it must stay positive. For a box of 80 x 116 the margin is 8, the
    // pitch 9 and the heading 38 pixels wide and 2 high.
    int m = w / 10 > 1 ? w / 10 : 1;
    int step = h / 12 > 2 ? h / 12 : 2;
    int y = t + m;
    Fill(hdc, l + m, y, l + m + (w - 2 * m) * 6 / 10, y + (step > 3 ? 2 : 1), HEADLINE);
    y += step + 1;
    // The picture takes 40 percent of the width between the margins and 22 percent of the height,
    // set against the right margin. In the 80 x 116 box that is 25 x 25 pixels.
    int bw = (w - 2 * m) * 4 / 10, bh = h * 22 / 100;
    int bx = r - m - bw, by = y;
    if (bw >= 3 && bh >= 3) {
        if (colour) {
            Fill(hdc, bx, by, bx + bw, by + bh, ACCENT_LIGHT);
            POINT hill[] = {{bx, by + bh}, {bx + bw / 3, by + bh / 2}, {bx + bw * 2 / 3, by + bh * 3 / 4}, {bx + bw, by + bh / 3}, {bx + bw, by + bh}};
            Poly(hdc, hill, 5, RGB(70, 160, 80));
            // The round sun needs some room; in a picture of 10 pixels or less a plain red block
            // takes its place so that the sample still reads as coloured.
            if (bw > 10)
                Disc(hdc, bx + 2, by + 2, bx + 2 + bw / 4, by + 2 + bw / 4, RGB(245, 190, 40));
            else
                Fill(hdc, bx, by, bx + bw / 3 + 1, by + bh / 3 + 1, RGB(220, 60, 50));
        } else {
            Fill(hdc, bx, by, bx + bw, by + bh, RGB(200, 200, 200));
            POINT hill[] = {{bx, by + bh}, {bx + bw / 3, by + bh / 2}, {bx + bw * 2 / 3, by + bh * 3 / 4}, {bx + bw, by + bh / 3}, {bx + bw, by + bh}};
            Poly(hdc, hill, 5, RGB(130, 130, 130));
        }
    }
    int i = 0;
    for (; y < b - m; y += step, i++) {
        // Lines level with the picture stop 2 pixels before it, later ones run to the right
        // margin. When the picture is narrower than 3 pixels it was not drawn, and the lines get
        // the full width from the start.
        int right = (y < by + bh + 1 && bw >= 3) ? bx - 2 : r - m;
        // Each fifth line is cut to two thirds, like the end of a paragraph. With the text running
        // from 9 to 73, line index 4 ends at 9 + 64 * 2 / 3 = 51.
        if (i % 5 == 4)
            right = l + m + (right - l - m) * 2 / 3;
        if (right > l + m)
            Fill(hdc, l + m, y, right, y + 1, TEXTLINE);
    }
}

// The cells of an area, laid as the page numbers are.
void AreaSamples(HDC hdc, int l, int t, int r, int b, int n, bool land, bool half, bool colour)
{
    int cols, rows;
    GridOf(n, land, half, &cols, &rows);
    int w = r - l, h = b - t;
    for (int j = 0; j < rows; j++)
        for (int i = 0; i < cols; i++) {
            // Multiplying before dividing spreads the remainder over the cells, and the right edge
            // of one cell is the left edge of the next. A width of 82 in four columns gives edges
            // at 0, 20, 41, 61 and 82, with no gap and the last edge exactly on the border.
            int cl = l + w * i / cols, cr = l + w * (i + 1) / cols;
            int ct = t + h * j / rows, cb = t + h * (j + 1) / rows;
            // Code 0 is one page over the whole area, which needs no cell outline; every other
            // code gets a pale one.
            if (n)
                Frame(hdc, cl + 1, ct + 1, cr - 1, cb - 1, RGB(225, 225, 225));
            PageSample(hdc, cl + 1, ct + 1, cr - 1, cb - 1, colour);
        }
}

// Content picture: rows 0/1 whole sheet (landscape/portrait), rows 2 to 7
// two halves, rows 4 to 7 with one half left blank.
void ContentPicture(HDC hdc, int w, int h, int n, int row, bool colour)
{
    Fill(hdc, 0, 0, w, h, PAPER);
    // Rows 0, 2, 4 and 5 are landscape, rows 1, 3, 6 and 7 portrait. The same test stands in
    // BuildCatalogue, where it picks the size of the picture; the two must agree or the content
    // would be laid out for the wrong shape.
    bool land = row == 0 || row == 2 || row == 4 || row == 5;
    if (row <= 1) {
        AreaSamples(hdc, 0, 0, w, h, n, land, false, colour);
        return;
    }
    // Rows 4 and 6 leave the first half blank, rows 5 and 7 the second, and rows 2 and 3 fill
    // both. The first half is the left one in landscape and the upper one in portrait.
    bool blankFirst = row == 4 || row == 6, blankSecond = row == 5 || row == 7;
    if (land) {
        // Each half stops short of the middle so that 2 pixels stay white between them: a width of
        // 118 gives halves from 0 to 58 and from 60 to 118. The split page frames and the division
        // pictures use the same split.
        if (!blankFirst) AreaSamples(hdc, 0, 0, w / 2 - 1, h, n, land, true, colour);
        if (!blankSecond) AreaSamples(hdc, w / 2 + 1, 0, w, h, n, land, true, colour);
    } else {
        if (!blankFirst) AreaSamples(hdc, 0, 0, w, h / 2 - 1, n, land, true, colour);
        if (!blankSecond) AreaSamples(hdc, 0, h / 2 + 1, w, h, n, land, true, colour);
    }
}

// Division lines of an area's grid, dashed.
void AreaDivisions(HDC hdc, int l, int t, int r, int b, int n, bool land, bool half)
{
    int cols, rows;
    GridOf(n, land, half, &cols, &rows);
    for (int i = 1; i < cols; i++) {
        // This is the cell edge formula of AreaSamples, so for the same area, code and flags the
        // dashes fall between the sample cells. The loop starts at 1 because the outer edges are
        // not divisions. The far end is b - 1 since DashedLine also draws its end point.
        int x = l + (r - l) * i / cols;
        DashedLine(hdc, x, t, x, b - 1, EDGE, 3, 2);
    }
    for (int j = 1; j < rows; j++) {
        int y = t + (b - t) * j / rows;
        DashedLine(hdc, l, y, r - 1, y, EDGE, 3, 2);
    }
}

void Pill(HDC hdc, int w, int h, const wchar_t* s)
{
    RoundBox(hdc, 0, 0, w, h, PAPER, EDGE, 5);
    Text(hdc, 0, 0, w, h, s, 12, true, NUMBER);
}

void BlankPage(HDC hdc, int w, int h)
{
    // The paper and its dashes keep one pixel clear of the picture edge. That rim, like the gaps
    // around other shapes, is left in whatever colour the canvas was started with.
    Fill(hdc, 1, 1, w - 1, h - 1, PAPER);
    DashedLine(hdc, 1, 1, w - 2, 1, EDGE, 2, 2);
    DashedLine(hdc, 1, h - 2, w - 2, h - 2, EDGE, 2, 2);
    DashedLine(hdc, 1, 1, 1, h - 2, EDGE, 2, 2);
    DashedLine(hdc, w - 2, 1, w - 2, h - 2, EDGE, 2, 2);
}

// A curved arrow in a 16 x 16 box turned by quarter turns.
void TurnArrow(HDC hdc, int quarter, COLORREF c, bool twoLines)
{
    // Turns a point clockwise on the screen about (7.5, 7.5), the centre of the 16 x 16 box, once
    // per quarter. Offsets from the centre go from (dx, dy) to (-dy, dx), so with quarter 1 the
    // point (13.5, 8) becomes (7, 13.5) and rounds to (7, 14). Rounding comes last so that errors
    // do not add up.
    auto rot = [&](double x, double y) {
        double cx = 7.5, cy = 7.5, dx = x - cx, dy = y - cy;
        for (int i = 0; i < quarter; i++) { double t = dx; dx = -dy; dy = t; }
        POINT p = {(LONG)lround(cx + dx), (LONG)lround(cy + dy)};
        return p;
    };
    POINT arc[13];
    for (int i = 0; i <= 12; i++) {
        // The angle runs from a tenth to nine tenths of a half circle, which leaves the ends of
        // the arch open. Before turning, point 0 lies at the left, point 6 is the top at (7.5,
        // 3.5), and point 12 ends at the right beside the arrow head.
        double a = 3.14159265 * (0.1 + 0.8 * i / 12.0);
        arc[i] = rot(7.5 - 6.0 * cos(a), 11.0 - 7.5 * sin(a));
    }
    LOGBRUSH lb = {BS_SOLID, c, 0};
    HPEN hp = ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT, 2, &lb, 0, NULL);
    HGDIOBJ old = SelectObject(hdc, hp);
    Polyline(hdc, arc, 13);
    SelectObject(hdc, old);
    DeleteObject(hp);
    POINT head[] = {rot(13.5, 8.0), rot(15.5, 12.5), rot(10.5, 12.5)};
    Poly(hdc, head, 3, c);
    // Adds a block of 3 x 3 pixels that turns with the arrow; unturned it covers columns 1 to 3
    // and rows 13 to 15. It is what tells the last four turn marks from the first four, which use
    // the same quarter turns.
    if (twoLines)
        Fill(hdc, rot(2, 14).x - 1, rot(2, 14).y - 1, rot(2, 14).x + 2, rot(2, 14).y + 2, c);
}

// A summary cell: a card, a state bar and a short label.
void Card(HDC hdc, int w, int h, const wchar_t* label, bool on, COLORREF tint)
{
    RoundBox(hdc, 0, 0, w, h, PAPER, CARD_EDGE, 6);
    // When the card is off, bar and label both go grey and the tint has no effect. The rounded box
    // is the same in either state, so cards of equal size have equal outlines.
    Fill(hdc, 3, 3, 6, h - 3, on ? tint : OFFGREY);
    Text(hdc, 6, 1, w - 1, h - 1, label, 9, true, on ? NUMBER : OFFGREY);
}

// A mini sheet for 32 x 32 list pictures, with its origin at (x, y).
void MiniSheet(HDC hdc, int x, int y, bool land, int* pl, int* pt, int* pr, int* pb)
{
    int w = land ? 26 : 19, h = land ? 19 : 26;
    // The shift by one makes room for the shadow of 2 pixels, so that paper and shadow together
    // sit centred. In landscape the paper runs from 2 to 28 and the shadow ends at 30, leaving 2
    // pixels on each side. The box handed back is the paper alone, in the coordinates of the
    // canvas and with x and y already added.
    int l = x + (32 - w) / 2 - 1, t = y + (32 - h) / 2 - 1;
    Sheet(hdc, l, t, w, h, 2);
    *pl = l; *pt = t; *pr = l + w; *pb = t + h;
}

void MiniGrid(HDC hdc, int l, int t, int r, int b, int cols, int rows)
{
    // The division lines stay a pixel inside the sheet so that its outline is not broken. With one
    // column and one row neither loop draws, and the call just adds a single text line, which
    // several pictures below use as a sign of content.
    for (int i = 1; i < cols; i++) Line(hdc, l + (r - l) * i / cols, t + 1, l + (r - l) * i / cols, b - 1, EDGE);
    for (int j = 1; j < rows; j++) Line(hdc, l + 1, t + (b - t) * j / rows, r - 1, t + (b - t) * j / rows, EDGE);
    for (int j = 0; j < rows; j++)
        for (int i = 0; i < cols; i++) {
            int cl = l + (r - l) * i / cols, ct = t + (b - t) * j / rows, cr = l + (r - l) * (i + 1) / cols;
            // A cell of 4 pixels or less has no room for a line with its 2-pixel margins. A
            // 19-pixel sheet in four columns gives widths of 4, 5, 5 and 5, so the first column
            // stays empty.
            if (cr - cl > 4) Fill(hdc, cl + 2, ct + 3, cr - 2, ct + 4, TEXTLINE);
        }
}

void Stop(HDC hdc, int w, int h) {
    Disc(hdc, 0, 0, w, h, RGB(210, 40, 40));
    Fill(hdc, 3, h / 2 - 1, w - 3, h / 2 + 1, PAPER);
}
void Info(HDC hdc, int w, int h) {
    // The letter is sized from the height, 13 pixels in the 16-pixel icon and 21 in the 24-pixel
    // one, so one routine serves both sizes.
    Disc(hdc, 0, 0, w, h, ACCENT);
    Text(hdc, 0, 0, w, h, L"i", h - 3, true, PAPER);
}
// Unlike the other two signs this one takes an origin, because it is also placed in the lower
// right corner of a 32 x 32 picture. The text box starts 2 pixels lower to bring the mark down
// into the wider part of the triangle.
void Warn(HDC hdc, int l, int t, int w, int h) {
    POINT tri[] = {{l + w / 2, t}, {l + w - 1, t + h - 1}, {l, t + h - 1}};
    Poly(hdc, tri, 3, RGB(240, 180, 20));
    Text(hdc, l, t + 2, l + w, t + h, L"!", h - 5, true, RGB(40, 40, 40));
}

}  // namespace

// Nothing is drawn here. Each entry holds an id, a mask id, a size, a kind and a function that
// draws the picture when it is called later with a DC and a size. These functions outlive this
// call, so the stored lambdas capture by value; only the local helpers that add entries refer to v
// by reference.
std::vector<Pic> BuildCatalogue(void)
{
    std::vector<Pic> v;
    auto pair = [&](int id, int mask, int w, int h, std::function<void(HDC, int, int)> f) {
        v.push_back({id, mask, w, h, PIC_PAIR, f});
    };
    auto andpic = [&](int id, int w, int h, std::function<void(HDC, int, int)> f) {
        // Only the pair kind has a mask id of its own; the other three kinds store 0 there.
        v.push_back({id, 0, w, h, PIC_SINGLE_AND, f});
    };
    auto copypic = [&](int id, int w, int h, std::function<void(HDC, int, int)> f) {
        v.push_back({id, 0, w, h, PIC_SINGLE_COPY, f});
    };
    auto icon = [&](int id, std::function<void(HDC, int, int)> f) {
        v.push_back({id, 0, 16, 16, PIC_ICON, f});
    };

    // Orientation of the paper a tray holds: portrait (473) and landscape
    // (474), a sheet with its text lines.
    for (int land = 0; land < 2; land++)
        icon(473 + land, [=](HDC d, int, int) {
            // The icon is 16 x 16 either way: the portrait sheet takes 10 x 14 pixels of it and
            // the landscape sheet 14 x 10.
            int l = land ? 1 : 3, t = land ? 3 : 1, r = land ? 15 : 13, b = land ? 13 : 15;
            Fill(d, l, t, r, b, PAPER);
            Frame(d, l, t, r, b, EDGE);
            for (int k = 0; k < 3; k++) Line(d, l + 2, t + 3 + k * 3, r - 3, t + 3 + k * 3, TEXTLINE);
        });

    // Preview backdrop, tiled.
    copypic(204, 16, 16, [](HDC d, int w, int h) {
        Fill(d, 0, 0, w, h, BACKDROP);
        // Two diagonals half a tile apart. The modulo wraps the shifted one, so that it leaves at
        // (15, 7) and goes on at (0, 8) of the next tile, and the pattern shows no seam. The loop
        // relies on the tile being 16 x 16.
        for (int i = 0; i < 16; i++) SetPixelV(d, i, (i + 8) % 16, BACKDROP2), SetPixelV(d, i, i, BACKDROP2);
    });

    // Sheets: plain, posters with and without margin lines, adhesive binding.
    pair(213, 214, PW + 4, PH + 4, [](HDC d, int, int) { Sheet(d, 0, 0, PW, PH, 4); });
    pair(215, 216, PH + 4, PW + 4, [](HDC d, int, int) { Sheet(d, 0, 0, PH, PW, 4); });
    for (int k = 0; k < 3; k++) {
        // k from 0 to 2 means 2, 3 or 4 parts along each side, so the sheet is cut into 4, 9 or
        // 16. Ids go up by two per step: landscape with lines has 530, 532 and 534, portrait 536,
        // 538 and 540.
        int n = k + 2;
        for (int land = 0; land < 2; land++) {
            int pw = land ? PH : PW, ph = land ? PW : PH;
            int withLines = (land ? 530 : 536) + 2 * k, without = (land ? 9977 : 9983) + 2 * k;
            // In the poster pictures the mask id is one below the picture id, while most pairs
            // further down have it one above. Swapping the two arguments would exchange picture
            // and mask.
            pair(withLines, withLines - 1, pw + 4, ph + 4, [=](HDC d, int, int) {
                Sheet(d, 0, 0, pw, ph, 4);
                for (int i = 1; i < n; i++) {
                    int x = pw * i / n, y = ph * i / n;
                    DashedLine(d, x - 2, 1, x - 2, ph - 2, EDGE, 2, 2);
                    DashedLine(d, x + 2, 1, x + 2, ph - 2, EDGE, 2, 2);
                    DashedLine(d, 1, y - 2, pw - 2, y - 2, EDGE, 2, 2);
                    DashedLine(d, 1, y + 2, pw - 2, y + 2, EDGE, 2, 2);
                }
            });
            pair(without, without - 1, pw + 4, ph + 4, [=](HDC d, int, int) {
                Sheet(d, 0, 0, pw, ph, 4);
                for (int i = 1; i < n; i++) {
                    DashedLine(d, pw * i / n, 1, pw * i / n, ph - 2, EDGE, 4, 2);
                    DashedLine(d, 1, ph * i / n, pw - 2, ph * i / n, EDGE, 4, 2);
                }
            });
        }
    }
    auto bookBlock = [](HDC d, int l, int t, int r, int b, bool vertical) {
        Fill(d, l, t, r, b, RGB(225, 225, 225));
        if (vertical)
            for (int x = l + 2; x < r; x += 3) Line(d, x, t, x, b, RGB(190, 190, 190));
        else
            for (int y = t + 2; y < b; y += 3) Line(d, l, y, r, y, RGB(190, 190, 190));
        Frame(d, l, t, r, b, EDGE);
    };
    // The sheet has no shadow in these three pictures, because the block joins it directly and a
    // shadow would show through at the join. The picture grows by the 30 pixels of the block, here
    // to 94 x 160.
    pair(9972, 9973, PW, PH + 30, [=](HDC d, int, int) {
        Sheet(d, 0, 0, PW, PH, 0);
        bookBlock(d, 0, PH, PW, PH + 30, false);
        Fill(d, 0, PH, 4, PH + 30, ACCENT);
    });
    // A second block, 10 pixels wide, stands to the right of the sheet, so the lower block and the
    // picture are wider by the same 10 pixels.
    pair(9974, 9975, PW + 10, PH + 30, [=](HDC d, int, int) {
        Sheet(d, 0, 0, PW, PH, 0);
        bookBlock(d, 0, PH, PW + 10, PH + 30, false);
        bookBlock(d, PW, 0, PW + 10, PH, true);
        Fill(d, PW + 6, PH, PW + 10, PH + 30, ACCENT);
    });
    pair(9968, 9969, PH + 30, PW, [=](HDC d, int, int) {
        Sheet(d, 0, 0, PH, PW, 0);
        bookBlock(d, PH, 0, PH + 30, PW, true);
        Fill(d, PH, PW - 4, PH + 30, PW, ACCENT);
    });

    // Content samples: twelve tables (colour and mono by N-up code) of eight
    // rows of three scales.
    static const int kRow01[12][2][3] = {
        {{219, 247, 231}, {217, 246, 230}}, {{221, 249, 237}, {220, 248, 236}},
        {{223, 251, 239}, {222, 250, 238}}, {{225, 253, 241}, {224, 252, 240}},
        {{227, 255, 243}, {226, 254, 242}}, {{229, 258, 245}, {228, 256, 244}},
        {{259, 283, 271}, {260, 284, 272}}, {{261, 285, 273}, {262, 286, 274}},
        {{263, 287, 275}, {264, 288, 276}}, {{265, 289, 277}, {266, 290, 278}},
        {{267, 291, 279}, {268, 292, 280}}, {{269, 293, 281}, {270, 294, 282}},
    };
    for (int t = 0; t < 12; t++) {
        // Tables 0 to 5 are the colour ones and 6 to 11 the mono ones, each in the order of the
        // N-up codes. Table 8 is therefore mono with code 2, which means four cells.
        bool colour = t < 6;
        int n = t % 6;
        for (int row = 0; row < 8; row++)
            for (int col = 0; col < 3; col++) {
                bool land = row == 0 || row == 2 || row == 4 || row == 5;
                // The first two rows have ids without a simple step and need the table. The rest
                // follow a formula: 18 ids per table, from six rows of three scales. Table 0, row
                // 2, scale 0 is 551, and table 11, row 7, scale 2 is 551 + 198 + 15 + 2 = 766, the
                // last one.
                int id = row < 2 ? kRow01[t][row][col] : 551 + 18 * t + 3 * (row - 2) + col;
                int w = col == 0 ? CW0 : col == 1 ? CW1 : CW2, h = col == 0 ? CH0 : col == 1 ? CH1 : CH2;
                copypic(id, Wd(land, w, h), Wd(land, h, w),
                        [=](HDC d, int pw, int ph) { ContentPicture(d, pw, ph, n, row, colour); });
            }
    }

    // Page frames and division lines.
    andpic(295, CH0, CW0, [](HDC d, int w, int h) { Frame(d, 0, 0, w, h, NUMBER); });
    andpic(296, CW0, CH0, [](HDC d, int w, int h) { Frame(d, 0, 0, w, h, NUMBER); });
    // Two frames with the 2-pixel gap of ContentPicture, so that each encloses one half of the
    // content in landscape; the next entry does the same for portrait.
    andpic(348, CH0, CW0, [](HDC d, int w, int h) {
        Frame(d, 0, 0, w / 2 - 1, h, NUMBER);
        Frame(d, w / 2 + 1, 0, w, h, NUMBER);
    });
    andpic(350, CW0, CH0, [](HDC d, int w, int h) {
        Frame(d, 0, 0, w, h / 2 - 1, NUMBER);
        Frame(d, 0, h / 2 + 1, w, h, NUMBER);
    });
    // One pixel wide, so both ends have x = 0 and only y advances. The end is h - 1 because that
    // point is still drawn.
    andpic(297, 1, CW0, [](HDC d, int, int h) { DashedLine(d, 0, 0, 0, h - 1, EDGE, 3, 2); });
    andpic(298, CW0, 1, [](HDC d, int w, int) { DashedLine(d, 0, 0, w - 1, 0, EDGE, 3, 2); });
    // Both tables are indexed by code less one and then by 1 - land, so the landscape id comes
    // first. The zeros for code 1 are never used as ids, since the loop adds a plain picture only
    // from code 2 on.
    static const int kDivPlain[5][2] = {{0, 0}, {299, 300}, {301, 302}, {303, 304}, {305, 306}};
    static const int kDivHalves[5][2] = {{334, 337}, {339, 340}, {341, 342}, {343, 344}, {345, 346}};
    for (int n = 1; n <= 5; n++)
        for (int land = 1; land >= 0; land--) {
            int w = land ? CH0 : CW0, h = land ? CW0 : CH0;
            if (n >= 2)
                andpic(kDivPlain[n - 1][1 - land], w, h,
                       [=](HDC d, int pw, int ph) { AreaDivisions(d, 0, 0, pw, ph, n, land, false); });
            andpic(kDivHalves[n - 1][1 - land], w, h, [=](HDC d, int pw, int ph) {
                // The flags passed here must match those of the halves in ContentPicture, as
                // GridOf turns the grid round for a half.
                if (land) {
                    AreaDivisions(d, 0, 0, pw / 2 - 1, ph, n, true, true);
                    AreaDivisions(d, pw / 2 + 1, 0, pw, ph, n, true, true);
                } else {
                    AreaDivisions(d, 0, 0, pw, ph / 2 - 1, n, false, true);
                    AreaDivisions(d, 0, ph / 2 + 1, pw, ph, n, false, true);
                }
            });
        }

    // Page numbers and blank pages.
    static const int kNumbers[][2] = {{1, 307}, {2, 309}, {3, 311}, {4, 313}, {5, 315}, {6, 317}, {7, 319},
                                      {8, 491}, {9, 321}, {10, 493}, {11, 495}, {12, 497}, {13, 323}, {16, 325},
                                      {17, 499}, {18, 501}, {20, 503}, {29, 505}, {32, 507}};
    for (const auto& nb : kNumbers) {
        int num = nb[0];
        // Numbers of one digit get a pill 15 pixels wide, larger ones 21. The mask id directly
        // follows the picture id, so a new number needs two free ids.
        pair(nb[1], nb[1] + 1, num < 10 ? 15 : 21, 17, [=](HDC d, int w, int h) {
            wchar_t s[8];
            swprintf(s, 8, L"%d", num);
            Pill(d, w, h, s);
        });
    }
    // Ten blank pages, with picture ids 509, 511 and so on to 527 and the masks between them. They
    // have the size of a one-digit pill.
    for (int id = 509; id <= 527; id += 2)
        pair(id, id + 1, 15, 17, [](HDC d, int w, int h) { BlankPage(d, w, h); });

    // Overlay marks.
    auto overlay = [](HDC d, int w, int h) {
        const int k = 8;
        Line(d, 1, 1, k, 1, ACCENT); Line(d, 1, 1, 1, k, ACCENT);
        Line(d, w - 2, 1, w - 2 - k, 1, ACCENT); Line(d, w - 2, 1, w - 2, k, ACCENT);
        Line(d, 1, h - 2, k, h - 2, ACCENT); Line(d, 1, h - 2, 1, h - 2 - k, ACCENT);
        Line(d, w - 2, h - 2, w - 2 - k, h - 2, ACCENT); Line(d, w - 2, h - 2, w - 2, h - 2 - k, ACCENT);
        Fill(d, 5, 5, 5 + w / 4, 9, ACCENT_LIGHT);
        Frame(d, 5, h - 5 - h / 6, w - 5, h - 5, ACCENT_LIGHT);
    };
    andpic(331, PH - 6, PW - 6, overlay);
    andpic(332, PW - 6, PH - 6, overlay);
    pair(11020, 11021, PH / 2 - 6, PW - 6, overlay);
    pair(11018, 11019, PW - 6, PH / 2 - 6, overlay);

    // Booklet side marks.
    pair(11012, 11013, (PH + 4) / 2, 4, [](HDC d, int w, int h) { Fill(d, 0, 0, w, h, ACCENT); });
    pair(11014, 11015, (PH + 4) / 2 + 3, 4, [](HDC d, int w, int h) { Fill(d, 0, 0, w, h, ACCENT); });
    pair(11016, 11017, 4, (PH + 4) / 2, [](HDC d, int w, int h) { Fill(d, 0, 0, w, h, ACCENT); });
    pair(11052, 11053, 4, (PH + 4) / 2 + 3, [](HDC d, int w, int h) { Fill(d, 0, 0, w, h, ACCENT); });

    // Binding margins: set, and (two ids below) clear.
    auto margin = [](bool vertical, bool set, bool farSide) {
        return [=](HDC d, int w, int h) {
            // A set margin is a filled band with a solid edge line. A clear one draws only the
            // dashed line and leaves the rest of the band untouched.
            if (set)
                Fill(d, 0, 0, w, h, ACCENT_LIGHT);
            if (vertical) {
                int x = farSide ? 0 : w - 1;
                if (set) Line(d, x, 0, x, h, ACCENT); else DashedLine(d, x, 0, x, h - 1, ACCENT, 3, 2);
            } else {
                if (set) Line(d, 0, h - 1, w, h - 1, ACCENT); else DashedLine(d, 0, h - 1, w - 1, h - 1, ACCENT, 3, 2);
            }
        };
    };
    for (int set = 0; set < 2; set++) {
        // The offset moves picture and mask ids together: the set margin 439 with mask 440 has its
        // clear counterpart at 437 with mask 438. All four directions keep this distance.
        int off = set ? 0 : -2;
        pair(439 + off, 440 + off, 8, PH - 2, margin(true, set, false));
        pair(443 + off, 444 + off, PW - 2, 8, margin(false, set, false));
        pair(447 + off, 448 + off, 8, PW - 2, margin(true, set, false));
        pair(435 + off, 436 + off, PH - 2, 8, margin(false, set, false));
    }
    auto foldBand = [](bool vertical, bool set) {
        return [=](HDC d, int w, int h) {
            // Here the line runs down the middle of the band, at 4 of 8 pixels, where the margins
            // above have it at the edge. The clear form again draws the dashes alone.
            if (set) {
                if (vertical) Fill(d, 0, 0, w, h, ACCENT_LIGHT), Line(d, w / 2, 0, w / 2, h, ACCENT);
                else Fill(d, 0, 0, w, h, ACCENT_LIGHT), Line(d, 0, h / 2, w, h / 2, ACCENT);
            } else {
                if (vertical) DashedLine(d, w / 2, 0, w / 2, h - 1, ACCENT, 3, 2);
                else DashedLine(d, 0, h / 2, w - 1, h / 2, ACCENT, 3, 2);
            }
        };
    };
    andpic(11023, 8, PW - 2, foldBand(true, true));
    andpic(11022, PW - 2, 8, foldBand(false, true));
    andpic(11063, 8, PW - 2, foldBand(true, false));
    andpic(11062, PW - 2, 8, foldBand(false, false));

    // Punch holes: side and top strips of two, three and four holes.
    auto holes = [](bool vertical, int count) {
        return [=](HDC d, int w, int h) {
            int len = vertical ? h : w;
            for (int i = 0; i < count; i++) {
                // Two holes sit a sixth of the length either side of the middle, more holes divide
                // the length evenly. For a length of 128, two holes are centred at 43 and 85,
                // three at 32, 64 and 96, and four at 25, 51, 76 and 102.
                int c = count == 2 ? len / 2 + (i ? len / 6 : -len / 6) : len * (i + 1) / (count + 1);
                // The disc is 6 pixels across, and its corner is set back 3 from the centre along
                // the strip. Across a strip of 9 pixels it starts at (9 - 6) / 2 = 1.
                int a = vertical ? (w - 6) / 2 : c - 3, b = vertical ? c - 3 : (h - 6) / 2;
                Disc(d, a, b, a + 6, b + 6, METAL);
            }
        };
    };
    // Rows 0 and 1 are upright strips for the long and the short side of the paper, rows 2 and 3
    // the lying ones. The column plus two is the number of holes, and each mask id is the picture
    // id plus one.
    static const int kPunch[4][3] = {{10010, 10014, 10018}, {10022, 10026, 10030}, {10008, 10012, 10016}, {10020, 10024, 10028}};
    for (int g = 0; g < 3; g++) {
        pair(kPunch[0][g], kPunch[0][g] + 1, 9, PH - 2, holes(true, g + 2));
        pair(kPunch[1][g], kPunch[1][g] + 1, 9, PW - 2, holes(true, g + 2));
        pair(kPunch[2][g], kPunch[2][g] + 1, PH - 2, 9, holes(false, g + 2));
        pair(kPunch[3][g], kPunch[3][g] + 1, PW - 2, 9, holes(false, g + 2));
    }

    // Staples: corners, and pairs along an edge or the fold.
    auto corner = [](bool right) {
        return [=](HDC d, int, int) {
            // The two corners are mirror images: the right one falls from left to right, the other
            // rises. The ends keep 3 pixels from the edge so that the thick stroke fits in the 14
            // x 14 box.
            if (right) Line(d, 3, 3, 11, 11, METAL, 3); else Line(d, 3, 11, 11, 3, METAL, 3);
        };
    };
    pair(9990, 9991, 14, 14, corner(false));
    pair(9988, 9989, 14, 14, corner(false));
    pair(9994, 9995, 14, 14, corner(true));
    pair(9992, 9993, 14, 14, corner(true));
    auto two = [](bool vertical) {
        return [=](HDC d, int w, int h) {
            int len = vertical ? h : w;
            for (int i = 1; i <= 2; i++) {
                // Staples are centred at one and two thirds of the length and are 12 pixels long
                // and 3 thick. A length of 128 puts the centres at 42 and 85, so the first covers
                // 36 to 47.
                int c = len * i / 3;
                if (vertical) Fill(d, w / 2 - 1, c - 6, w / 2 + 2, c + 6, METAL);
                else Fill(d, c - 6, h / 2 - 1, c + 6, h / 2 + 2, METAL);
            }
        };
    };
    pair(9998, 9999, 10, PH - 2, two(true));
    pair(10000, 10001, 10, PH - 2, two(true));
    pair(10004, 10005, 10, PW - 2, two(true));
    pair(10006, 10007, 10, PW - 2, two(true));
    pair(10002, 10003, PW - 2, 10, two(false));
    pair(9996, 9997, PH - 2, 10, two(false));
    pair(11064, 11065, PW - 2, 10, two(false));

    // Duplex turn marks, colour and mono, by case 0 to 7.
    static const int kTurnColour[8] = {425, 423, 421, 419, 417, 415, 429, 427};
    static const int kTurnMono[8] = {11008, 11006, 11004, 11048, 11002, 11000, 11010, 11050};
    // The eight cases use four directions twice; cases 4 to 7 repeat them with the extra block.
    // The colour and the mono ids run in different orders, so all three tables must be read with
    // the same k.
    static const int kQuarter[8] = {0, 2, 1, 3, 0, 2, 1, 3};
    for (int k = 0; k < 8; k++) {
        pair(kTurnColour[k], kTurnColour[k] + 1, 16, 16, [=](HDC d, int, int) { TurnArrow(d, kQuarter[k], ACCENT, k >= 4); });
        pair(kTurnMono[k], kTurnMono[k] + 1, 16, 16, [=](HDC d, int, int) { TurnArrow(d, kQuarter[k], NUMBER, k >= 4); });
    }

    // Booklet finishing: bound side by row, none/staple/fold/both by column.
    static const int kFinish[4][4] = {{11032, 11034, 11036, 11038}, {11040, 11042, 11044, 11046},
                                      {11024, 11026, 11028, 11030}, {11054, 11056, 11058, 11060}};
    for (int r = 0; r < 4; r++)
        for (int f = 0; f < 4; f++)
            pair(kFinish[r][f], kFinish[r][f] + 1, 24, 24, [=](HDC d, int, int) {
                Sheet(d, 3, 5, 18, 14, 2);
                // The sheet covers columns 3 to 20 and rows 5 to 18, so the default is its left
                // edge. Row 1 moves the line to the right edge, row 2 to the top and row 3 to the
                // bottom.
                int x1 = 3, y1 = 5, x2 = 3, y2 = 19;       // the bound edge
                if (r == 1) x1 = x2 = 20;
                if (r == 2) { x1 = 3; y1 = y2 = 5; x2 = 21; }
                if (r == 3) { x1 = 3; y1 = y2 = 18; x2 = 21; }
                Line(d, x1, y1, x2, y2, ACCENT, 2);
                if (f == 2 || f == 3) DashedLine(d, 12, 2, 12, 22, ACCENT, 2, 1);
                if (f == 1 || f == 3) {
                    // Equal x values mean an upright edge. The staples then lie at thirds of the
                    // 14-pixel height, at rows 9 and 14; on a lying edge they are at thirds of the
                    // 18-pixel width, at columns 9 and 15.
                    bool v = x1 == x2;
                    for (int i = 1; i <= 2; i++) {
                        if (v) Fill(d, x1 - 1, 5 + 14 * i / 3 - 2, x1 + 2, 5 + 14 * i / 3 + 2, METAL);
                        else Fill(d, 3 + 18 * i / 3 - 2, y1 - 1, 3 + 18 * i / 3 + 2, y1 + 2, METAL);
                    }
                }
            });

    // Two-colour marks: black with one colour.
    static const struct { int id; COLORREF c; } kTwo[] = {
        {9956, RGB(220, 40, 40)}, {9964, RGB(40, 90, 220)}, {9960, RGB(40, 160, 70)},
        {9962, RGB(240, 190, 30)}, {9966, RGB(200, 50, 170)}, {9958, RGB(30, 170, 200)},
    };
    for (const auto& t : kTwo) {
        COLORREF c = t.c;
        // The discs overlap by 2 pixels, from 10 to 12, and the coloured one is drawn second so
        // that it lies in front.
        pair(t.id, t.id + 1, 22, 12, [=](HDC d, int, int) {
            Disc(d, 0, 0, 12, 12, RGB(30, 30, 30));
            Disc(d, 10, 0, 22, 12, c);
        });
    }

    // Quality pictures: one small scene, toned by the colour-matching mode;
    // table B shows it in grey.
    auto scene = [](int tone, bool mono) {
        return [=](HDC d, int w, int h) {
            // Every toned colour of the scene passes through this function, so a change here
            // affects all the quality pictures. The outline is the exception and keeps EDGE in all
            // tones.
            auto c = [&](int r, int g, int b) {
                static const int kSat[10] = {100, 130, 90, 115, 100, 70, 140, 105, 85, 120};
                int s = kSat[tone % 10];
                int grey = (r * 30 + g * 59 + b * 11) / 100;
                // Moves each channel away from or towards the grey of the same brightness; 100
                // leaves the colour alone. The sun (250, 200, 50) has grey 198, and with 130
                // percent it becomes (265, 200, 6) before the limits are applied.
                r = grey + (r - grey) * s / 100; g = grey + (g - grey) * s / 100; b = grey + (b - grey) * s / 100;
                if (tone == 2) r += 12, b -= 12;
                if (tone == 8) b += 14;
                // RGB keeps only the low byte of each value, so without these limits a red of 265
                // would wrap round to 9 and turn the bright part dark.
                r = r < 0 ? 0 : r > 255 ? 255 : r; g = g < 0 ? 0 : g > 255 ? 255 : g; b = b < 0 ? 0 : b > 255 ? 255 : b;
                // Grey is taken after toning and limiting. As the weights add up to 100, the
                // result stays within 0 to 255.
                if (mono) { int m = (r * 30 + g * 59 + b * 11) / 100; return RGB(m, m, m); }
                return RGB(r, g, b);
            };
            RoundBox(d, 0, 0, w, h, c(120, 180, 235), EDGE, 8);
            Disc(d, w - 30, 8, w - 12, 26, c(250, 200, 50));
            // The outer points keep to 1 and w - 2, so the hills leave the edge line of the
            // rounded box visible. The farther hill is drawn first, as the nearer one has to cover
            // it.
            POINT farHill[] = {{1, h * 2 / 3}, {w / 3, h / 3}, {w * 2 / 3, h * 2 / 3}, {w - 2, h / 2}, {w - 2, h - 2}, {1, h - 2}};
            Poly(d, farHill, 6, c(80, 150, 90));
            POINT nearHill[] = {{1, h - 14}, {w / 2, h * 3 / 5}, {w - 2, h - 10}, {w - 2, h - 2}, {1, h - 2}};
            Poly(d, nearHill, 5, c(50, 120, 60));
            Fill(d, 16, h - 32, 36, h - 16, c(230, 220, 200));
            POINT roof[] = {{13, h - 32}, {26, h - 42}, {39, h - 32}};
            Poly(d, roof, 3, c(200, 60, 50));
            static const COLORREF kBars[6] = {RGB(0, 160, 220), RGB(220, 0, 130), RGB(250, 220, 0),
                                              RGB(30, 30, 30), RGB(220, 40, 40), RGB(40, 160, 70)};
            for (int i = 0; i < 6; i++) {
                COLORREF b = kBars[i];
                // Bars are 8 pixels wide with a gap of one, the first from 8 to 16 and the last
                // from 53 to 61. Splitting the colour and passing it through c lets the bars show
                // the tone like the rest.
                Fill(d, 8 + i * 9, 8, 16 + i * 9, 16, c(GetRValue(b), GetGValue(b), GetBValue(b)));
            }
        };
    };
    static const int kQualA[10] = {369, 373, 377, 381, 385, 387, 391, 395, 399, 1082};
    static const int kQualB[10] = {371, 375, 379, 383, 0, 389, 393, 397, 401, 1084};
    for (int r = 0; r < 10; r++) {
        pair(kQualA[r], kQualA[r] + 1, 112, 84, scene(r, false));
        // A zero means that this tone has no grey picture, so row 4 adds only the colour one.
        if (kQualB[r]) pair(kQualB[r], kQualB[r] + 1, 112, 84, scene(r, true));
    }

    // Settings summary cells.
    constexpr int SW = 36, SH = 22;
    // The callback keeps the label as a pointer and reads it later, so the text must live as long
    // as the catalogue. String literals do; a local buffer would not.
    auto card = [&](int id, int mask, const wchar_t* label, bool on, COLORREF tint = ACCENT) {
        pair(id, mask, SW, SH, [=](HDC d, int w, int h) { Card(d, w, h, label, on, tint); });
    };
    card(801, 802, L"FORM", true);
    card(803, 804, L"PRN", true);
    card(805, 806, L"BOX", true);
    card(807, 808, L"PRF", true);
    card(809, 810, L"HLD", true);
    card(811, 812, L"SEC", true, RGB(200, 60, 50));
    card(813, 814, L"x2", true);
    card(815, 816, L"BOX", true, RGB(200, 60, 50));
    card(817, 818, L"SFT", false);
    card(819, 820, L"SFT", true);
    card(821, 822, L"CHP", false);
    card(823, 824, L"CHP", true);
    card(825, 826, L"DIV", false);
    card(827, 828, L"DIV", true);
    static const struct { int id; const wchar_t* s; } kFold[] = {
        {829, L"F9"}, {831, L"F10"}, {841, L"F11"}, {843, L"F12"}, {845, L"FLD"}, {847, L"F4"}, {849, L"F5"},
        {851, L"F6"}, {853, L"F15"}, {855, L"F15T"}, {857, L"F13"}, {859, L"F14"}, {861, L"F1"}, {863, L"F7"}, {865, L"F8"},
    };
    for (const auto& f : kFold) card(f.id, f.id + 1, f.s, true);
    card(833, 834, L"FIN", false);
    card(837, 838, L"SDL", true);
    card(839, 840, L"SDLT", true);
    // Covers: back sheet, the pages, front sheet, drawn over one another.
    auto coverSheet = [](int dx, int dy, COLORREF c) {
        return [=](HDC d, int, int) { Fill(d, 10 + dx, 4 + dy, 26 + dx, 18 + dy, c); Frame(d, 10 + dx, 4 + dy, 26 + dx, 18 + dy, EDGE); };
    };
    pair(867, 868, SW, SH, coverSheet(3, 2, ACCENT_LIGHT));
    pair(869, 870, SW, SH, coverSheet(3, 2, RGB(230, 200, 120)));
    pair(871, 872, SW, SH, [](HDC d, int, int) {
        Fill(d, 10, 4, 26, 18, PAPER); Frame(d, 10, 4, 26, 18, EDGE);
        Fill(d, 12, 8, 24, 9, TEXTLINE); Fill(d, 12, 11, 24, 12, TEXTLINE);
    });
    pair(873, 874, SW, SH, [](HDC d, int, int) {
        Fill(d, 10, 4, 26, 18, PAPER); Frame(d, 10, 4, 26, 18, EDGE); Fill(d, 12, 8, 24, 9, TEXTLINE);
    });
    pair(877, 878, SW, SH, coverSheet(-4, -2, ACCENT_LIGHT));
    pair(879, 880, SW, SH, coverSheet(-4, -2, RGB(230, 200, 120)));
    card(885, 886, L"SEP", false);
    card(887, 888, L"SEP", true);
    card(889, 890, L"SEP3", true);
    card(891, 892, L"SEP1", true);
    card(893, 894, L"SEP2", true);
    // Three transparency pictures share the mask 898, three watermark pictures 906.
    pair(899, 898, SW, SH, [](HDC d, int w, int h) { Card(d, w, h, L"OHP", false, ACCENT); });
    pair(897, 898, SW, SH, [](HDC d, int w, int h) { Card(d, w, h, L"OHP", true, ACCENT); });
    pair(900, 898, SW, SH, [](HDC d, int w, int h) { Card(d, w, h, L"OHP2", true, ACCENT); });
    pair(907, 906, SW, SH, [](HDC d, int w, int h) { Card(d, w, h, L"WMK", false, ACCENT); });
    pair(908, 906, SW, SH, [](HDC d, int w, int h) { Card(d, w, h, L"WMK", true, ACCENT); });
    pair(909, 906, SW, SH, [](HDC d, int w, int h) { Card(d, w, h, L"WMK", true, RGB(160, 160, 200)); });
    static const struct { int id; const wchar_t* s; } kColour[] = {
        {910, L"AUTO"}, {912, L"PHO"}, {914, L"GRA"}, {916, L"CAD"}, {918, L"VIV"}, {920, L"TXT"},
        {922, L"NAT"}, {924, L"PRE"}, {928, L"MON"},
    };
    for (const auto& c : kColour) card(c.id, c.id + 1, c.s, true, RGB(220, 60, 50));
    static const struct { int id; const wchar_t* s; } kMono[] = {
        {930, L"AUTO"}, {932, L"PHO"}, {934, L"GRA"}, {936, L"CAD"}, {938, L"VIV"}, {940, L"NAT"},
        {942, L"PRE"}, {946, L"MON"},
    };
    for (const auto& c : kMono) card(c.id, c.id + 1, c.s, true, RGB(90, 90, 90));
    card(948, 949, L"AUTH", false);
    card(950, 951, L"AUTH", true);
    card(952, 953, L"ACC", false);
    card(954, 955, L"ACC", true);
    card(11112, 11113, L"---", false);
    card(11114, 11115, L"OVL", true);
    card(11116, 11117, L"FORM", true);
    card(11118, 11119, L"WMK", true);
    card(11120, 11121, L"W+O", true);
    card(11122, 11123, L"W+F", true);

    // Hint, stop and information icons.
    pair(410, 411, 24, 24, [](HDC d, int w, int h) { Info(d, w, h); });
    pair(198, 199, 16, 16, [](HDC d, int w, int h) { Stop(d, w, h); });
    pair(202, 203, 16, 16, [](HDC d, int w, int h) { Info(d, w, h); });
    pair(405, 406, 16, 16, [](HDC d, int w, int h) { Warn(d, 0, 0, w, h); });
    pair(403, 404, 16, 16, [](HDC d, int w, int h) { Info(d, w, h); });
    // The preset list's three small icons, stacked: driver preset, user preset, new.
    pair(10034, 10035, 15, 45, [](HDC d, int, int) {
        Sheet(d, 2, 1, 10, 13, 0); Fill(d, 4, 4, 10, 5, ACCENT); Fill(d, 4, 7, 10, 8, TEXTLINE);
        Sheet(d, 2, 16, 10, 13, 0); Disc(d, 6, 19, 11, 24, ACCENT); Fill(d, 5, 24, 12, 27, ACCENT);
        Sheet(d, 2, 31, 10, 13, 0); Fill(d, 6, 34, 8, 42, RGB(40, 160, 70)); Fill(d, 3, 37, 11, 39, RGB(40, 160, 70));
    });

    // 32 x 32 list strips of the pages.
    auto strip = [&](int id, int mask, int cells, std::function<void(HDC, int, int)> cell) {
        // Cells are stacked downwards. The cell function has the same type as a picture function,
        // but here its two numbers are the top row of the cell and its index, not a width and a
        // height.
        pair(id, mask, 32, 32 * cells, [=](HDC d, int, int) { for (int i = 0; i < cells; i++) cell(d, 32 * i, i); });
    };
    // N-up: per code a portrait and a landscape cell, then posters.
    strip(6050, 6051, 28, [](HDC d, int y, int i) {
        int l, t, r, b;
        bool land = i % 2 == 1;
        MiniSheet(d, 0, y, land, &l, &t, &r, &b);
        // Cells 0 to 11 take code i / 2, portrait when even and landscape when odd. Cells 12 to 15
        // match neither branch and remain plain sheets.
        if (i < 12) {
            int cols, rows;
            GridOf(i / 2, land, false, &cols, &rows);
            MiniGrid(d, l, t, r, b, cols, rows);
        } else if (i >= 16) {
            // The posters repeat after six cells: 16 and 17 give 2 parts, 18 and 19 give 3, 20 and
            // 21 give 4, and 22 starts again at 2. From cell 22 on the lines are in the accent
            // colour.
            int n = ((i - 16) % 6) / 2 + 2;
            for (int k = 1; k < n; k++) {
                DashedLine(d, l + (r - l) * k / n, t, l + (r - l) * k / n, b - 1, i >= 22 ? ACCENT : EDGE, 2, 1);
                DashedLine(d, l, t + (b - t) * k / n, r - 1, t + (b - t) * k / n, i >= 22 ? ACCENT : EDGE, 2, 1);
            }
        }
    });
    // Page order arrows: cells 0 to 3 one arrow (down, right, up, left),
    // then the corner orders on a square and an oblong sheet each: from the
    // upper left across (4, 5), from the upper right across (6, 7), from the
    // upper left down (8, 9), from the upper right down (10, 11).
    strip(5191, 5190, 12, [](HDC d, int y, int i) {
        int l, t, r, b;
        MiniSheet(d, 0, y, i % 2 == 1, &l, &t, &r, &b);
        // Both sides keep the same distance from the outline. As r and b lie just outside the
        // sheet, the far side needs 4 where the near side needs 3.
        int x0 = l + 3, x1 = r - 4, y0 = t + 3, y1 = b - 4;
        POINT path[4];
        int n = 2;
        if (i < 4) {
            int cx = (l + r) / 2, cy = (t + b) / 2;
            // Each row holds start x, start y, end x, end y as signs: negative picks the near
            // side, positive the far side and zero the middle. Row 0 is (0, -1) to (0, 1), an
            // arrow from the top to the bottom.
            static const int kDir[4][4] = {{0, -1, 0, 1}, {-1, 0, 1, 0}, {0, 1, 0, -1}, {1, 0, -1, 0}};
            const int* k = kDir[i];
            path[0] = {k[0] < 0 ? x0 : k[0] > 0 ? x1 : cx, k[1] < 0 ? y0 : k[1] > 0 ? y1 : cy};
            path[1] = {k[2] < 0 ? x0 : k[2] > 0 ? x1 : cx, k[3] < 0 ? y0 : k[3] > 0 ? y1 : cy};
        } else {
            bool right = i == 6 || i == 7 || i == 10 || i == 11, down = i >= 8;
            int xs = right ? x1 : x0, xe = right ? x0 : x1;
            n = 4;
            if (down) {
                // Going down, the path runs along one side, crosses back to the top of the other
                // and runs down again. In the across case the first two points share a row
                // instead. xs is the side to start from and xe the other.
                path[0] = {xs, y0}; path[1] = {xs, y1}; path[2] = {xe, y0}; path[3] = {xe, y1};
            } else {
                path[0] = {xs, y0}; path[1] = {xe, y0}; path[2] = {xs, y1}; path[3] = {xe, y1};
            }
        }
        // The second stretch only leads back to the next row or column, so it is thin and grey,
        // while the real strokes are thick. A simple arrow has two points and thus a single thick
        // stroke.
        for (int k = 1; k < n; k++)
            Line(d, path[k - 1].x, path[k - 1].y, path[k].x, path[k].y, k == 2 ? EDGE : ACCENT, k == 2 ? 1 : 2);
        // The end of the path is marked by a disc of 5 pixels, which gives the direction without
        // an arrow head.
        Disc(d, path[n - 1].x - 2, path[n - 1].y - 2, path[n - 1].x + 3, path[n - 1].y + 3, ACCENT);
    });
    strip(1008, 1007, 4, [](HDC d, int y, int i) {
        int l, t, r, b;
        MiniSheet(d, 0, y, i % 2 == 1, &l, &t, &r, &b);
        // Even cells are portrait and odd ones landscape; the first two have a dark inner frame
        // and the last two a pale one.
        Frame(d, l + 2, t + 2, r - 2, b - 2, i < 2 ? NUMBER : EDGE);
    });
    auto duplex = [](bool land) {
        return [=](HDC d, int y, int i) {
            int l, t, r, b;
            MiniSheet(d, 0, y, land, &l, &t, &r, &b);
            // 0 one-sided, 1 two-sided, 2 booklet, 3 booklet while unavailable.
            if (i == 1) Line(d, l, t, l, b, ACCENT, 2);
            if (i >= 2) Line(d, (l + r) / 2, t, (l + r) / 2, b, i == 2 ? ACCENT : EDGE, 2);
        };
    };
    strip(451, 452, 4, duplex(false));
    strip(449, 450, 4, duplex(true));
    auto edges = [](bool duplexLook) {
        return [=](HDC d, int y, int i) {
            int l, t, r, b;
            bool land = i >= 4;
            MiniSheet(d, 0, y, land, &l, &t, &r, &b);
            // The orders differ so that the long edges come first in both shapes: left and right
            // for the upright cells 0 to 3, top and bottom for the lying cells 4 to 7.
            static const int kSide[8] = {0, 1, 2, 3, 2, 3, 0, 1};   // left, right, top, bottom
            int s = kSide[i];
            COLORREF c = duplexLook ? ACCENT : NUMBER;
            if (s == 0) Line(d, l, t, l, b, c, 2);
            if (s == 1) Line(d, r - 1, t, r - 1, b, c, 2);
            if (s == 2) Line(d, l, t, r, t, c, 2);
            if (s == 3) Line(d, l, b - 1, r, b - 1, c, 2);
        };
    };
    strip(6069, 6070, 8, edges(false));
    strip(6071, 6072, 8, edges(true));
    // Cover, separator and transparency modes.
    auto coverStrip = [](COLORREF c) {
        return [=](HDC d, int y, int i) {
            int l, t, r, b;
            MiniSheet(d, 0, y, false, &l, &t, &r, &b);
            // Cells 1 and 3 have a coloured band at the top, cells 2 and 4 a fully coloured sheet,
            // and cell 0 is plain. Cells 3 and 4 add a dividing line and text lines. A strip of
            // three cells ends before that part.
            if (i == 1 || i == 3) Fill(d, l + 1, t + 1, r - 1, t + 5, c);
            if (i == 2 || i == 4) Fill(d, l + 1, t + 1, r - 1, b - 1, c), Frame(d, l, t, r, b, EDGE);
            if (i >= 3) MiniGrid(d, l, t, r, b, 1, 2);
        };
    };
    strip(178, 180, 5, coverStrip(ACCENT_LIGHT));
    strip(181, 182, 5, coverStrip(RGB(230, 200, 120)));
    strip(185, 186, 5, coverStrip(RGB(200, 220, 160)));
    strip(183, 184, 3, coverStrip(RGB(200, 230, 240)));
    // The sign takes only the lower right 14 x 14 pixels; the rest of the picture is not painted.
    pair(779, 780, 32, 32, [](HDC d, int, int) { Warn(d, 18, 18, 14, 14); });
    // Combination modes.
    static const struct { int id, mask; bool land; int blank; } kComb[] = {
        {965, 966, false, 0}, {963, 964, true, 0}, {973, 974, false, 3}, {967, 968, true, 3},
        {969, 970, true, 1}, {971, 972, true, 2}, {978, 977, false, 1}, {975, 976, false, 2},
    };
    for (const auto& c : kComb) {
        bool land = c.land;
        int blank = c.blank;
        pair(c.id, c.mask, 32, 32, [=](HDC d, int, int) {
            int l, t, r, b;
            MiniSheet(d, 0, 0, land, &l, &t, &r, &b);
            if (land) {
                Line(d, (l + r) / 2, t, (l + r) / 2, b, EDGE);
                if (blank != 1) MiniGrid(d, l, t, (l + r) / 2, b, 1, 1);
                if (blank != 2) MiniGrid(d, (l + r) / 2, t, r, b, 1, 1);
            } else {
                Line(d, l, (t + b) / 2, r, (t + b) / 2, EDGE);
                if (blank != 1) MiniGrid(d, l, t, r, (t + b) / 2, 1, 1);
                if (blank != 2) MiniGrid(d, l, (t + b) / 2, r, b, 1, 1);
            }
            if (blank == 3) Fill(d, r - 6, t + 2, r - 2, t + 6, ACCENT);
        });
    }
    // Folding modes.
    static const int kFoldItems[][2] = {{1002, 1003}, {988, 979}, {990, 991}, {992, 993}, {994, 995}, {1004, 1005},
                                        {1006, 999}, {980, 981}, {982, 983}, {984, 985}, {986, 987}, {998, 989},
                                        {1000, 1001}, {996, 997}};
    for (int i = 0; i < (int)(sizeof(kFoldItems) / sizeof(kFoldItems[0])); i++) {
        // The number of folds goes 1, 2, 3 and starts again along the table, so the order of the
        // rows decides what is drawn.
        int folds = i % 3 + 1;
        pair(kFoldItems[i][0], kFoldItems[i][1], 32, 32, [=](HDC d, int, int) {
            POINT z[5];
            int n = folds + 2;
            // The zigzag has two points more than folds minus nothing else: two folds give four
            // points at x = 4, 12, 20 and 28, with y changing between 24 and 10. Three folds give
            // five points, which just fills the array.
            for (int k = 0; k < n && k < 5; k++) z[k] = {LONG(4 + 24 * k / (n - 1)), LONG(k % 2 ? 10 : 24)};
            LOGBRUSH lb = {BS_SOLID, NUMBER, 0};
            HPEN hp = ExtCreatePen(PS_GEOMETRIC | PS_SOLID, 2, &lb, 0, NULL);
            HGDIOBJ old = SelectObject(d, hp);
            Polyline(d, z, n < 5 ? n : 5);
            SelectObject(d, old);
            DeleteObject(hp);
            Fill(d, 4, 26, 28, 28, ACCENT);
        });
    }
    // Print position, binding shift, paper page pictures.
    static const int kPos[][2] = {{469, 470}, {1020, 1021}, {1022, 1023}};
    for (int i = 0; i < 3; i++)
        pair(kPos[i][0], kPos[i][1], 48, 48, [=](HDC d, int, int) {
            Sheet(d, 10, 4, 28, 38, 2);
            // The band is 9 pixels high and moves down by 11 per step, from 7 to 18 to 29, so it
            // stays on the sheet, which ends at row 42.
            int y = i == 0 ? 7 : i == 1 ? 18 : 29;
            Fill(d, 13, y, 35, y + 9, ACCENT_LIGHT);
            Frame(d, 13, y, 35, y + 9, ACCENT);
        });
    pair(471, 472, 48, 48, [](HDC d, int, int) {
        Line(d, 24, 44, 24, 8, NUMBER, 2);
        POINT head[] = {{24, 3}, {30, 12}, {18, 12}};
        Poly(d, head, 3, NUMBER);
    });
    static const int kShift[4][4][2] = {
        {{1024, 1036}, {1025, 1037}, {1026, 1038}, {1074, 1075}}, {{1027, 1039}, {1028, 1040}, {1029, 1041}, {1076, 1077}},
        {{1030, 1042}, {1031, 1043}, {1032, 1044}, {1078, 1079}}, {{1033, 1045}, {1034, 1046}, {1035, 1047}, {1080, 1081}},
    };
    for (int m = 0; m < 4; m++)
        for (int e = 0; e < 4; e++) {
            // The first index packs two choices: odd rows are landscape, and rows 2 and 3 carry
            // the letter A. The second index is the edge, in the order left, right, top, bottom.
            bool land = m % 2 == 1, automatic = m >= 2;
            pair(kShift[m][e][0], kShift[m][e][1], 64, 64, [=](HDC d, int, int) {
                int pw = land ? 52 : 38, ph = land ? 38 : 52;
                // Centring in 62 instead of 64 leaves 2 pixels for the shadow. The landscape sheet
                // starts at column 5 and ends with its shadow at 59, which gives 5 pixels on
                // either side.
                int l = (62 - pw) / 2, t = (62 - ph) / 2;
                Sheet(d, l, t, pw, ph, 2);
                int r = l + pw, b = t + ph;
                RECT band = e == 0 ? RECT{l, t, l + 8, b} : e == 1 ? RECT{r - 8, t, r, b} : e == 2 ? RECT{l, t, r, t + 8} : RECT{l, b - 8, r, b};
                Fill(d, band.left, band.top, band.right, band.bottom, ACCENT_LIGHT);
                // The content area gives up 8 pixels on the side of the band, so the text line
                // moves away from the bound edge. With a left band in landscape it starts at
                // column 15 instead of 7.
                MiniGrid(d, l + (e == 0 ? 8 : 0), t + (e == 2 ? 8 : 0), r - (e == 1 ? 8 : 0), b - (e == 3 ? 8 : 0), 1, 1);
                if (automatic) Text(d, l, t, r, b, L"A", 14, true, ACCENT);
            });
        }
    pair(192, 193, 32, 32, [](HDC d, int, int) {
        int l, t, r, b;
        MiniSheet(d, 0, 0, false, &l, &t, &r, &b);
        Text(d, l, t, r, b, L"A", 14, true, NUMBER);
    });
    pair(408, 409, 32, 32, [](HDC d, int, int) {
        int l, t, r, b;
        MiniSheet(d, 0, 0, true, &l, &t, &r, &b);
        Text(d, l, t, r, b, L"A", 14, true, NUMBER);
    });
    auto collate = [](bool on) {
        return [=](HDC d, int, int) {
            for (int s = 0; s < 2; s++)
                for (int k = 2; k >= 0; k--) {
                    // The loop goes from the rear sheet, k = 2, to the front one, so each sheet
                    // covers part of the one before. The second set starts 23 pixels further
                    // right, just clear of the first, which ends at 22.
                    int l = 2 + s * 23 + k * 3, t = 2 + k * 3;
                    Sheet(d, l, t, 14, 18, 0);
                    wchar_t txt[2] = {wchar_t(L'1' + (on ? 2 - k : s)), 0};
                    // From rear to front the collated sets read 1, 2, 3 and 1, 2, 3. Without
                    // collation this line replaces the digit, and the halved running count gives
                    // 1, 1, 2 and 2, 3, 3.
                    if (!on) txt[0] = wchar_t(L'1' + (s * 3 + 2 - k) / 2);
                    Text(d, l, t, l + 14, t + 18, txt, 10, true, NUMBER);
                }
        };
    };
    pair(194, 195, 48, 32, collate(true));
    pair(196, 197, 48, 32, collate(false));
    pair(431, 432, 48, 32, [](HDC d, int, int) {
        Sheet(d, 2, 4, 18, 24, 0); Sheet(d, 26, 2, 20, 28, 0);
        Line(d, 18, 16, 27, 16, ACCENT, 2);
        POINT head[] = {{30, 16}, {25, 12}, {25, 20}};
        Poly(d, head, 3, ACCENT);
    });
    auto offset = [](bool on) {
        return [=](HDC d, int, int) {
            for (int k = 0; k < 3; k++) {
                int dx = on && k == 1 ? 6 : 0;
                // Sheets are stacked upwards, each 6 rows above the last and 10 high, so it covers
                // 4 rows of the one below. With the offset on, only the middle sheet moves right
                // by 6.
                Sheet(d, 8 + dx, 18 - k * 6, 26, 10, 0);
            }
        };
    };
    // Preset icons, a strip of 16 x 16: a sheet, stapled, two-up, booklet,
    // transparency, envelope, heavy paper, a star.
    pair(480, 481, 16, 16 * 8, [](HDC d, int, int) {
        // The rows in this picture count from the top of the strip, so cell n begins at 16 * n:
        // the booklet starts from 48, the envelope from 80 and the star from 112. Moving an icon
        // means changing every row number in it.
        auto sheet = [&](int y) { Fill(d, 3, y + 1, 13, y + 15, PAPER); Frame(d, 3, y + 1, 13, y + 15, EDGE); };
        sheet(0);
        for (int k = 0; k < 3; k++) Line(d, 5, 4 + k * 3, 11, 4 + k * 3, TEXTLINE);
        sheet(16);
        Line(d, 4, 19, 8, 19, METAL, 2);
        sheet(32);
        Frame(d, 5, 35, 11, 39, ACCENT);
        Frame(d, 5, 41, 11, 45, ACCENT);
        Fill(d, 1, 50, 8, 62, PAPER); Frame(d, 1, 50, 8, 62, EDGE);
        Fill(d, 8, 50, 15, 62, PAPER); Frame(d, 8, 50, 15, 62, EDGE);
        Line(d, 8, 50, 8, 62, ACCENT, 2);
        Fill(d, 3, 65, 13, 79, ACCENT_LIGHT); Frame(d, 3, 65, 13, 79, ACCENT);
        Fill(d, 1, 84, 15, 94, PAPER); Frame(d, 1, 84, 15, 94, EDGE);
        Line(d, 1, 84, 8, 90, EDGE); Line(d, 8, 90, 15, 84, EDGE);
        // Three sheets, each one pixel further right and lower than the last, with the darker
        // outline, give the impression of thickness.
        for (int k = 0; k < 3; k++) { Fill(d, 3 + k, 98 + k * 2, 13 + k, 110 + k, PAPER); Frame(d, 3 + k, 98 + k * 2, 13 + k, 110 + k, SHADOW); }
        POINT star[] = {{8, 113}, {10, 118}, {15, 118}, {11, 121}, {13, 126}, {8, 123}, {3, 126}, {5, 121}, {1, 118}, {6, 118}};
        Poly(d, star, 10, ACCENT);
    });
    // Scope icons: row 0 a shared preset (two people), row 1 a private one.
    pair(482, 483, 16, 32, [](HDC d, int, int) {
        Disc(d, 2, 2, 7, 7, ACCENT); Fill(d, 1, 8, 8, 14, ACCENT);
        Disc(d, 9, 3, 14, 8, SHADOW); Fill(d, 8, 9, 15, 15, SHADOW);
        Disc(d, 5, 18, 11, 24, NUMBER); Fill(d, 4, 25, 12, 31, NUMBER);
    });
    pair(6073, 6074, 48, 32, offset(true));
    pair(6075, 6076, 48, 32, offset(false));
    // Colour-adjustment samples (brightness 485, saturation 487, contrast
    // 489, each with its mask): a small landscape in a rounded frame, in a
    // few flat colours so each stays an 8-bit picture.
    auto landscape = [](int variant) {
        return [=](HDC d, int w, int h) {
            RoundBox(d, 0, 0, w, h, RGB(120, 170, 225), RGB(120, 170, 225), 8);
            // The sky is built from four bands that grow paler downwards. At a height of 48 each
            // is 4 rows high, from row 3 to 19, and the last has RGB(180, 215, 243).
            for (int k = 0; k < 4; k++)
                Fill(d, 3, 3 + k * (h / 10), w - 3, 3 + (k + 1) * (h / 10), RGB(120 + k * 20, 170 + k * 15, 225 + k * 6));
            Disc(d, w - 24, 6, w - 10, 20, RGB(250, 205, 60));
            // The hills are painted before the meadow, the house and the tree, which cover their
            // lower part.
            POINT hills[] = {{0, h - 16}, {w / 4, h / 2 - 2}, {w / 2, h - 18}, {w * 3 / 4, h / 2 + 4}, {w, h - 20}, {w, h}, {0, h}};
            Poly(d, hills, 7, variant == 1 ? RGB(60, 130, 70) : RGB(80, 150, 90));
            Fill(d, 0, h - 12, w, h, RGB(150, 190, 80));
            Fill(d, 14, h - 24, 30, h - 12, RGB(235, 225, 205));
            POINT roof[] = {{12, h - 24}, {22, h - 32}, {32, h - 24}};
            Poly(d, roof, 3, RGB(200, 60, 50));
            Fill(d, 20, h - 19, 24, h - 12, RGB(110, 70, 40));
            Disc(d, w / 2 + 6, h - 26, w / 2 + 16, h - 14, RGB(30, 110, 50));
            Fill(d, w / 2 + 10, h - 15, w / 2 + 12, h - 10, RGB(110, 70, 40));
        };
    };
    pair(485, 486, 80, 48, landscape(0));
    pair(487, 488, 80, 48, landscape(1));
    pair(489, 490, 80, 48, landscape(2));
    // Toner swatches of the colour-balance rows: black 455, cyan 457,
    // magenta 459, yellow 461.
    static const struct { int id; COLORREF c; } kSwatch[] = {
        {455, RGB(30, 30, 30)}, {457, RGB(0, 160, 225)}, {459, RGB(225, 0, 125)}, {461, RGB(250, 225, 0)},
    };
    for (const auto& sw : kSwatch)
        copypic(sw.id, 16, 16, [=](HDC d, int w, int h) {
            // The whole tile is painted, white rim included, so no pixel keeps the starting
            // colour. The frame lies on the outer row of the 12 x 12 swatch and leaves 10 x 10
            // pixels of plain toner colour.
            Fill(d, 0, 0, w, h, RGB(255, 255, 255));
            Fill(d, 2, 2, w - 2, h - 2, sw.c);
            Frame(d, 2, 2, w - 2, h - 2, EDGE);
        });
    // The mark of a profile that is on the printer: a small printer.
    pair(188, 189, 16, 16, [](HDC d, int, int) {
        Fill(d, 4, 1, 12, 6, PAPER);
        Frame(d, 4, 1, 12, 6, EDGE);
        Fill(d, 1, 6, 15, 12, NUMBER);
        // The lower sheet is drawn after the body and overlaps its last row, so the paper seems to
        // come out of the printer.
        Fill(d, 4, 11, 12, 15, PAPER);
        Frame(d, 4, 11, 12, 15, EDGE);
        Fill(d, 12, 8, 14, 9, RGB(90, 200, 90));
    });
    return v;
}

}  // namespace img
