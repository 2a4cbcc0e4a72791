// Option tables in the order the model loader fills them, then the tables of
// the remaining features of the feature map. Rows carry the keyword and the
// value stored in the private devmode; texts come from the description file.
#include "core/model/modeldesc.h"
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"

// Rows are found by keyword and stepped over by row size, and the row with an empty keyword ends
// the walk, so a new row goes before it. The tables are not const because the loaders write texts
// into them and may reorder them in place. The leading 144 has to agree with the row size given to
// a loader, or the walk would land in the middle of a row.
OPTTBLREC g_OptJobRetention[] = {
    {{144, "NoStore", 0, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "StoreJob", 1, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "PrintHold", 2, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "SecuredJob", 3, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "ProofPrint", 4, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144}},
};

// If a table like this goes through LoadOptTableText2, the file's order replaces the one here: a
// section listing Server03 and then Server01 leaves those two rows and an end row, with values 3
// and 1. A server therefore has to be found by value or keyword, not by index. The 145-byte row
// has one byte behind its text, which the text loaders leave alone.
OPTROW145 g_OptServerSetting[] = {
    {{145, "Server01", 1, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{145, "Server02", 2, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{145, "Server03", 3, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{145, "Server04", 4, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{145, "Server05", 5, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{145, "Server06", 6, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{145, "Server07", 7, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{145, "Server08", 8, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{145, "Server09", 9, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{145, "Server10", 10, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{145}},
};

// The value is a code and not a number of pages: 4up is stored as 2 and 16up as 5. Code 6 has no
// row, and 2x2 goes on at 7. The rows from 2up to 16up carry a number in the word behind the text,
// while 2x2, 3x3 and 4x4 hold 0 there.
OPTROW146 g_OptNup_op[] = {
    {{146, "2up", 1, 0, OPTROW_ICON_WARNING, 0}, {}, {64866}},
    {{146, "4up", 2, 0, OPTROW_ICON_WARNING, 0}, {}, {64867}},
    {{146, "6up", 3, 0, OPTROW_ICON_WARNING, 0}, {}, {64868}},
    {{146, "9up", 4, 0, OPTROW_ICON_WARNING, 0}, {}, {64869}},
    {{146, "16up", 5, 0, OPTROW_ICON_WARNING, 0}, {}, {64870}},
    {{146, "2x2", 7, 0, OPTROW_ICON_WARNING, 0}, {}, {0}},
    {{146, "3x3", 8, 0, OPTROW_ICON_WARNING, 0}, {}, {0}},
    {{146, "4x4", 9, 0, OPTROW_ICON_WARNING, 0}, {}, {0}},
    {{146}},
};

// Has the same rows as g_OptNup_op but storage of its own, so texts loaded into one, or rows
// dropped from it, leave the other as it was. A layout added to one list has to be added to the
// other if both are to offer it.
OPTROW146 g_OptNup_op2[] = {
    {{146, "2up", 1, 0, OPTROW_ICON_WARNING, 0}, {}, {64866}},
    {{146, "4up", 2, 0, OPTROW_ICON_WARNING, 0}, {}, {64867}},
    {{146, "6up", 3, 0, OPTROW_ICON_WARNING, 0}, {}, {64868}},
    {{146, "9up", 4, 0, OPTROW_ICON_WARNING, 0}, {}, {64869}},
    {{146, "16up", 5, 0, OPTROW_ICON_WARNING, 0}, {}, {64870}},
    {{146, "2x2", 7, 0, OPTROW_ICON_WARNING, 0}, {}, {0}},
    {{146, "3x3", 8, 0, OPTROW_ICON_WARNING, 0}, {}, {0}},
    {{146, "4x4", 9, 0, OPTROW_ICON_WARNING, 0}, {}, {0}},
    {{146}},
};

// Starts at 4up, so index 0 means value 2 here and value 1 in g_OptNup_op. A stored value of 1 has
// no row in this list.
OPTROW146 g_OptNup_op3[] = {
    {{146, "4up", 2, 0, OPTROW_ICON_WARNING, 0}, {}, {64867}},
    {{146, "6up", 3, 0, OPTROW_ICON_WARNING, 0}, {}, {64868}},
    {{146, "9up", 4, 0, OPTROW_ICON_WARNING, 0}, {}, {64869}},
    {{146, "16up", 5, 0, OPTROW_ICON_WARNING, 0}, {}, {64870}},
    {{146, "2x2", 7, 0, OPTROW_ICON_WARNING, 0}, {}, {0}},
    {{146, "3x3", 8, 0, OPTROW_ICON_WARNING, 0}, {}, {0}},
    {{146, "4x4", 9, 0, OPTROW_ICON_WARNING, 0}, {}, {0}},
    {{146}},
};

// The same seven rows as g_OptNup_op3, again as a separate copy. As built, CopyOptRowsWhole from
// row 1 of g_OptNup_op with a target of 7 rows would produce this list and leave its end row in
// place.
OPTROW146 g_OptNup_op4[] = {
    {{146, "4up", 2, 0, OPTROW_ICON_WARNING, 0}, {}, {64867}},
    {{146, "6up", 3, 0, OPTROW_ICON_WARNING, 0}, {}, {64868}},
    {{146, "9up", 4, 0, OPTROW_ICON_WARNING, 0}, {}, {64869}},
    {{146, "16up", 5, 0, OPTROW_ICON_WARNING, 0}, {}, {64870}},
    {{146, "2x2", 7, 0, OPTROW_ICON_WARNING, 0}, {}, {0}},
    {{146, "3x3", 8, 0, OPTROW_ICON_WARNING, 0}, {}, {0}},
    {{146, "4x4", 9, 0, OPTROW_ICON_WARNING, 0}, {}, {0}},
    {{146}},
};

// Holds the page orders of the three shorter lists below under one numbering: 0 and 1 for left and
// right, 2 and 3 for top and bottom, 4 to 7 for the corners. A stored value thus means the same
// order whichever list offered it, and a change of a value here has to be made there too.
OPTTBLREC g_OptNupStyle[] = {
    {{144, "LeftToRight", 0, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "RightToLeft", 1, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "TopToBottom", 2, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "BottomToTop", 3, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "UpperLeft_Rows", 4, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "UpperLeft_Colum", 5, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "UpperRight_Rows", 6, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "UpperRight_Colum", 7, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144}},
};

// Only values 0 and 1 have rows here. A setting of 2 or more, taken over from another layout,
// matches none of them and has to be replaced by the code that changes the layout.
OPTTBLREC g_OptPageOrder2up[] = {
    {{144, "LeftToRight", 0, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "RightToLeft", 1, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144}},
};

// Index and value differ: row 0 is TopToBottom with value 2. Storing the index would select
// LeftToRight instead.
OPTTBLREC g_OptPageOrder2upLand[] = {
    {{144, "TopToBottom", 2, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "BottomToTop", 3, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144}},
};

// Keywords are compared with those of the description file and, by CopyOptTextsByKeyword, with
// those of other tables. The spelling UpperLeft_Colum therefore has to stay the same here and in
// g_OptNupStyle.
OPTTBLREC g_OptPageOrderCorners[] = {
    {{144, "UpperLeft_Rows", 4, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "UpperLeft_Colum", 5, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "UpperRight_Rows", 6, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "UpperRight_Colum", 7, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144}},
};

// Values start at 1, so a zeroed field matches no row. Booklet is a third state of this list and
// not a switch beside it, so value 3 rules out both Simplex and Duplex.
OPTTBLREC g_OptDoubleSides[] = {
    {{144, "Simplex", 1, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "Duplex", 2, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "Booklet", 3, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144}},
};

// Shares one numbering with the landscape list, which fills the gap between 1 and 6. Value 6 is
// ShortEdgeTop here at index 2, so the index does not give the value.
OPTTBLREC g_OptBindingEdge_PRN_Portrait[] = {
    {{144, "LongEdgeLeft", 0, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "LongEdgeRight", 1, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "ShortEdgeTop", 6, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "ShortEdgeBottom", 7, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144}},
};

// Takes 2 to 5, the values the portrait list leaves out. Since no value stands in both lists, a
// stored edge also shows which orientation it was chosen for, and turning the page calls for a new
// value.
OPTTBLREC g_OptBindingEdge_PRN_Landscape[] = {
    {{144, "LongEdgeTop", 2, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "LongEdgeBottom", 3, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "ShortEdgeLeft", 4, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "ShortEdgeRight", 5, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144}},
};

// These values, 14 to 17, lie apart from the 0 to 7 of the two PRN lists, so a binding from one
// kind of list cannot be taken for one from the other.
OPTTBLREC g_OptBindingEdge_MFP[] = {
    {{144, "AutoBinding", 14, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "LeftBinding", 15, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "RightBinding", 16, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "TopBinding", 17, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144}},
};

// Neither row stands for the absence of a line, so value 0 finds no row here.
OPTTBLREC g_OptBorderLine_op[] = {
    {{144, "BorderLine_Frame", 1, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "BorderLine_Line", 2, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144}},
};

// Portrait uses 1 and 2 and landscape 3 and 4, so the stored value names the edge without a look
// at the orientation.
OPTTBLREC g_OptBookletBinding_Port[] = {
    {{144, "BookletLeft", 1, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "BookletRight", 2, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144}},
};

// Goes on from the portrait list. A value of 1 or 2 has no row here, so it has to be translated
// when the orientation changes.
OPTTBLREC g_OptBookletBinding_Land[] = {
    {{144, "BookletTop", 3, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "BookletBottom", 4, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144}},
};

// Cover_Blank takes 1, which puts the value one above the number in the keyword: Cover_Print_1 is
// 2 and Cover_Print_3 is 4.
OPTTBLREC g_OptPBCoverMode[] = {
    {{144, "Cover_Blank", 1, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "Cover_Print_1", 2, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "Cover_Print_2", 3, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "Cover_Print_3", 4, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144}},
};

// The value numbers the rows of this list and is not built from the keyword alone: trays 1 to 8
// keep their number, PI1 to PI5 follow as 9 to 13, and PB is 14. For PI3 that gives 8 + 3 = 11.
OPTTBLREC g_OptPBCoverTray[] = {
    {{144, "Cover_Tray_1", 1, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "Cover_Tray_2", 2, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "Cover_Tray_3", 3, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "Cover_Tray_4", 4, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "Cover_Tray_5", 5, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "Cover_Tray_6", 6, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "Cover_Tray_7", 7, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "Cover_Tray_8", 8, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "Cover_Tray_PI1", 9, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "Cover_Tray_PI2", 10, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "Cover_Tray_PI3", 11, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "Cover_Tray_PI4", 12, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "Cover_Tray_PI5", 13, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "Cover_Tray_PB", 14, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144}},
};

// Cover modes when the driver prints the covers, and when the printer does.
OPTTBLREC g_OptFrontCover_op[] = {
    {{144, "Blank_FCover", 1, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "Print_S_FCover", 2, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "Print_D_FCover", 3, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144}},
};

// Continues the numbers of g_OptFrontCover_op, where 1 to 3 are the modes printed by the driver. A
// stored 4 or 5 thus also tells that the printer makes the cover. Numbering these rows from 1
// would make Blank_FCover_PJL look like Blank_FCover.
OPTTBLREC g_OptFrontCover_op2[] = {
    {{144, "Blank_FCover_PJL", 4, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "Print_FCover_PJL", 5, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144}},
};

// Numbered like the front cover list, so 2 is the Print_S_ mode in both. The keywords differ in
// FCover and BCover, and texts are therefore not carried from one list to the other by keyword.
OPTTBLREC g_OptBackCover_op[] = {
    {{144, "Blank_BCover", 1, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "Print_S_BCover", 2, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "Print_D_BCover", 3, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144}},
};

// Holds 4 and 5 for the same reason as the front list: the range of the value separates printer
// covers from driver covers.
OPTTBLREC g_OptBackCover_op2[] = {
    {{144, "Blank_BCover_PJL", 4, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "Print_BCover_PJL", 5, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144}},
};

// Where the printer puts separator pages.
OPTTBLREC g_OptSeparatePage_op[] = {
    {{144, "HeaderEachJob", 1, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "HeaderEachCopy", 2, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "TrailerEachCopy", 3, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144}},
};

// An end row alone is a valid, empty table: CountOptRows gives 0, and ReadDefaultOptionByte
// returns FALSE without touching its output. The text loaders cannot add a row, as they only look
// for keywords that already stand in the table.
OPTTBLREC g_OptPerPageListNum[] = {
    {{144}},
};

// These rows hold 32516 where the rows of the other tables have OPTROW_ICON_WARNING.
// LoadOptTableText2 and CopyOptRowsWhole move whole rows, so the number stays with its row when
// the order changes.
OPTTBLREC g_OptPerPageSetting[] = {
    {{144, "PerPageList1", 1, 0, 32516, 0}, {}},
    {{144, "PerPageList2", 2, 0, 32516, 0}, {}},
    {{144, "PerPageList3", 3, 0, 32516, 0}, {}},
    {{144, "PerPageList4", 4, 0, 32516, 0}, {}},
    {{144, "PerPageList5", 5, 0, 32516, 0}, {}},
    {{144, "PerPageList6", 6, 0, 32516, 0}, {}},
    {{144, "PerPageList7", 7, 0, 32516, 0}, {}},
    {{144, "PerPageList8", 8, 0, 32516, 0}, {}},
    {{144, "PerPageList9", 9, 0, 32516, 0}, {}},
    {{144, "PerPageList10", 10, 0, 32516, 0}, {}},
    {{144}},
};

// For a table without rows LoadOptTableText2 works with n = 0: it allocates a single row, writes
// the row size into it and copies it over this end row. The write stays within the one-element
// array.
OPTTBLREC g_OptPerPageListStapleEnd[] = {
    {{144}},
};

// CopyOptTextsByKeyword stops at the first row of such a table, whether it is the source or the
// target, so no text is copied.
OPTTBLREC g_OptPerPageListHolePunch[] = {
    {{144}},
};

// The array is as long as its initialiser. If rows are added, the end row must stay last, or a
// walk would run on into the memory behind the table.
OPTTBLREC g_OptPerPageListTabPaper[] = {
    {{144}},
};

OPTTBLREC g_OptTabPaperViewTopSpace[] = {
    {{144}},
};

OPTTBLREC g_OptTabPaperNumofTab[] = {
    {{144}},
};

OPTTBLREC g_OptPerPageTabPosition[] = {
    {{144}},
};

// Only the size of the end row is written out. C++ sets the remaining members to zero, and that
// gives the empty keyword on which the walks stop.
OPTTBLREC g_OptTabTextOrientation[] = {
    {{144}},
};

OPTTBLREC g_OptTabTextPositionV[] = {
    {{144}},
};

OPTTBLREC g_OptTabTextPositionH[] = {
    {{144}},
};

OPTTBLREC g_OptTabTextFontStyle[] = {
    {{144}},
};

// g_OptHFE_SelectDevSettingOrg below has 21 rows because this list has 20 and an end row, so a
// preset added here needs that size raised as well. CopyOptRowsWhole stops before the source's end
// row, and the copy is ended by its own last row, which is zero from the start. A target count
// above 20 gains nothing.
OPTROW145 g_OptHFE_SelectDevSetting[] = {
    {{145, "HFE_DevSetting01", 1, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{145, "HFE_DevSetting02", 2, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{145, "HFE_DevSetting03", 3, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{145, "HFE_DevSetting04", 4, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{145, "HFE_DevSetting05", 5, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{145, "HFE_DevSetting06", 6, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{145, "HFE_DevSetting07", 7, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{145, "HFE_DevSetting08", 8, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{145, "HFE_DevSetting09", 9, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{145, "HFE_DevSetting10", 10, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{145, "HFE_DevSetting11", 11, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{145, "HFE_DevSetting12", 12, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{145, "HFE_DevSetting13", 13, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{145, "HFE_DevSetting14", 14, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{145, "HFE_DevSetting15", 15, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{145, "HFE_DevSetting16", 16, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{145, "HFE_DevSetting17", 17, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{145, "HFE_DevSetting18", 18, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{145, "HFE_DevSetting19", 19, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{145, "HFE_DevSetting20", 20, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{145}},
};

// The preset list as loaded, before any device reading renames a row.
OPTROW145 g_OptHFE_SelectDevSettingOrg[21];

// All pages is 0 here, so a zeroed field means all pages. The date and time list
// g_OptDPE_DateTimePagetoPrint has the same two choices as 1 and 2, and a value cannot be passed
// between them unchanged.
OPTTBLREC g_OptHFE_PagetoPrint[] = {
    {{144, "HFE_AllPages", 0, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "HFE_1stPageOnly", 1, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144}},
};

// The numbers 1 to 7 stand for the same colours in g_OptDPE_DateTimeColor and
// g_OptDPE_PageNumColor. The CPE_ colour lists offer three of them, with 6 still magenta and 7
// still cyan.
OPTTBLREC g_OptHFE_TextColor[] = {
    {{144, "HFE_Black", 1, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "HFE_Red", 2, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "HFE_Green", 3, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "HFE_Blue", 4, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "HFE_Yellow", 5, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "HFE_Magenta", 6, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "HFE_Cyan", 7, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144}},
};

// The texts given here are the fallback: LoadOptTableText replaces a text only when the section
// names the row and has a text for it. The keyword OvlForm_LocationList is not the section name
// OvlForm_Location that ReadDefaultLocation compares with.
OPTTBLREC g_OptOvlFormColumns[] = {
    {{144, "OvlForm_FileNameList", 0, 0, OPTROW_ICON_WARNING, 0}, L"File Name"},
    {{144, "OvlForm_FormNameList", 1, 0, OPTROW_ICON_WARNING, 0}, L"Overlay Name"},
    {{144, "OvlForm_LocationList", 2, 0, OPTROW_ICON_WARNING, 0}, L"Location"},
    {{144}},
};

// Starts at 2, so 0 and 1 match no row. The value is two above the index as built: Ovl_EvenPage is
// row 2 with value 4.
OPTTBLREC g_OptOvl_Pages[] = {
    {{144, "Ovl_AllPage", 2, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "Ovl_FirstPage", 3, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "Ovl_EvenPage", 4, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "Ovl_OddPage", 5, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144}},
};

// Back is 0 and front is 1, the reverse of g_OptCPE_CP_Placement and g_OptCPE_SS_Placement. A
// placement must not be copied from one feature to the other without swapping it.
OPTTBLREC g_OptOvl_Placement[] = {
    {{144, "Ovl_Back", 0, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "Ovl_Front", 1, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144}},
};

// The styles are numbered and are not bits to be combined: 3 is WM_Style_B, not styles 1 and 2
// together, and the combined style BI has a number of its own, 4.
OPTTBLREC g_OptWM_Style[] = {
    {{144, "WM_Style_R", 1, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "WM_Style_I", 2, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "WM_Style_B", 3, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "WM_Style_BI", 4, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144}},
};

// The values are Windows COLORREFs with red in the lowest byte: WM_Red is 0x0000FF and WM_Blue
// 0xFF0000. They need all 32 bits, for a reader that keeps one byte would turn WM_Blue into 0,
// which is WM_Black. WM_ColorSetting is 0xFFFFFFFF, which has its top byte set and so equals no
// plain RGB colour.
OPTTBLREC g_OptWM_Color[] = {
    {{144, "WM_Red", 0x0000FF, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "WM_Yellow", 0x00FFFF, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "WM_Blue", 0xFF0000, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "WM_Green", 0x00FF00, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "WM_Magenta", 0xFF00FF, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "WM_Cyan", 0xFFFF00, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "WM_Black", 0x000000, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "WM_ColorSetting", 0xFFFFFFFF, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144}},
};

// WM_NoBox is 1 and not 0, so a test for a box has to compare with 1. A test for non-zero would
// report a box for all three rows.
OPTTBLREC g_OptWM_Box[] = {
    {{144, "WM_NoBox", 1, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "WM_Circle", 2, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "WM_Square", 3, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144}},
};

// CopyOptRowsWhole takes the size of its target from the caller and does not look at the table.
// With an end row only, a count above 0 could overwrite that row here.
OPTTBLREC g_OptHF_Type[] = {
    {{144}},
};

OPTTBLREC g_OptHF_PagetoPrint[] = {
    {{144}},
};

OPTTBLREC g_OptHF_Color[] = {
    {{144}},
};

OPTTBLREC g_OptHF_DatePagetoPrint[] = {
    {{144}},
};

OPTTBLREC g_OptHF_PrintPage[] = {
    {{144}},
};

// The stamp type is 0, so a zeroed field cannot be told from a chosen stamp.
OPTTBLREC g_OptNME_Type[] = {
    {{144, "NME_Type_Stamp", 0, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "NME_Type_WM", 1, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144}},
};

// Numbered 0 and 1 like g_OptHFE_PagetoPrint, not 1 and 2 like the date and time list.
OPTTBLREC g_OptNME_PagetoPrint[] = {
    {{144, "NME_PTP_AllPages", 0, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "NME_PTP_1stPageOnly", 1, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144}},
};

// Has a numbering of its own from 0: red is 1 and blue 2 here, while in g_OptHFE_TextColor those
// numbers mean black and red.
OPTTBLREC g_OptNME_Color[] = {
    {{144, "NME_Color_Black", 0, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "NME_Color_Red", 1, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "NME_Color_Blue", 2, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144}},
};

OPTTBLREC g_OptNME_Density[] = {
    {{144}},
};

// The tables from here to g_OptCP_Angle consist of an end row only. Rows for stamps, patterns,
// colours and angles are found in the CPE_ tables further down, under other keywords.
OPTTBLREC g_OptCP_FixedStamp_op[] = {
    {{144}},
};

OPTTBLREC g_OptCP_RegistStamp_op[] = {
    {{144}},
};

OPTTBLREC g_OptCP_Date[] = {
    {{144}},
};

OPTTBLREC g_OptCP_Time[] = {
    {{144}},
};

OPTTBLREC g_OptCP_Color[] = {
    {{144}},
};

OPTTBLREC g_OptCP_Pattern[] = {
    {{144}},
};

OPTTBLREC g_OptCP_PatternSize[] = {
    {{144}},
};

OPTTBLREC g_OptCP_PatternOverWrite[] = {
    {{144}},
};

OPTTBLREC g_OptCP_Angle[] = {
    {{144}},
};

// The order of the rows is not the order of the values: the second row, DateFormat_DDMYYYY, is 3,
// and the last, DateFormat_MMDDYY, is 2. A list position has to be turned into a value through the
// row, as storing index 1 would select DateFormat_MDDYYYY.
OPTTBLREC g_OptDateFormat[] = {
    {{144, "DateFormat_YYMMDD", 0, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "DateFormat_DDMYYYY", 3, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "DateFormat_MDDYYYY", 1, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "DateFormat_DDMMYY", 4, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "DateFormat_MMDDYY", 2, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144}},
};

// Unlike the date formats, these start at 1, so 0 is a date format but no time format.
OPTTBLREC g_OptTimeFormat[] = {
    {{144, "TimeFormat_HMMI", 1, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "TimeFormat_HHMM", 2, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144}},
};

// A zeroed field matches neither row, as 1 is all pages and 2 the first page only. In
// g_OptHFE_PagetoPrint the number 1 already means the first page only.
OPTTBLREC g_OptDPE_DateTimePagetoPrint[] = {
    {{144, "DPE_DateTimeAllPages", 1, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "DPE_DateTime1stPageOnly", 2, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144}},
};

// Same numbers as g_OptHFE_TextColor under keywords of its own, so a value can be compared between
// the lists while a keyword cannot.
OPTTBLREC g_OptDPE_DateTimeColor[] = {
    {{144, "DPE_DateTimeBlack", 1, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "DPE_DateTimeRed", 2, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "DPE_DateTimeGreen", 3, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "DPE_DateTimeBlue", 4, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "DPE_DateTimeYellow", 5, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "DPE_DateTimeMagenta", 6, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "DPE_DateTimeCyan", 7, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144}},
};

// The nine places are numbered line by line from the top left. Line and column follow from the
// value less 1: for 6, 5 / 3 = 1 and 5 % 3 = 2, the right end of the middle line. Renumbering one
// row would break that rule.
OPTTBLREC g_OptDPE_DateTimePosition[] = {
    {{144, "DPE_DateTimeTopLeft", 1, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "DPE_DateTimeTop", 2, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "DPE_DateTimeTopRight", 3, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "DPE_DateTimeLeft", 4, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "DPE_DateTimeCenter", 5, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "DPE_DateTimeRight", 6, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "DPE_DateTimeBottomLeft", 7, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "DPE_DateTimeBottom", 8, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "DPE_DateTimeBottomRight", 9, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144}},
};

// The choices are separate numbers, not bits: 1 is the FBCover row and 2 the BCover row. Value 3
// has no row.
OPTTBLREC g_OptDPE_PageNumPrintCover[] = {
    {{144, "DPE_PageNumPrintFBCover", 1, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "DPE_PageNumPrintBCover", 2, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144}},
};

// Repeats the colours of g_OptDPE_DateTimeColor with the same numbers, but the PageNum keywords
// keep the texts and defaults of the two features apart.
OPTTBLREC g_OptDPE_PageNumColor[] = {
    {{144, "DPE_PageNumBlack", 1, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "DPE_PageNumRed", 2, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "DPE_PageNumGreen", 3, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "DPE_PageNumBlue", 4, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "DPE_PageNumYellow", 5, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "DPE_PageNumMagenta", 6, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "DPE_PageNumCyan", 7, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144}},
};

// Uses the same 3 by 3 numbering as g_OptDPE_DateTimePosition, so equal values in the two lists
// mean the same place on the page.
OPTTBLREC g_OptDPE_PageNumPosition[] = {
    {{144, "DPE_PageNumTopLeft", 1, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "DPE_PageNumTop", 2, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "DPE_PageNumTopRight", 3, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "DPE_PageNumLeft", 4, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "DPE_PageNumCenter", 5, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "DPE_PageNumRight", 6, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "DPE_PageNumBottomLeft", 7, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "DPE_PageNumBottom", 8, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "DPE_PageNumBottomRight", 9, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144}},
};

// Offers three colours and keeps their numbers from the longer lists, hence the jump from 1 to 6.
// Row index 1 is magenta with value 6, so an index must not be stored as the value.
OPTTBLREC g_OptCPE_CP_Color[] = {
    {{144, "CPE_CP_Black", 1, 0, OPTROW_ICON_WARNING, 0}, L"Black"},
    {{144, "CPE_CP_Magenta", 6, 0, OPTROW_ICON_WARNING, 0}, L"Magenta"},
    {{144, "CPE_CP_Cyan", 7, 0, OPTROW_ICON_WARNING, 0}, L"Cyan"},
    {{144}},
};

// Matches g_OptCPE_CP_Color in values and built-in texts. The keywords start with CPE_SS_, so a
// section made for one list names no row of the other.
OPTTBLREC g_OptCPE_SS_Color[] = {
    {{144, "CPE_SS_Black", 1, 0, OPTROW_ICON_WARNING, 0}, L"Black"},
    {{144, "CPE_SS_Magenta", 6, 0, OPTROW_ICON_WARNING, 0}, L"Magenta"},
    {{144, "CPE_SS_Cyan", 7, 0, OPTROW_ICON_WARNING, 0}, L"Cyan"},
    {{144}},
};

// Stamp and pattern rows: the last word holds bMachineSetting in its low
// byte and bFromDevice (0 until a device names the slot) in its high byte.
OPTROW146 g_OptCPE_String[] = {
    {{146, "CPE_InvalidCopy", 1, 0, OPTROW_ICON_WARNING, 0}, L"Invalid Copy", {0}},
    {{146, "CPE_COPY", 2, 0, OPTROW_ICON_WARNING, 0}, L"COPY", {0}},
    {{146, "CPE_Invalid", 3, 0, OPTROW_ICON_WARNING, 0}, L"Invalid", {0}},
    {{146, "CPE_InternalUse", 4, 0, OPTROW_ICON_WARNING, 0}, L"Internal Use Only", {0}},
    {{146, "CPE_Confidential", 5, 0, OPTROW_ICON_WARNING, 0}, L"Confidential", {0}},
    {{146, "CPE_DRAFT", 6, 0, OPTROW_ICON_WARNING, 0}, L"DRAFT", {0}},
    {{146, "CPE_TopSecret", 7, 0, OPTROW_ICON_WARNING, 0}, L"Top Secret", {0}},
    {{146, "CPE_IllegalCopy", 8, 0, OPTROW_ICON_WARNING, 0}, L"Illegal Copy", {0}},
    {{146, "CPE_MachineSetting1", 1, 0, OPTROW_ICON_WARNING, 0}, L"Machine Setting 1", {1}},
    {{146, "CPE_MachineSetting2", 2, 0, OPTROW_ICON_WARNING, 0}, L"Machine Setting 2", {1}},
    {{146, "CPE_MachineSetting3", 3, 0, OPTROW_ICON_WARNING, 0}, L"Machine Setting 3", {1}},
    {{146, "CPE_MachineSetting4", 4, 0, OPTROW_ICON_WARNING, 0}, L"Machine Setting 4", {1}},
    {{146, "CPE_MachineSetting5", 5, 0, OPTROW_ICON_WARNING, 0}, L"Machine Setting 5", {1}},
    {{146, "CPE_MachineSetting6", 6, 0, OPTROW_ICON_WARNING, 0}, L"Machine Setting 6", {1}},
    {{146, "CPE_MachineSetting7", 7, 0, OPTROW_ICON_WARNING, 0}, L"Machine Setting 7", {1}},
    {{146, "CPE_MachineSetting8", 8, 0, OPTROW_ICON_WARNING, 0}, L"Machine Setting 8", {1}},
    {{146}},
};

// Repeats the rows of g_OptCPE_String in a table of its own. In both, the values 1 to 8 occur
// twice: 3 is Invalid with a last word of 0 and Machine Setting 3 with a last word of 1. A search
// by value has to compare the low byte of that word too, or it stops at the first of the two. A
// search by keyword is not affected.
OPTROW146 g_OptCPE_StringTYPE3_op[] = {
    {{146, "CPE_InvalidCopy", 1, 0, OPTROW_ICON_WARNING, 0}, L"Invalid Copy", {0}},
    {{146, "CPE_COPY", 2, 0, OPTROW_ICON_WARNING, 0}, L"COPY", {0}},
    {{146, "CPE_Invalid", 3, 0, OPTROW_ICON_WARNING, 0}, L"Invalid", {0}},
    {{146, "CPE_InternalUse", 4, 0, OPTROW_ICON_WARNING, 0}, L"Internal Use Only", {0}},
    {{146, "CPE_Confidential", 5, 0, OPTROW_ICON_WARNING, 0}, L"Confidential", {0}},
    {{146, "CPE_DRAFT", 6, 0, OPTROW_ICON_WARNING, 0}, L"DRAFT", {0}},
    {{146, "CPE_TopSecret", 7, 0, OPTROW_ICON_WARNING, 0}, L"Top Secret", {0}},
    {{146, "CPE_IllegalCopy", 8, 0, OPTROW_ICON_WARNING, 0}, L"Illegal Copy", {0}},
    {{146, "CPE_MachineSetting1", 1, 0, OPTROW_ICON_WARNING, 0}, L"Machine Setting 1", {1}},
    {{146, "CPE_MachineSetting2", 2, 0, OPTROW_ICON_WARNING, 0}, L"Machine Setting 2", {1}},
    {{146, "CPE_MachineSetting3", 3, 0, OPTROW_ICON_WARNING, 0}, L"Machine Setting 3", {1}},
    {{146, "CPE_MachineSetting4", 4, 0, OPTROW_ICON_WARNING, 0}, L"Machine Setting 4", {1}},
    {{146, "CPE_MachineSetting5", 5, 0, OPTROW_ICON_WARNING, 0}, L"Machine Setting 5", {1}},
    {{146, "CPE_MachineSetting6", 6, 0, OPTROW_ICON_WARNING, 0}, L"Machine Setting 6", {1}},
    {{146, "CPE_MachineSetting7", 7, 0, OPTROW_ICON_WARNING, 0}, L"Machine Setting 7", {1}},
    {{146, "CPE_MachineSetting8", 8, 0, OPTROW_ICON_WARNING, 0}, L"Machine Setting 8", {1}},
    {{146}},
};

// Large is 3 and 2 has no row, so the value cannot serve as an index: index 2 holds value 3.
OPTTBLREC g_OptCPE_TextSize[] = {
    {{144, "CPE_TextSize_Small", 0, 0, OPTROW_ICON_WARNING, 0}, L"Small"},
    {{144, "CPE_TextSize_Normal", 1, 0, OPTROW_ICON_WARNING, 0}, L"Normal"},
    {{144, "CPE_TextSize_Large", 3, 0, OPTROW_ICON_WARNING, 0}, L"Large"},
    {{144}},
};

// The value is a code and not an angle: +45 degrees is 0 and 0 degrees is 1. A zeroed field
// therefore means slanted text, not level text.
OPTTBLREC g_OptCPE_TextAngle[] = {
    {{144, "CPE_TextAngle_P45", 0, 0, OPTROW_ICON_WARNING, 0}, L"+45 degrees"},
    {{144, "CPE_TextAngle_0", 1, 0, OPTROW_ICON_WARNING, 0}, L"0 degrees"},
    {{144, "CPE_TextAngle_M45", 2, 0, OPTROW_ICON_WARNING, 0}, L"-45 degrees"},
    {{144}},
};

// Embossed text is 0, so this list has no value for the absence of an effect.
OPTTBLREC g_OptCPE_CP_Effect[] = {
    {{144, "CPE_CP_EmbossText", 0, 0, OPTROW_ICON_WARNING, 0}, L"Embossed text"},
    {{144, "CPE_CP_EmbossBackground", 1, 0, OPTROW_ICON_WARNING, 0}, L"Embossed background"},
    {{144}},
};

// Front is 0 here, while in g_OptOvl_Placement 0 is the back.
OPTTBLREC g_OptCPE_CP_Placement[] = {
    {{144, "CPE_CP_Front", 0, 0, OPTROW_ICON_WARNING, 0}, L"Front"},
    {{144, "CPE_CP_Back", 1, 0, OPTROW_ICON_WARNING, 0}, L"Back"},
    {{144}},
};

// The last word is 1 in these rows, so the low byte marks them all as machine settings. Once a
// device has named a slot the high byte is set as well and the word is no longer 1, so a test for
// a machine setting has to look at the low byte alone.
OPTROW146 g_OptCPE_CP_Pattern[] = {
    {{146, "CPE_CP_Pattern1", 1, 0, OPTROW_ICON_WARNING, 0}, L"Pattern 1", {1}},
    {{146, "CPE_CP_Pattern2", 2, 0, OPTROW_ICON_WARNING, 0}, L"Pattern 2", {1}},
    {{146, "CPE_CP_Pattern3", 3, 0, OPTROW_ICON_WARNING, 0}, L"Pattern 3", {1}},
    {{146, "CPE_CP_Pattern4", 4, 0, OPTROW_ICON_WARNING, 0}, L"Pattern 4", {1}},
    {{146, "CPE_CP_Pattern5", 5, 0, OPTROW_ICON_WARNING, 0}, L"Pattern 5", {1}},
    {{146, "CPE_CP_Pattern6", 6, 0, OPTROW_ICON_WARNING, 0}, L"Pattern 6", {1}},
    {{146, "CPE_CP_Pattern7", 7, 0, OPTROW_ICON_WARNING, 0}, L"Pattern 7", {1}},
    {{146, "CPE_CP_Pattern8", 8, 0, OPTROW_ICON_WARNING, 0}, L"Pattern 8", {1}},
    {{146}},
};

// Has the same keywords, values and texts as g_OptCPE_CP_Color. As the keywords agree,
// CopyOptTextsByKeyword can carry loaded texts from one to the other, and without such a copy each
// list shows only what was loaded into it.
OPTTBLREC g_OptCPE_CP_Color2[] = {
    {{144, "CPE_CP_Black", 1, 0, OPTROW_ICON_WARNING, 0}, L"Black"},
    {{144, "CPE_CP_Magenta", 6, 0, OPTROW_ICON_WARNING, 0}, L"Magenta"},
    {{144, "CPE_CP_Cyan", 7, 0, OPTROW_ICON_WARNING, 0}, L"Cyan"},
    {{144}},
};

// Same numbering as g_OptCPE_CP_Placement, front 0 and back 1, under CPE_SS_ keywords.
OPTTBLREC g_OptCPE_SS_Placement[] = {
    {{144, "CPE_SS_Front", 0, 0, OPTROW_ICON_WARNING, 0}, L"Front"},
    {{144, "CPE_SS_Back", 1, 0, OPTROW_ICON_WARNING, 0}, L"Back"},
    {{144}},
};

// A second copy of g_OptCPE_SS_Color with equal keywords. A colour added to one of the two has to
// be added to the other for a stored value to be found in both.
OPTTBLREC g_OptCPE_SS_Color2[] = {
    {{144, "CPE_SS_Black", 1, 0, OPTROW_ICON_WARNING, 0}, L"Black"},
    {{144, "CPE_SS_Magenta", 6, 0, OPTROW_ICON_WARNING, 0}, L"Magenta"},
    {{144, "CPE_SS_Cyan", 7, 0, OPTROW_ICON_WARNING, 0}, L"Cyan"},
    {{144}},
};

// The values are neither dense nor in order: Apple RGB is 129 and stands before Adobe RGB (1998)
// with 128. They fit in an unsigned byte, but in a signed one those from 128 up would turn
// negative and match no row.
OPTTBLREC g_OptColAdj_RGBProf[] = {
    {{144, "ColAdj_DeviceRGB", 0, 0, OPTROW_ICON_WARNING, 0}, L"Device RGB"},
    {{144, "ColAdj_sRGB", 1, 0, OPTROW_ICON_WARNING, 0}, L"sRGB"},
    {{144, "ColAdj_AppleRGB", 129, 0, OPTROW_ICON_WARNING, 0}, L"Apple RGB"},
    {{144, "ColAdj_AdobeRGB1998", 128, 0, OPTROW_ICON_WARNING, 0}, L"Adobe RGB (1998)"},
    {{144, "ColAdj_ColorMatchRGB", 131, 0, OPTROW_ICON_WARNING, 0}, L"ColorMatch RGB"},
    {{144, "ColAdj_BlueAdjust", 141, 0, OPTROW_ICON_WARNING, 0}, L"Blue Adjustment"},
    {{144}},
};

// Automatic is the only built-in row, and the text loaders cannot add others. More destinations
// have to come from elsewhere.
OPTTBLREC g_OptColAdj_DestinationProf[] = {
    {{144, "ColAdj_DestAuto", 0, 0, OPTROW_ICON_WARNING, 0}, L"Automatic"},
    {{144}},
};

// These rows are 241 bytes long and hold 31 characters of text, not 47, because extra text and a
// flag follow. A longer text from the file is cut so that it does not run into them. The size
// passed to the loaders must be 241 for this table.
OPTROW241 g_OptColAdj_SimulationProf[] = {
    {{241, "ColAdj_Simu_None", 0, 0, OPTROW_ICON_WARNING, 0}, L"None"},
    {{241, "ColAdj_Simu_SWOP", 1, 0, OPTROW_ICON_WARNING, 0}, L"SWOP"},
    {{241, "ColAdj_Simu_Euroscale", 2, 0, OPTROW_ICON_WARNING, 0}, L"Euroscale"},
    {{241, "ColAdj_Simu_CommercialPress", 3, 0, OPTROW_ICON_WARNING, 0}, L"Commercial Press"},
    {{241, "ColAdj_Simu_TOYO", 4, 0, OPTROW_ICON_WARNING, 0}, L"TOYO"},
    {{241, "ColAdj_Simu_DIC", 5, 0, OPTROW_ICON_WARNING, 0}, L"DIC"},
    {{241}},
};

// Four colours is 0, so a zeroed field selects it. Black only is 2 and not a plain on or off
// value.
OPTTBLREC g_OptColAdj_Simu_CMYKGray[] = {
    {{144, "ColAdj_Simu_4Color", 0, 0, OPTROW_ICON_WARNING, 0}, L"Four colours"},
    {{144, "ColAdj_Simu_BandG", 1, 0, OPTROW_ICON_WARNING, 0}, L"Black and grey"},
    {{144, "ColAdj_Simu_BlackOnly", 2, 0, OPTROW_ICON_WARNING, 0}, L"Black only"},
    {{144}},
};

// Numbered from 0 in the order of the rows. The match of index and value holds only as long as no
// loader reorders or drops rows.
OPTTBLREC g_OptProfTabs[] = {
    {{144, "Prof_RGBColor", 0, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "Prof_Simulation", 1, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "Prof_Destination", 2, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144}},
};

// Laid out like g_OptOvlFormColumns: file name 0, name 1, location 2. The keyword
// Prof_LocationList is again distinct from the section name Prof_Location that ReadDefaultLocation
// checks.
OPTTBLREC g_OptProfColumns[] = {
    {{144, "Prof_FileNameList", 0, 0, OPTROW_ICON_WARNING, 0}, L"File Name"},
    {{144, "Prof_ProfNameList", 1, 0, OPTROW_ICON_WARNING, 0}, L"Profile Name"},
    {{144, "Prof_LocationList", 2, 0, OPTROW_ICON_WARNING, 0}, L"Location"},
    {{144}},
};

// The order is text, photos, graphics, from 0. g_OptColAdj_MatchBalance also lists text and
// photos, but as 2 and 3, so the numbers of the two lists must not be mixed.
OPTTBLREC g_OptColAdj_EachObject_op[] = {
    {{144, "CM_ObjectText", 0, 0, OPTROW_ICON_WARNING, 0}, L"Text"},
    {{144, "CM_ObjectPhoto", 1, 0, OPTROW_ICON_WARNING, 0}, L"Photos"},
    {{144, "CM_ObjectFigure", 2, 0, OPTROW_ICON_WARNING, 0}, L"Graphics"},
    {{144}},
};

// Automatic is 0, the value a zeroed field gives. The other rows name a fixed way of matching.
OPTTBLREC g_OptColAdj_ColorMatchType[] = {
    {{144, "CM_TypeAuto", 0, 0, OPTROW_ICON_WARNING, 0}, L"Automatic"},
    {{144, "CM_TypeVivid", 1, 0, OPTROW_ICON_WARNING, 0}, L"Vivid"},
    {{144, "CM_TypePhoto", 2, 0, OPTROW_ICON_WARNING, 0}, L"Photographic"},
    {{144, "CM_TypeColor", 3, 0, OPTROW_ICON_WARNING, 0}, L"Colorimetric"},
    {{144}},
};

// This is a choice of three and not a BOOL: off is 1 and on is 2. A test for non-zero would take
// Off for on.
OPTTBLREC g_OptColAdj_PureBlack[] = {
    {{144, "OT_Auto", 0, 0, OPTROW_ICON_WARNING, 0}, L"Automatic"},
    {{144, "OT_PureBlack_OFF", 1, 0, OPTROW_ICON_WARNING, 0}, L"Off"},
    {{144, "OT_PureBlack_ON", 2, 0, OPTROW_ICON_WARNING, 0}, L"On"},
    {{144}},
};

// Gradation and resolution are separate choices, and high resolution is a third value, 3, not an
// addition to 2.
OPTTBLREC g_OptColAdj_Screen[] = {
    {{144, "OT_ScreenAuto", 0, 0, OPTROW_ICON_WARNING, 0}, L"Automatic"},
    {{144, "OT_ScreenGrad", 1, 0, OPTROW_ICON_WARNING, 0}, L"Gradation"},
    {{144, "OT_ScreenReso", 2, 0, OPTROW_ICON_WARNING, 0}, L"Resolution"},
    {{144, "OT_ScreenHiReso", 3, 0, OPTROW_ICON_WARNING, 0}, L"High resolution"},
    {{144}},
};

// Off is 1 here and 0 is automatic, as in g_OptColAdj_PureBlack. The strengths run downwards from
// dark, 2, to light, 4, so a larger number does not mean stronger smoothing.
OPTTBLREC g_OptColAdj_Smoothing[] = {
    {{144, "OT_SmoothAuto", 0, 0, OPTROW_ICON_WARNING, 0}, L"Automatic"},
    {{144, "OT_Smooth_OFF", 1, 0, OPTROW_ICON_WARNING, 0}, L"Off"},
    {{144, "OT_SmoothDark", 2, 0, OPTROW_ICON_WARNING, 0}, L"Dark"},
    {{144, "OT_SmoothMedium", 3, 0, OPTROW_ICON_WARNING, 0}, L"Medium"},
    {{144, "OT_SmoothLight", 4, 0, OPTROW_ICON_WARNING, 0}, L"Light"},
    {{144}},
};

// Automatic is 1 in this list and the next, while the lists above have it as 0. A zeroed field
// finds no row here.
OPTTBLREC g_OptColAdj_MatchBalance[] = {
    {{144, "Each_MB_Auto", 1, 0, OPTROW_ICON_WARNING, 0}, L"Automatic"},
    {{144, "Each_MB_Text", 2, 0, OPTROW_ICON_WARNING, 0}, L"Text"},
    {{144, "Each_MB_Photo", 3, 0, OPTROW_ICON_WARNING, 0}, L"Photos"},
    {{144}},
};

// Has the same values as g_OptColAdj_MatchBalance, but its keywords begin with Each_SS_, so the
// defaults of the two lists are read separately.
OPTTBLREC g_OptColAdj_ScreenSmooth[] = {
    {{144, "Each_SS_Auto", 1, 0, OPTROW_ICON_WARNING, 0}, L"Automatic"},
    {{144, "Each_SS_Text", 2, 0, OPTROW_ICON_WARNING, 0}, L"Text"},
    {{144, "Each_SS_Photo", 3, 0, OPTROW_ICON_WARNING, 0}, L"Photos"},
    {{144}},
};

// Two colours, 2, needs a second choice, the pair of inks in g_OptTwoColors. g_OptSelectColor_RB
// has the first two rows of this list with the same values.
OPTTBLREC g_OptSelectColor[] = {
    {{144, "FullColor", 0, 0, OPTROW_ICON_WARNING, 0}, L"Full colour"},
    {{144, "Grayscale", 1, 0, OPTROW_ICON_WARNING, 0}, L"Greyscale"},
    {{144, "2Color", 2, 0, OPTROW_ICON_WARNING, 0}, L"Two colours"},
    {{144}},
};

// Black is part of each pair, and the value only picks the other colour. These numbers differ from
// the text colour lists: red is 0 here and 2 there.
OPTTBLREC g_OptTwoColors[] = {
    {{144, "BlackRed", 0, 0, OPTROW_ICON_WARNING, 0}, L"Black and red"},
    {{144, "BlackGreen", 1, 0, OPTROW_ICON_WARNING, 0}, L"Black and green"},
    {{144, "BlackBlue", 2, 0, OPTROW_ICON_WARNING, 0}, L"Black and blue"},
    {{144, "BlackCyan", 3, 0, OPTROW_ICON_WARNING, 0}, L"Black and cyan"},
    {{144, "BlackMagenta", 4, 0, OPTROW_ICON_WARNING, 0}, L"Black and magenta"},
    {{144, "BlackYellow", 5, 0, OPTROW_ICON_WARNING, 0}, L"Black and yellow"},
    {{144}},
};

// Fine is 0 and coarse 1, so there is no value for the absence of a pattern.
OPTTBLREC g_OptPattern[] = {
    {{144, "Pattern_Fine", 0, 0, OPTROW_ICON_WARNING, 0}, L"Fine"},
    {{144, "Pattern_Coarse", 1, 0, OPTROW_ICON_WARNING, 0}, L"Coarse"},
    {{144}},
};

// The keywords start at EdgeB, yet the values start at 0, so the letter does not give the number
// directly. Low is 0, and whether edges are treated at all is for g_OptEdgeType to say.
OPTTBLREC g_OptEdgeType_op[] = {
    {{144, "EdgeB", 0, 0, OPTROW_ICON_WARNING, 0}, L"Low"},
    {{144, "EdgeC", 1, 0, OPTROW_ICON_WARNING, 0}, L"Medium"},
    {{144, "EdgeD", 2, 0, OPTROW_ICON_WARNING, 0}, L"High"},
    {{144}},
};

OPTTBLREC g_OptPrintWithBlack_op[] = {
    {{144}},
};

// The values start at 3, so 0, 1 and 2 match no row and a zeroed field does not name a
// compression.
OPTTBLREC g_OptImageCompression[] = {
    {{144, "Comp_DeltaRow", 3, 0, OPTROW_ICON_WARNING, 0}, L"Delta row"},
    {{144, "Comp_JPEG", 4, 0, OPTROW_ICON_WARNING, 0}, L"JPEG"},
    {{144}},
};

// Automatic is 0 and the three fixed methods follow. The value matches the index only in the order
// built here.
OPTTBLREC g_OptFontDownload[] = {
    {{144, "FontDownloadAuto", 0, 0, OPTROW_ICON_WARNING, 0}, L"Automatic"},
    {{144, "OutlineDownload", 1, 0, OPTROW_ICON_WARNING, 0}, L"Outline"},
    {{144, "BitmapDownload", 2, 0, OPTROW_ICON_WARNING, 0}, L"Bitmap"},
    {{144, "NativeTTDownload", 3, 0, OPTROW_ICON_WARNING, 0}, L"Native TrueType"},
    {{144}},
};

// The single row has value 0. Its value therefore cannot be told from a zeroed field, and a search
// by keyword is needed to know whether the row is there.
OPTTBLREC g_OptVistaline[] = {
    {{144, "WebConnection", 0, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144}},
};

// The numbers are those of DMORIENT_PORTRAIT and DMORIENT_LANDSCAPE in the public devmode, so the
// value can be compared with dmOrientation as it is.
OPTTBLREC g_OptOrientation[] = {
    {{144, "Portrait", 1, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "Landscape", 2, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144}},
};

// The other features of the feature map.
OPTTBLREC g_OptZoom[] = {{{144}}};
// The three opening braces stand for the array, its only row and the header of that row. The 144
// lands in the size field and the keyword stays empty.
OPTTBLREC g_OptJobOffset[] = {{{144}}};
OPTTBLREC g_OptPaperOption1[] = {{{144}}};
OPTTBLREC g_OptPaperOption2[] = {{{144}}};
OPTTBLREC g_OptFullBleed[] = {{{144}}};
OPTTBLREC g_OptJobName[] = {{{144}}};
OPTTBLREC g_OptHidePassword[] = {{{144}}};
// Off and On are 0 and 1, so the stored value works as a BOOL. The layouts have codes of their own
// in the g_OptNup_op lists, where 1 means 2up.
OPTTBLREC g_OptNup[] = {
    {{144, "Off", 0, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "On", 1, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144}},
};
OPTTBLREC g_OptCombination[] = {{{144}}};
OPTTBLREC g_OptAdhesiveBind[] = {{{144}}};
OPTTBLREC g_OptBindingShift[] = {{{144}}};
OPTTBLREC g_OptImageShift[] = {{{144}}};
OPTTBLREC g_OptRotate180[] = {{{144}}};
OPTTBLREC g_OptSaveBlankPaper[] = {{{144}}};
OPTTBLREC g_OptChapter[] = {{{144}}};
OPTTBLREC g_OptBorderLine[] = {{{144}}};
OPTTBLREC g_OptPosterMarginLine[] = {{{144}}};
OPTTBLREC g_OptBookletBorder[] = {{{144}}};
OPTTBLREC g_OptBindShift_Mode[] = {{{144}}};
OPTTBLREC g_OptBindShift_Same[] = {{{144}}};
OPTTBLREC g_OptBindShift_Unit[] = {{{144}}};
OPTTBLREC g_OptImgShiftMFP_Setup[] = {{{144}}};
OPTTBLREC g_OptImgShiftMFP_FrontH_op[] = {{{144}}};
OPTTBLREC g_OptImgShiftMFP_FrontV_op[] = {{{144}}};
OPTTBLREC g_OptImgShiftMFP_BackH_op[] = {{{144}}};
OPTTBLREC g_OptImgShiftMFP_BackV_op[] = {{{144}}};
OPTTBLREC g_OptImgShiftMFP_Auto[] = {{{144}}};
OPTTBLREC g_OptImgShiftPrn_Unit[] = {{{144}}};
OPTTBLREC g_OptPrintPosition[] = {{{144}}};
// The bare keywords Off and On occur in several tables. That does no harm because a lookup walks
// one table only, but the caller has to pass the table that belongs to the section.
OPTTBLREC g_OptStaple[] = {
    {{144, "Off", 0, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "On", 1, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144}},
};
// Equal to g_OptStaple row by row, yet separate, so that texts written into one do not show up in
// the other.
OPTTBLREC g_OptHolePunch[] = {
    {{144, "Off", 0, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "On", 1, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144}},
};
OPTTBLREC g_OptCenterStaple[] = {{{144}}};
OPTTBLREC g_OptCenterErase[] = {{{144}}};
OPTTBLREC g_OptFolding[] = {{{144}}};
OPTTBLREC g_OptTrim[] = {{{144}}};
OPTTBLREC g_OptDivideOutput[] = {{{144}}};
OPTTBLREC g_OptPileMode[] = {{{144}}};
OPTTBLREC g_OptTandem[] = {{{144}}};
OPTTBLREC g_OptPerfectBinding[] = {{{144}}};
OPTTBLREC g_OptPBCoverDuplex[] = {{{144}}};
OPTTBLREC g_OptPBCoverTriming[] = {{{144}}};
OPTTBLREC g_OptPerfectBinding_Unit[] = {{{144}}};
OPTTBLREC g_OptTABImageShift_Unit[] = {{{144}}};
// Has no rows of its own. The cover modes stand in g_OptFrontCover_op and g_OptFrontCover_op2, and
// those of the back cover in the two g_OptBackCover_ lists.
OPTTBLREC g_OptFrontCover[] = {{{144}}};
OPTTBLREC g_OptBackCover[] = {{{144}}};
OPTTBLREC g_OptSeparatePage[] = {{{144}}};
// Off is 0, so a zeroed field means no interleaving.
OPTTBLREC g_OptOHP_Interleave[] = {
    {{144, "Off", 0, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "On", 1, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144}},
};
OPTTBLREC g_OptPIFrontCover[] = {{{144}}};
OPTTBLREC g_OptPIBackCover[] = {{{144}}};
OPTTBLREC g_OptOverlay[] = {{{144}}};
OPTTBLREC g_OptOverlay_op[] = {{{144}}};
OPTTBLREC g_OptOvl_Create[] = {{{144}}};
// The watermark/overlay page's switches, as the constraint rules name their
// states.
OPTTBLREC g_OptWatermark[] = {
    {{144, "Off", 0, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "On", 1, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144}},
};
OPTTBLREC g_OptWatermark_op[] = {{{144}}};
OPTTBLREC g_OptWM_Transparent[] = {{{144}}};
OPTTBLREC g_OptWM_FirstPage[] = {{{144}}};
OPTTBLREC g_OptWM_Repeat[] = {{{144}}};
// Uses the bare keywords Off and On like g_OptWatermark. If a section has a default named in
// another way, the keyword readers find no row and return FALSE.
OPTTBLREC g_OptHeaderFooter[] = {
    {{144, "Off", 0, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "On", 1, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144}},
};
OPTTBLREC g_OptCopyProtect[] = {{{144}}};
OPTTBLREC g_OptWM_Sharing[] = {{{144}}};
OPTTBLREC g_OptHF_Numbering[] = {{{144}}};
OPTTBLREC g_OptHF_DateTime[] = {{{144}}};
OPTTBLREC g_OptHF_PageNumber[] = {{{144}}};
OPTTBLREC g_OptHFE_PrintHeader[] = {{{144}}};
OPTTBLREC g_OptHFE_PrintFooter[] = {{{144}}};
OPTTBLREC g_OptCP_StampText[] = {{{144}}};
OPTTBLREC g_OptCP_StampType[] = {{{144}}};
OPTTBLREC g_OptCP_DateTime[] = {{{144}}};
OPTTBLREC g_OptCP_SerialNumber[] = {{{144}}};
OPTTBLREC g_OptCPE_DistributionNumber[] = {{{144}}};
OPTTBLREC g_OptDPE_DateTime[] = {{{144}}};
OPTTBLREC g_OptDPE_PageNumber[] = {{{144}}};
// The choice without two colours. A stored 2 from g_OptSelectColor has no row here and needs a
// replacement before it is looked up, while 0 and 1 mean the same in both.
OPTTBLREC g_OptSelectColor_RB[] = {
    {{144, "FullColor", 0, 0, OPTROW_ICON_WARNING, 0}, L"Full colour"},
    {{144, "Grayscale", 1, 0, OPTROW_ICON_WARNING, 0}, L"Greyscale"},
    {{144}},
};
// The values run from 0 to 8 in the order built here. If the file reorders the list or drops rows,
// index and value part: without Color_Doc, index 1 would be Color_Photo with value 2.
OPTTBLREC g_OptColorSetting[] = {
    {{144, "Color_Auto", 0, 0, OPTROW_ICON_WARNING, 0}, L"Automatic"},
    {{144, "Color_Doc", 1, 0, OPTROW_ICON_WARNING, 0}, L"General Office"},
    {{144, "Color_Photo", 2, 0, OPTROW_ICON_WARNING, 0}, L"Photos"},
    {{144, "Color_Presen", 3, 0, OPTROW_ICON_WARNING, 0}, L"Presentation"},
    {{144, "Color_DTP", 4, 0, OPTROW_ICON_WARNING, 0}, L"DTP"},
    {{144, "Color_Web", 5, 0, OPTROW_ICON_WARNING, 0}, L"Web Pages"},
    {{144, "Color_CAD", 6, 0, OPTROW_ICON_WARNING, 0}, L"CAD"},
    {{144, "Color_ICM", 7, 0, OPTROW_ICON_WARNING, 0}, L"Image Colour Management"},
    {{144, "Color_Custom", 8, 0, OPTROW_ICON_WARNING, 0}, L"Custom"},
    {{144}},
};
// The switch beside the strengths in g_OptEdgeType_op. Off here and Low there are both 0, so the
// strength alone does not tell whether the edge setting is on.
OPTTBLREC g_OptEdgeType[] = {
    {{144, "EdgeTypeOFF", 0, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "EdgeTypeON", 1, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144}},
};
// The keywords carry the feature's name. A record named just Off, as g_OptStaple uses, would match
// no row here.
OPTTBLREC g_OptTonerSave[] = {
    {{144, "TonerSaveOFF", 0, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "TonerSaveON", 1, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144}},
};
OPTTBLREC g_OptPoint4Character[] = {
    {{144, "Point4CharacterOFF", 0, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "Point4CharacterON", 1, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144}},
};
OPTTBLREC g_OptDiminBarcode[] = {
    {{144, "DiminBarcodeOFF", 0, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "DiminBarcodeON", 1, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144}},
};
OPTTBLREC g_OptColorSeparation[] = {
    {{144, "ColorSeparationOFF", 0, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "ColorSeparationON", 1, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144}},
};
OPTTBLREC g_OptGlossyMode[] = {
    {{144, "GlossyModeOFF", 0, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "GlossyModeON", 1, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144}},
};
OPTTBLREC g_OptColAdj_Object[] = {{{144}}};
OPTTBLREC g_OptColAdj_MatchPaperColor[] = {{{144}}};
// The values are reversed against the other switches: on is 0 and off is 1. Used as a BOOL, the
// stored value would mean the opposite, and a zeroed field means that substitution is on.
OPTTBLREC g_OptFontSubstitute[] = {
    {{144, "FontSubstituteON", 0, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "FontSubstituteOFF", 1, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144}},
};
// Starts at 2, so 0 and 1 have no row here. A devmode holding one of them needs handling before a
// search by value.
OPTTBLREC g_OptICM_Method[] = {
    {{144, "ICM_Host", 2, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "ICM_Printer", 3, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "ICM_PrinterCalib", 4, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144}},
};
// The first row has value 2 and the second value 1, so the list position is not the value. Storing
// index 1 for ICM_Graphics happens to be right, but index 0 for ICM_Pictures would match no row.
OPTTBLREC g_OptICM_Intent[] = {
    {{144, "ICM_Pictures", 2, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "ICM_Graphics", 1, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "ICM_Proof", 3, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "ICM_Match", 4, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144}},
};
// The tables from here to g_OptUserAuthentication_RB have an end row only. A keyword lookup in
// them finds nothing, and RGB profile rows stand in g_OptColAdj_RGBProf instead.
OPTTBLREC g_OptImg_RGBProf[] = {{{144}}};
OPTTBLREC g_OptImg_RGBColorMatch[] = {{{144}}};
OPTTBLREC g_OptImg_RGBGray[] = {{{144}}};
OPTTBLREC g_OptImg_Halftone[] = {{{144}}};
OPTTBLREC g_OptText_RGBProf[] = {{{144}}};
OPTTBLREC g_OptText_RGBColorMatch[] = {{{144}}};
OPTTBLREC g_OptText_RGBGray[] = {{{144}}};
OPTTBLREC g_OptText_Halftone[] = {{{144}}};
OPTTBLREC g_OptGraph_RGBProf[] = {{{144}}};
OPTTBLREC g_OptGraph_RGBColorMatch[] = {{{144}}};
OPTTBLREC g_OptGraph_RGBGray[] = {{{144}}};
OPTTBLREC g_OptGraph_Halftone[] = {{{144}}};
OPTTBLREC g_OptImg_Edge[] = {{{144}}};
OPTTBLREC g_OptText_Edge[] = {{{144}}};
OPTTBLREC g_OptGraph_Edge[] = {{{144}}};
OPTTBLREC g_OptSimulationProf[] = {{{144}}};
OPTTBLREC g_OptDestinationProf[] = {{{144}}};
OPTTBLREC g_OptMatchPaperColor[] = {{{144}}};
OPTTBLREC g_OptSimu_CMYKGray[] = {{{144}}};
OPTTBLREC g_OptRGBProf[] = {{{144}}};
OPTTBLREC g_OptImg_Destination[] = {{{144}}};
OPTTBLREC g_OptText_Destination[] = {{{144}}};
OPTTBLREC g_OptGraph_Destination[] = {{{144}}};
OPTTBLREC g_OptGraphics[] = {{{144}}};
OPTTBLREC g_OptUserAuthentication[] = {{{144}}};
OPTTBLREC g_OptAccountTrack[] = {{{144}}};
OPTTBLREC g_OptDepartmentPassword[] = {{{144}}};
OPTTBLREC g_OptUserAuthentication_RB[] = {{{144}}};
// Off is 0 and on is 1 again, the usual direction, unlike g_OptFontSubstitute.
OPTTBLREC g_OptExcelJobCtrl[] = {
    {{144, "ExcelJobCtrlOFF", 0, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "ExcelJobCtrlON", 1, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144}},
};
OPTTBLREC g_OptOverlayForPPT[] = {
    {{144, "OverlayForPPTOFF", 0, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144, "OverlayForPPTON", 1, 0, OPTROW_ICON_WARNING, 0}, {}},
    {{144}},
};
// The remaining tables are empty as well. They can still be handed to the loaders and readers,
// which check the first keyword before they use a row.
OPTTBLREC g_OptEMFSpool[] = {{{144}}};
OPTTBLREC g_OptDisplayConstMsg[] = {{{144}}};
OPTTBLREC g_OptUseServerForm[] = {{{144}}};
OPTTBLREC g_OptPaper_Unit[] = {{{144}}};
OPTTBLREC g_OptCPE_CompositeMethod[] = {{{144}}};
OPTTBLREC g_OptDateTime[] = {{{144}}};
OPTTBLREC g_OptPageNumber[] = {{{144}}};
OPTTBLREC g_OptNumbering[] = {{{144}}};
