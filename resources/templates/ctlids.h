// Template ids and control ids of the dialog-template library WUDX4QES.DLL.
// The templates and the library's pages both include this header, so every
// id is written here once. Plain #defines: the resource compiler reads it too.
#ifndef ZQ_CTLIDS_H
#define ZQ_CTLIDS_H

// Pages and dialogs, by template id.
#define IDD_PAPER                 100
#define IDD_LAYOUT                101
#define IDD_FINISHING             110
#define IDD_COVERPAGE             112
#define IDD_SETNUPSTYLE           116
#define IDD_SETBINDSHIFT          117
#define IDD_SETBOOKLETSTYLE       134
#define IDD_SETIMGSHIFTPRN        135
#define IDD_PRINTPOSITION         163
#define IDD_PERFECTBINDING        2308
#define IDD_TABIMAGESHIFT         2322

// Buttons every dialog shares (the system's own ids for OK and Cancel).
#define IDC_HELPBUTTON            9

// Shared controls of the document pages: preset panel, preview pane,
// settings summary, hint area, frames and the Default button.
#define IDC_PRESET_LABEL          1131
#define IDC_PRESET_COMBO          1132
#define IDC_PRESET_SAVE           1133
#define IDC_PRESET_EDIT           1134
#define IDC_PRESET_LINE           1135
#define IDC_PREVIEW_FRAME         1199
#define IDC_PREVIEW               1235
#define IDC_SETTINGS_SUMMARY      1123
#define IDC_VIEW_BUTTON           1130
#define IDC_PRINTER_INFO          1201
#define IDC_BOTTOM_LINE           1069
#define IDC_HINT_PICTURE          1015
#define IDC_HINT_TEXT             1016
#define IDC_DEFAULT               1032

// Layout page.
#define IDC_NUP_CHECK             1779
#define IDC_NUP_COMBO             1025
#define IDC_NUP_DETAILS           1124
#define IDC_COMBINATION_CHECK     1296
#define IDC_COMBINATION_COMBO     1031
#define IDC_ROTATE180             1289
#define IDC_SAVEBLANKPAPER        1290
#define IDC_CHAPTER_CHECK         1294
#define IDC_CHAPTER_LABEL         1035
#define IDC_CHAPTER_EDIT          1147
#define IDC_DOUBLESIDES_LABEL     1065
#define IDC_DOUBLESIDES_COMBO     1286
#define IDC_ADHESIVEBIND          1230
#define IDC_BOOKLET_DETAILS       1128
#define IDC_BINDINGEDGE_LABEL     1049
#define IDC_BINDINGEDGE_COMBO     1046
#define IDC_BINDSHIFT_CHECK       1288
#define IDC_BINDSHIFT_BUTTON      1052
#define IDC_IMAGESHIFT_CHECK      1291
#define IDC_IMAGESHIFT_BUTTON     1212
#define IDC_PRINTPOSITION_BUTTON  1204
#define IDC_STOP_COMBINATION      1112
#define IDC_STOP_DOUBLESIDES      1113
#define IDC_STOP_NUPDETAILS       1125
#define IDC_STOP_ADHESIVEBIND     2209
#define IDC_STOP_ENGINE2IN1       2210
#define IDC_STOP_CHAPTER          2211
#define IDC_STOP_IMAGESHIFT       2212
#define IDC_STOP_BINDINGEDGE      2223
#define IDC_STOP_BINDSHIFT        2224
#define IDC_STOP_SAVEBLANKPAPER   2279

// Booklet details dialog.
#define IDC_BOOKLETBINDING_LABEL  1586
#define IDC_BOOKLETBINDING_COMBO  1590
#define IDC_BOOKLETBORDER         1406
#define IDC_STOP_BOOKLETBINDING   1608

#endif
