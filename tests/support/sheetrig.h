// The page-test rig: a modeless property sheet of the host stand-in around
// a chosen devmode, its pages and controls, user actions through the
// controls' own messages, message boxes answered by a hook, Apply, OK and
// Cancel, and the devmode read back. Nothing modal waits for a person.
#pragma once
#include <windows.h>
#include <prsht.h>
#include <string>
#include <vector>

#include "core/records/devmoderecs.h"
#include "tests/support/testprinter.h"

namespace rig {

enum SheetLayout { kFullUI = 0, kDocPlugin = 1, kPrnPlugin = 2 };

// The host stand-in the printer's spooler folder holds, as the spooler
// loads it; its switches change every sheet it makes afterwards.
struct HostModule {
    HMODULE h = NULL;
    explicit HostModule(const TestPrinter& printer);
    ~HostModule();
    HostModule(const HostModule&) = delete;
    HostModule& operator=(const HostModule&) = delete;
    template <typename F> F Get(const char* name) const { return (F)(void*)GetProcAddress(h, name); }
    void SetLayout(int layout) const;
    // Adds a page of the template library with a test procedure to every
    // sheet; NULL removes all test pages.
    void AddTestPage(WORD templateId, DLGPROC proc) const;
    // Sheets hold only the test pages, none of the library's own.
    void TestPagesOnly(bool only) const;
    // Sheets of a user who may not change the settings.
    void NoPermission(bool none) const;
};

// The whole devmode this driver writes.
struct WholeDevmode {
    DEVMODEW dm;
    OEMDEV oem;
};

struct Sheet {
    const HostModule& host;
    void* hostSheet = NULL;
    HWND hwnd = NULL;
    std::vector<WORD> templates;     // template id of each page, in page order
    bool closed = false;
    Sheet(const HostModule& host, const TestPrinter& printer, int layout, const DEVMODEW* pIn = NULL,
          bool printerSheet = false);
    ~Sheet();
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;
    // The page made from a template (shown first, so it exists), or NULL.
    HWND Page(WORD templateId);
    HWND Control(WORD templateId, int id);
    // A user's choice of a combo item, a click on a button.
    void ChooseCombo(WORD templateId, int id, int index);
    void Click(WORD templateId, int id);
    bool Apply();                    // PSN_APPLY on every page, the sheet stays
    bool Ok();                       // TRUE when the sheet closed
    void Cancel();
    // The devmode the pages edited, with its public fields published.
    WholeDevmode Devmode() const;
    DWORD UpdateCalls(DWORD* pCallbacks = NULL) const;
};

// Answers every message box of this thread with a button while it lives,
// recording their texts.
// Given several buttons, the boxes are answered with them in turn, the
// last one for every box after it.
struct MessageBoxAnswer {
    explicit MessageBoxAnswer(int button);
    explicit MessageBoxAnswer(std::vector<int> buttons);
    ~MessageBoxAnswer();
    std::vector<std::wstring> texts;
};

// Runs the thread's messages until none is left.
void Pump();

}  // namespace rig
