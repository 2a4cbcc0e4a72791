// Reading and writing a bound field by the item's type code.
#include <gtest/gtest.h>

#include "core/core.h"

namespace {

TEST(FieldValue, TypeCodesGiveWidthAndSign) {
    UIITEM* saved = g_UIItemTable;
    // The second, zeroed item has an empty keyword and ends the table.
    UIITEM items[2] = {};
    lstrcpyW(items[0].szFeature, L"Probe");
    g_UIItemTable = items;
    struct Case { DWORD type; DWORD write; DWORD read; BYTE touched; } cases[] = {
        {1, 0x11223344, 0x11223344, 4}, {8, 0xFFFFFFFF, 0xFFFFFFFF, 4},
        {4, 0x1FF, 0xFF, 1}, {9, 0xFE, (DWORD)-2, 1},
        {5, 0xFFFE, (DWORD)-2, 2}, {6, 0xFFFE, 0xFFFE, 2},
        {10, 7, 0xAAAAAAAA, 0}, {11, 7, 0, 0}, {0, 7, 0, 0},
    };
    // The 0xAA filler shows how many bytes a write touched. Type 4 cuts 0x1FF to the single byte
    // 0xFF, type 9 reads 0xFE back with its sign as -2, and type 10 writes nothing but reads the
    // four filler bytes.
    for (const Case& c : cases) {
        items[0].dwFieldType = c.type;
        BYTE buf[8];
        memset(buf, 0xAA, sizeof(buf));
        SetItemValue(0, buf, c.write);
        EXPECT_EQ(GetItemValue(buf, 0), c.read) << "type " << c.type;
        for (int i = c.touched; i < 8; i++) EXPECT_EQ(buf[i], 0xAA) << "type " << c.type << " byte " << i;
    }
    items[0].dwFieldType = 1;
    SetItemValue(0, NULL, 5);
    EXPECT_EQ(GetItemValue(NULL, 0), 0u) << "an unbound field reads 0";
    BYTE buf[4] = {1, 2, 3, 4};
    SetItemValue(5, buf, 0);
    EXPECT_EQ(buf[0], 1) << "an index past the end item writes nothing";
    EXPECT_EQ(GetItemValue(buf, -1), 0u);
    // The table is a process global and the items live on this stack, so the pointer must go back.
    g_UIItemTable = saved;
}

}  // namespace
