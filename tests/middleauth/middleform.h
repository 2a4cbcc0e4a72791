// A device login form of several field types, as the device's client library
// hands it over, and the printer's per-user store cleared around each test.
#pragma once
#include <windows.h>
#include <string.h>
#include <memory>

#include "device/middlestore.h"

namespace msform {

inline void Put(char* dst, size_t cb, const char* s) {
    memset(dst, 0, cb);
    strncpy(dst, s, cb - 1);
}
#define MSPUT(f, s) ::msform::Put((f), sizeof(f), (s))

inline MSFIELDDEF& Def(MIDDLESERVERSETTING& s, int i, BYTE type, const char* key, const char* label, BYTE state) {
    MSFIELDDEF& d = s.Defs[i];
    d.nFieldType = type;
    MSPUT(d.szKey, key);
    MSPUT(d.szLabel, label);
    d.nInputState = state;
    d.nVisibility = 1;
    return d;
}

// User name (required text), PIN (password number), a yes/no, a date of
// every part, a fixed text, a choice list, a type 8, a hidden text.
inline std::unique_ptr<MIDDLESERVERSETTING> Form() {
    std::unique_ptr<MIDDLESERVERSETTING> s(new MIDDLESERVERSETTING());
    memset(s.get(), 0, sizeof(*s));
    MSPUT(s->szName, "Front desk login");
    MSPUT(s->szClosing, "fields-end");
    MSFIELDDEF& user = Def(*s, 0, 1, "user", "User name", 3);
    MSPUT(user.szDescription, "The name of the account");
    MSPUT(user.szText8, "t8");
    user.byFirst = 7;
    user.Text.nInputKind = 1;
    user.Text.nCharClass = 3;
    user.Text.nMinLen = 2;
    user.Text.nMaxLen = 16;
    MSFIELDDEF& pin = Def(*s, 1, 2, "pin", "PIN", 1);
    pin.Number.lDefault = -42;
    pin.Number.nInputKind = 2;
    pin.Number.byCarried = 9;
    pin.Number.lMin = -100;
    pin.Number.lMax = 9999;
    MSFIELDDEF& color = Def(*s, 2, 3, "color", "Colour", 1);
    color.YesNo.nDefault = 5;
    MSPUT(color.YesNo.szFirst, "Allowed");
    MSPUT(color.YesNo.szSecond, "Refused");
    MSFIELDDEF& when = Def(*s, 3, 4, "when", "Print after", 1);
    when.Date.nYear = 2026;
    const char* parts[6] = {"12", "29", "08", "30", "9", "20"};
    for (int k = 0; k < 6; k++) MSPUT(when.Date.szParts[k], parts[k]);
    when.Date.nSubType = 0;
    when.Date.nKeepStored = 1;
    MSFIELDDEF& note = Def(*s, 4, 5, "note", "Ask the desk for a code", 1);
    MSPUT(note.Fixed.szText, "code-note");
    MSFIELDDEF& dept = Def(*s, 5, 6, "dept", "Department", 1);
    MSPUT(dept.List.szDefault, "B");
    dept.List.byCarried = 3;
    dept.List.nCount = 3;
    const char* vals[3] = {"A", "B", "C"};
    const char* texts[3] = {"Accounts", "Building \xc3\xa9t\xc3\xa9", "Customer care"};
    for (int i = 0; i < 3; i++) {
        MSPUT(dept.List.Items[i].szValue, vals[i]);
        MSPUT(dept.List.Items[i].szText, texts[i]);
    }
    MSFIELDDEF& eight = Def(*s, 6, 8, "eight", "Type eight", 1);
    MSPUT(eight.szDescription, "common fields only");
    MSFIELDDEF& hid = Def(*s, 7, 9, "hidden", "Hidden", 2);
    MSPUT(hid.Text9.szDefault, "secret-default");
    MSPUT(hid.Text9.szText32, "thirty-two");
    MSPUT(hid.Text9.szText16, "sixteen");
    hid.Text9.nCharClass = 2;
    hid.Text9.nMaxLen = 20;
    s->wCount = 8;
    return s;
}

}  // namespace msform
