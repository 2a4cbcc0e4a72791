// The next modal dialog a button opens: a test's actions run inside it once
// it has initialised, and it is cancelled afterwards if they left it open.
#pragma once
#include <windows.h>
#include <functional>

namespace rig {

struct NextDialog {
    explicit NextDialog(std::function<void(HWND)> fn);
    ~NextDialog();
    NextDialog(const NextDialog&) = delete;
    NextDialog& operator=(const NextDialog&) = delete;
    bool ran = false;
};

}  // namespace rig
