// The devmodes whose previews the tests and the demo's pictures show.
#pragma once
#include "sim/host/previewcases.h"

namespace preview_test {

using PreviewCase = PREVIEWCASE;
inline constexpr const PREVIEWCASE (&kPictureCases)[ARRAYSIZE(g_PreviewCases)] = g_PreviewCases;

}  // namespace preview_test
