// The devmodes whose preview boxes the demo's pictures and the preview
// tests show: changes to a printer's default private devmode.
#pragma once
#include "core/core.h"

struct PREVIEWCASE {
    const char* name;
    void (*setup)(OEMDEV& d);
};

inline void OneUpPortrait(OEMDEV& d) { d.nOrientation = 1; }
inline void FourUpLandscape(OEMDEV& d) {
    d.nOrientation = 2; d.bNup = 1; d.nNup = 2; d.nPageLayout = 4; d.bNupBorder_ui = 1; d.bPageBorder = 1;
}
inline void TwoUpPortrait(OEMDEV& d) { d.nOrientation = 1; d.bNup = 1; d.nNup = 1; d.nPageLayout = 0; }
inline void Poster2x2(OEMDEV& d) { d.nOrientation = 1; d.bNup = 1; d.nNup = 7; d.byPosterPages = 2; d.nPosterMarginLine = 1; }
inline void DuplexLongEdge(OEMDEV& d) { d.nOrientation = 1; d.nDuplex = 2; d.nBinding = 15; }
inline void Booklet(OEMDEV& d) { d.nOrientation = 1; d.nDuplex = 3; d.bBookletBorder = 1; d.nBinding = 14; }
inline void DuplexStaplePunch(OEMDEV& d) {
    d.nOrientation = 1; d.nDuplex = 2; d.nBinding = 15; d.bStaple = 1; d.nStapleMode = 2; d.bPunch = 1; d.nPunchNum = 1;
}
// Staples and holes as the Finishing page sets them, by the model's values:
// one staple at the top left with two holes on the left edge, the same on
// the right edge, and one staple with three holes along the top.
inline void StaplePunchLeft(OEMDEV& d) {
    d.nOrientation = 1; d.nBinding = 15; d.bStaple = 1; d.nStapleMode = 3; d.bPunch = 1; d.nPunchNum = 4;
}
inline void StaplePunchRight(OEMDEV& d) {
    d.nOrientation = 1; d.nBinding = 16; d.bStaple = 1; d.nStapleMode = 4; d.bPunch = 1; d.nPunchNum = 5;
}
inline void StaplePunchTopLandscape(OEMDEV& d) {
    d.nOrientation = 2; d.nBinding = 17; d.bStaple = 1; d.nStapleMode = 3; d.bPunch = 1; d.nPunchNum = 9;
}
inline void Watermark(OEMDEV& d) {
    d.nOrientation = 1; d.bWmk = 1; d.WmkInfo.nAngle = 45; d.WmkInfo.crColor = RGB(200, 40, 40);
}
// Sixteen pages on one portrait sheet, and a booklet of nine-up halves:
// the smallest cells the page numbers get, and numbers beside the fold.
inline void SixteenUpPortrait(OEMDEV& d) {
    d.nOrientation = 1; d.bNup = 1; d.nNup = 5; d.nPageLayout = 4; d.bNupBorder_ui = 1; d.bPageBorder = 1;
}
inline void BookletNineUp(OEMDEV& d) {
    Booklet(d); d.bNup = 1; d.nNup = 4; d.nPageLayout = 4; d.bNupBorder_ui = 1; d.bPageBorder = 1;
}
inline void BookletSixteenUp(OEMDEV& d) {
    Booklet(d); d.bNup = 1; d.nNup = 5; d.nPageLayout = 4; d.bNupBorder_ui = 1; d.bPageBorder = 1;
}
inline void EveryLayer(OEMDEV& d) {
    FourUpLandscape(d);
    d.nDuplex = 2; d.nBinding = 15; d.bStaple = 1; d.nStapleMode = 1; d.bPunch = 1; d.nPunchNum = 2;
    d.bWmk = 1; d.WmkInfo.nAngle = 30; d.bOverlay = 1;
}

constexpr PREVIEWCASE g_PreviewCases[] = {
    {"1up-portrait", OneUpPortrait},
    {"2up-portrait", TwoUpPortrait},
    {"4up-landscape", FourUpLandscape},
    {"poster-2x2", Poster2x2},
    {"booklet", Booklet},
    {"16up-portrait", SixteenUpPortrait},
    {"booklet-9up", BookletNineUp},
    {"booklet-16up", BookletSixteenUp},
    {"duplex-long-edge", DuplexLongEdge},
    {"duplex-staple-punch", DuplexStaplePunch},
    {"staple-punch-left", StaplePunchLeft},
    {"staple-punch-right", StaplePunchRight},
    {"staple-punch-top-landscape", StaplePunchTopLandscape},
    {"watermark", Watermark},
    {"every-layer", EveryLayer},
};
