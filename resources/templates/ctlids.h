// Template ids and control ids of the dialog-template library WUDX4QES.DLL.
// The templates and the library's pages both include this header, so every
// id is written here once. Plain #defines: the resource compiler reads it too.
#ifndef ZQ_CTLIDS_H
#define ZQ_CTLIDS_H

// Pages and dialogs, by template id.
#define IDD_PAPER                 100
#define IDD_CUSTOMPAPER           115
#define IDD_MEDIATYPE             130
#define IDD_USERSETTING           131
#define IDD_USERPAPER             151
#define IDD_MEDIATYPEAUTO         164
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
#define IDD_OVLFORMFILE           108
#define IDD_AUTHSETTING           2171
#define IDD_AUTHSVSETTING         2178
#define IDD_SAVEEASYSET           167
#define IDD_EDITEASYSET           168
#define IDD_EASYSETFILE           169
#define IDD_EASYSETOPT            170
#define IDD_DEVICEOPTION          102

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

// Paper page.
#define IDC_PAPERSIZE_LABEL       1001
#define IDC_PAPERSIZE_COMBO       1000
#define IDC_OUTPAPER_LABEL        1036
#define IDC_OUTPAPER_COMBO        1040
#define IDC_ZOOM_PICTURE          1141
#define IDC_ZOOM_LABEL            1178
#define IDC_ZOOM_AUTO             1227
#define IDC_ZOOM_MANUAL           1228
#define IDC_ZOOM_EDIT             1033
#define IDC_ZOOM_UPDOWN           1206
#define IDC_ZOOM_UNIT             1067
#define IDC_STOP_ZOOM             1115
#define IDC_ORIENTATION_GROUP     1063
#define IDC_PORTRAIT              1020
#define IDC_LANDSCAPE             1023
#define IDC_ORIENTATION_PICTURE   1211
#define IDC_INTRAY_LABEL          1008
#define IDC_INTRAY_COMBO          1006
#define IDC_STOP_INTRAY           1110
#define IDC_MEDIATYPE_LABEL       1005
#define IDC_MEDIATYPE_COMBO       1003
#define IDC_MEDIATYPE_TRAYICON    1108
#define IDC_MEDIA_AUTO_BUTTON     1898
#define IDC_MEDIA_TRAY_BUTTON     1287
#define IDC_COPIES_LABEL          1064
#define IDC_COPIES_EDIT           1011
#define IDC_COPIES_UPDOWN         1012
#define IDC_COPIES_RANGE          1126
#define IDC_STOP_COPIES           2260
#define IDC_COLLATE               1014
#define IDC_COLLATE_PICTURE       1203
#define IDC_STOP_COLLATE          1111
#define IDC_JOBOFFSET             1018
#define IDC_JOBOFFSET_PICTURE     1145
#define IDC_STOP_JOBOFFSET        2242
#define IDC_JOBRETENTION_LABEL    1136
#define IDC_JOBRETENTION_COMBO    1138
#define IDC_STOP_JOBRETENTION     1140
#define IDC_USERSETTING_BUTTON    1285
#define IDC_AUTH_BUTTON           2170
#define IDC_STOP_AUTH             2504
#define IDC_PAPEROPTION1          1193
#define IDC_STOP_PAPEROPTION1     1195
#define IDC_PAPEROPTION2          1194
#define IDC_STOP_PAPEROPTION2     1196
#define IDC_FULLBLEED             2500

// Custom size dialog (also the unit radios of the custom paper dialog).
#define IDC_UP_WIDTH_LABEL        1379
#define IDC_UP_WIDTH_EDIT         1336
#define IDC_UP_WIDTH_UPDOWN       1338
#define IDC_UP_WIDTH_RANGE        1273
#define IDC_UP_LENGTH_LABEL       1380
#define IDC_UP_LENGTH_EDIT        1337
#define IDC_UP_LENGTH_UPDOWN      1339
#define IDC_UP_LENGTH_RANGE       1411
#define IDC_UNIT_GROUP            1409
#define IDC_UNIT_MM               1240
#define IDC_UNIT_INCH             1241

// User settings dialog.
#define IDC_US_USERNAME_LABEL     1085
#define IDC_US_USERNAME           1088
#define IDC_US_JOBNAME_GROUP      1413
#define IDC_US_JOBNAME_AUTO       1414
#define IDC_US_JOBNAME_CUSTOM     1416
#define IDC_US_JOBNAME_EDIT       1417
#define IDC_US_PASSWORD_LABEL     1420
#define IDC_US_PASSWORD_EDIT      2027
#define IDC_US_PASSWORD_DIGITS    1422
#define IDC_US_HIDEPASSWORD       1418
#define IDC_STOP_PASSWORD         1615

// Media type dialogs.
#define IDC_MT_STATUS_GROUP       1845
#define IDC_MT_STATUS_LIST        1844
#define IDC_MT_SETTINGS_GROUP     1846
#define IDC_MT_SETTINGS_LIST      1848
#define IDC_MT_WEIGHT_LABEL       1084
#define IDC_MT_WEIGHT_COMBO       1086
#define IDC_MT_COLOR_LABEL        1089
#define IDC_MT_COLOR_COMBO        1091
#define IDC_MT_PUNCHED_LABEL      1097
#define IDC_MT_PUNCHED_COMBO      1094
#define IDC_MT_DEVSTATUSCOPY      1899

// Registered custom papers dialog.
#define IDC_CP_LIST_LABEL         1546
#define IDC_CP_LIST               1547
#define IDC_STOP_CP_FULL          1548
#define IDC_CP_ADD                1549
#define IDC_CP_DELETE             1550
#define IDC_CP_SETTINGS_GROUP     1551
#define IDC_CP_NAME_LABEL         1552
#define IDC_CP_NAME_EDIT          1553
#define IDC_CP_WIDTH_LABEL        1554
#define IDC_CP_WIDTH_EDIT         1555
#define IDC_CP_WIDTH_UPDOWN       1556
#define IDC_CP_WIDTH_RANGE        1557
#define IDC_CP_LENGTH_LABEL       1558
#define IDC_CP_LENGTH_EDIT        1559
#define IDC_CP_LENGTH_UPDOWN      1560
#define IDC_CP_LENGTH_RANGE       1561

// Hook template of the overlay form-file dialog: the common dialog's own
// controls go where the placeholder stc32 stands.
#define IDC_OFF_PLACEHOLDER       1119
#define IDC_OFF_FORMNAME          1281
#define IDC_OFF_FORMNAME_LABEL    1282
// N-up details dialog.
#define IDC_NUPDLG_LABEL          1022
#define IDC_NUPSTYLE_LABEL        1404
#define IDC_NUPSTYLE_COMBO        1405
#define IDC_BORDERLINE_CHECK      1837
#define IDC_BORDERLINE_COMBO      1578
#define IDC_POSTERMARGIN_CHECK    1580
#define IDC_STOP_BORDERLINE       1407

// Binding margin dialog.
#define IDC_BINDSHIFT_MODE_GROUP  1410
#define IDC_BINDSHIFT_PARALLEL    1242
#define IDC_BINDSHIFT_AUTO        1243
#define IDC_BINDSHIFT_PICTURE     1591
#define IDC_BINDSHIFT_FRONT_LABEL 1343
#define IDC_BINDSHIFT_FRONT_EDIT  1362
#define IDC_BINDSHIFT_FRONT_SPIN  1364
#define IDC_BINDSHIFT_FRONT_RANGE 1347
#define IDC_BINDSHIFT_BACK_LABEL  1345
#define IDC_BINDSHIFT_BACK_EDIT   1365
#define IDC_BINDSHIFT_BACK_SPIN   1367
#define IDC_BINDSHIFT_BACK_RANGE  1348
#define IDC_STOP_BINDSHIFT_BACK   1399
#define IDC_BINDSHIFT_SAME        1423

// Image shift dialog.
#define IDC_IMGSHIFT_FRONT_GROUP  1262
#define IDC_IMGSHIFT_FH_LABEL     1257
#define IDC_IMGSHIFT_FH_EDIT      1258
#define IDC_IMGSHIFT_FH_SPIN      1259
#define IDC_IMGSHIFT_FH_UNIT      1260
#define IDC_IMGSHIFT_FV_LABEL     1261
#define IDC_IMGSHIFT_FV_EDIT      1269
#define IDC_IMGSHIFT_FV_SPIN      1256
#define IDC_IMGSHIFT_FV_UNIT      1270
#define IDC_IMGSHIFT_BACK_GROUP   1263
#define IDC_IMGSHIFT_BH_LABEL     1264
#define IDC_IMGSHIFT_BH_EDIT      1265
#define IDC_IMGSHIFT_BH_SPIN      1266
#define IDC_IMGSHIFT_BH_UNIT      1267
#define IDC_IMGSHIFT_BV_LABEL     1268
#define IDC_IMGSHIFT_BV_EDIT      1363
#define IDC_IMGSHIFT_BV_SPIN      1649
#define IDC_IMGSHIFT_BV_UNIT      1386
#define IDC_STOP_IMGSHIFT_BACK    1425

// Print position dialog.
#define IDC_STOP_PRINTPOSITION    1891
#define IDC_PRINTPOS_TOP          1892
#define IDC_PRINTPOS_CENTER       1893
#define IDC_PRINTPOS_BACK         1894
#define IDC_PRINTPOS_LABEL        1895
#define IDC_PRINTPOS_PICTURE      1896
#define IDC_PRINTPOS_FIXED        1897

// Authentication settings: the job's user and its account-track department.
#define IDC_AU_USER_GROUP         2172
#define IDC_AU_PUBLICUSER         1871
#define IDC_AU_RECIPIENTUSER      1872
#define IDC_AU_USERNAME_LABEL     1873
#define IDC_AU_USERNAME_EDIT      1874
#define IDC_AU_PASSWORD_LABEL     2173
#define IDC_AU_PASSWORD_EDIT      2028
#define IDC_AU_SERVER_BUTTON      2174
#define IDC_AU_ACCOUNT_GROUP      2175
#define IDC_AU_DEPT_LABEL         1876
#define IDC_AU_DEPT_EDIT          1870
#define IDC_AU_DEPTPASS_LABEL     2176
#define IDC_AU_DEPTPASS_EDIT      2029
#define IDC_AU_VERIFY             2177


// Authentication server settings.
#define IDC_SV_GROUP              2179
#define IDC_SV_COMBO              2180
#define IDC_SV_TREE_LABEL         2181
#define IDC_SV_TREE_EDIT          2182
#define IDC_SV_EXPENSE_LABEL      2183
#define IDC_SV_EXPENSE_EDIT       2184
#define IDC_SV_EXPENSEPASS_LABEL  2185
#define IDC_SV_EXPENSEPASS_EDIT   2186

// Finishing page.
#define IDC_STAPLE_CHECK          1026
#define IDC_STAPLE_COMBO          1047
#define IDC_PUNCH_CHECK           1029
#define IDC_PUNCH_COMBO           1050
#define IDC_CENTERSTAPLE          1780
#define IDC_CENTERERASE           1781
#define IDC_FOLDING_CHECK         1037
#define IDC_FOLDING_COMBO         1053
#define IDC_TRIM                  1044
#define IDC_DIVIDE_CHECK          1182
#define IDC_DIVIDE_LABEL          1021
#define IDC_DIVIDE_EDIT           1184
#define IDC_DIVIDE_UPDOWN         1185
#define IDC_DIVIDE_RANGE          1186
#define IDC_OUTTRAY_LABEL         1177
#define IDC_OUTTRAY_COMBO         1179
#define IDC_OUTORDER_LABEL        1142
#define IDC_OUTORDER_COMBO        1144
#define IDC_PILEMODE              1183
#define IDC_TANDEM                1055
#define IDC_PERFECTBIND_CHECK     2304
#define IDC_PERFECTBIND_BUTTON    2305
#define IDC_TABSHIFT_CHECK        2306
#define IDC_TABSHIFT_BUTTON       2307
#define IDC_ARRANGE_LABEL         2117
#define IDC_ARRANGE_COMBO         2118
#define IDC_STOP_STAPLE           2197
#define IDC_STOP_PUNCH            2198
#define IDC_STOP_FOLDING          2199
#define IDC_STOP_CENTERSTAPLE     2200
#define IDC_STOP_CENTERERASE      2201
#define IDC_STOP_TRIM             2202
#define IDC_STOP_DIVIDE           2203
#define IDC_STOP_OUTTRAY          2204
#define IDC_STOP_OUTORDER         2205
#define IDC_STOP_ARRANGE          2206
#define IDC_STOP_PILEMODE         2207
#define IDC_STOP_TANDEM           2208
#define IDC_STOP_PERFECTBIND      2303

// Perfect binding dialog.
#define IDC_PB_GROUP              2309
#define IDC_PB_MODE_LABEL         2310
#define IDC_PB_MODE_COMBO         2311
#define IDC_PB_TRAY_LABEL         2312
#define IDC_PB_TRAY_COMBO         2313
#define IDC_PB_DUPLEX             2314
#define IDC_PB_TRIM               2315
#define IDC_STOP_PB_COVER         2316
#define IDC_PB_BACK_GROUP         2317
#define IDC_PB_WIDTH_LABEL        2318
#define IDC_PB_WIDTH_EDIT         2319
#define IDC_PB_WIDTH_UPDOWN       2320
#define IDC_PB_WIDTH_RANGE        2321

// Tab image shift dialog.
#define IDC_TS_GROUP              2323
#define IDC_TS_LABEL              2324
#define IDC_TS_EDIT               2325
#define IDC_TS_UPDOWN             2326
#define IDC_TS_RANGE              2327

// Cover page.
#define IDC_FRONTCOVER            1148
#define IDC_FRONTCOVER_COMBO      1305
#define IDC_FCOVERTRAY_LABEL      1308
#define IDC_FCOVERTRAY_COMBO      1311
#define IDC_STOP_FRONTCOVER       1217
#define IDC_STOP_FCOVERTRAY       1151
#define IDC_BACKCOVER             1150
#define IDC_BACKCOVER_COMBO       1314
#define IDC_BCOVERTRAY_LABEL      1315
#define IDC_BCOVERTRAY_COMBO      1316
#define IDC_STOP_BACKCOVER        1152
#define IDC_STOP_BCOVERTRAY       1153
#define IDC_SEPARATEPAGE          1149
#define IDC_SEPARATEPAGE_COMBO    1317
#define IDC_SPAGETRAY_LABEL       1156
#define IDC_SPAGETRAY_COMBO       1327
#define IDC_STOP_SEPARATEPAGE     1158
#define IDC_STOP_SPAGETRAY        1160
#define IDC_OHPINT                1214
#define IDC_OHPINT_LABEL          1319
#define IDC_OHPINT_COMBO          1320
#define IDC_OHPTRAY_LABEL         1321
#define IDC_OHPTRAY_COMBO         1322
#define IDC_STOP_OHPINT           1154
#define IDC_STOP_OHPTRAY          1155


// Colour-setting dialog and its colour-adjustment panes.
#define IDD_COLORSETTING_T1_PLUGIN 122
#define IDD_COLORSETTING_T1       123
#define IDD_COLORSETTING_PLUGIN   124
#define IDD_COLORSETTING          125
#define IDD_COLORSETTING_T3_PLUGIN 128
#define IDD_COLORSETTING_T4_PLUGIN 2505
#define IDD_COLORSETTING_T4       2506
#define IDD_COLORSETTING_T5_PLUGIN 2507
#define IDD_COLORSETTING_T5       2508
#define IDD_COLADJ_MATCH          147
#define IDD_COLADJ_BALANCE        148
#define IDD_COLADJ_OTHER          149
#define IDD_COLADJ_EACH           162
#define IDD_COLADJ_PROFILE        189
#define IDD_MANAGEPROFILE         126
#define IDC_CS_OBJECTLIST         1739
#define IDC_CS_ALLOBJECT          1740
#define IDC_CS_EACHOBJECT         1741
#define IDC_CS_TAB                1879
#define IDC_CS_PANEFRAME          1877
#define IDC_CS_FIGURENOTE         1890
#define IDC_CS_DOWNLOAD           1393
#define IDC_CS_MANAGEPROFILE      1528
// Pane 147: matching type, brightness, contrast, saturation.
#define IDC_CM_TYPE_LABEL         1742
#define IDC_CM_TYPE_COMBO         1744
#define IDC_STOP_CM_TYPE          2281
#define IDC_CM_BRIGHT_LABEL       1452
#define IDC_CM_BRIGHT_TRACK       1733
#define IDC_CM_BRIGHT_MIN         1456
#define IDC_CM_BRIGHT_MAX         1457
#define IDC_CM_BRIGHT_EDIT        1453
#define IDC_CM_BRIGHT_SPIN        1454
#define IDC_CM_BRIGHT_UNIT        1455
#define IDC_CM_BRIGHT_SAMPLE      2024
#define IDC_STOP_CM_BRIGHT        2231
#define IDC_CM_CONTRAST_LABEL     1458
#define IDC_CM_CONTRAST_TRACK     1734
#define IDC_CM_CONTRAST_MIN       1462
#define IDC_CM_CONTRAST_MAX       1463
#define IDC_CM_CONTRAST_EDIT      1459
#define IDC_CM_CONTRAST_SPIN      1460
#define IDC_CM_CONTRAST_UNIT      1461
#define IDC_CM_CONTRAST_SAMPLE    2025
#define IDC_STOP_CM_CONTRAST      2232
#define IDC_CM_SAT_LABEL          1470
#define IDC_CM_SAT_TRACK          1472
#define IDC_CM_SAT_MIN            1474
#define IDC_CM_SAT_MAX            1476
#define IDC_CM_SAT_EDIT           1478
#define IDC_CM_SAT_SPIN           1479
#define IDC_CM_SAT_UNIT           1480
#define IDC_CM_SAT_SAMPLE         2026
#define IDC_STOP_CM_SAT           2233
// Pane 148: colour balance, one row per toner.
#define IDC_CB_CYAN_SWATCH        1778
#define IDC_CB_CYAN_LABEL         1754
#define IDC_CB_CYAN_TRACK         1755
#define IDC_CB_CYAN_MIN           1774
#define IDC_CB_CYAN_MAX           1775
#define IDC_CB_CYAN_EDIT          1756
#define IDC_CB_CYAN_SPIN          1757
#define IDC_CB_CYAN_UNIT          1758
#define IDC_CB_MAGENTA_SWATCH     1593
#define IDC_CB_MAGENTA_LABEL      1759
#define IDC_CB_MAGENTA_TRACK      1760
#define IDC_CB_MAGENTA_MIN        1764
#define IDC_CB_MAGENTA_MAX        1765
#define IDC_CB_MAGENTA_EDIT       1761
#define IDC_CB_MAGENTA_SPIN       1762
#define IDC_CB_MAGENTA_UNIT       1763
#define IDC_CB_YELLOW_SWATCH      1596
#define IDC_CB_YELLOW_LABEL       1766
#define IDC_CB_YELLOW_TRACK       1767
#define IDC_CB_YELLOW_MIN         1768
#define IDC_CB_YELLOW_MAX         1770
#define IDC_CB_YELLOW_EDIT        1771
#define IDC_CB_YELLOW_SPIN        1772
#define IDC_CB_YELLOW_UNIT        1773
#define IDC_CB_BLACK_SWATCH       1598
#define IDC_CB_BLACK_LABEL        1481
#define IDC_CB_BLACK_TRACK        1483
#define IDC_CB_BLACK_MIN          1484
#define IDC_CB_BLACK_MAX          1485
#define IDC_CB_BLACK_EDIT         1487
#define IDC_CB_BLACK_SPIN         1488
#define IDC_CB_BLACK_UNIT         1489
#define IDC_STOP_CB               2226
// Pane 149: pure black, screen, smoothing.
#define IDC_OT_PUREBLACK_LABEL    1776
#define IDC_OT_PUREBLACK_COMBO    1777
#define IDC_OT_SCREEN_LABEL       1746
#define IDC_OT_SCREEN_COMBO       1748
#define IDC_OT_SMOOTH_LABEL       1750
#define IDC_OT_SMOOTH_COMBO       1752
#define IDC_STOP_OT               2221
#define IDC_STOP_OT_PUREBLACK     2282
// Pane 162: what figures borrow.
#define IDC_EO_MB_LABEL           1883
#define IDC_EO_MB_COMBO           1887
#define IDC_EO_SS_LABEL           1885
#define IDC_EO_SS_COMBO           1889
// Pane 189: colour profiles.
#define IDC_PF_RGB_LABEL          2267
#define IDC_PF_RGB_COMBO          2268
#define IDC_PF_DEST_LABEL         2269
#define IDC_PF_DEST_COMBO         2270
#define IDC_PF_SIMU_LABEL         2272
#define IDC_PF_SIMU_COMBO         2273
#define IDC_PF_PAPERCOLOR         2274
#define IDC_PF_GRAY_LABEL         2275
#define IDC_PF_GRAY_COMBO         2276
#define IDC_STOP_PF_RGB           2271
#define IDC_STOP_PF_DEST          2518
#define IDC_STOP_PF_SIMU          2519
#define IDC_STOP_PF_PAPERCOLOR    2520
#define IDC_STOP_PF_GRAY          2521
// Profile management dialog.
#define IDC_MP_TAB                1531
#define IDC_MP_AVAIL_LABEL        1532
#define IDC_MP_AVAIL_LIST         1533
#define IDC_MP_ADD                1534
#define IDC_MP_ADDALL             1535
#define IDC_MP_REMOVE             1536
#define IDC_MP_REG_LABEL          1537
#define IDC_MP_REG_LIST           1538
#define IDC_MP_NEW                1540
#define IDC_MP_EDIT               1541
#define IDC_MP_FILE_LABEL         1542
#define IDC_MP_FILE_EDIT          1543
#define IDC_MP_NAME_LABEL         1544
#define IDC_MP_NAME_EDIT          1545
#define IDC_MP_LOC_LABEL          1621
#define IDC_MP_LOC_COMBO          1624
#define IDC_STOP_MP_LOC           1640
// Preset dialogs: save, edit, preset file and recall options.
#define IDC_EASY_NAME_LABEL       1900
#define IDC_EASY_NAME             1901
#define IDC_EASY_ICON_CHECK       1902
#define IDC_EASY_ICON_COMBO       1903
#define IDC_EASY_SHARING          1904
#define IDC_EASY_COMMENT_LABEL    1905
#define IDC_EASY_COMMENT          1906
#define IDC_EASY_LIST             1907
#define IDC_EASY_UP               1908
#define IDC_EASY_DOWN             1909
#define IDC_EASY_DELETE           1910
#define IDC_EASY_IMPORT           1911
#define IDC_EASY_EXPORT           1912
#define IDC_EASY_OPTION           1913
#define IDC_EASY_SHOWSETTING      1914
#define IDC_EASY_TABS             1915
#define IDC_EASY_SUMMARY          1916
#define IDC_EASY_LIST_LABEL       1917
#define IDC_EASY_COUNT            1918
#define IDC_EASYOPT_GROUP         1919
#define IDC_EASYOPT_PAPER         1920
#define IDC_EASYOPT_COPIES        1921
#define IDC_EASYOPT_PAPERTYPE     1922
#define IDC_EASYOPT_OVERLAY       1923
#define IDC_EASYOPT_PERPAGE       1924
#define IDC_EASYOPT_WMLIST        1925
#define IDC_EASYOPT_WMPUB         1926
#define IDC_STOP_EASY_SHARING     1927
#define IDC_EASYOPT_PROFILE       1928
#define IDC_STOP_EASY_IMPORT      1929
#define IDC_STOP_SAVE_SHARING     1995
#define IDC_SELECTALL             1034
// Quality page.
#define IDD_QUALITY               105
#define IDC_COLORMODE_GROUP       1292
#define IDC_FULLCOLOR             1060
#define IDC_GRAYSCALE             1061
#define IDC_SELECTCOLOR_LABEL     1832
#define IDC_SELECTCOLOR_COMBO     1833
#define IDC_TWOCOLORS_LABEL       1834
#define IDC_TWOCOLORS_COMBO       1835
#define IDC_COLORSETTING_LABEL    1019
#define IDC_COLORSETTING_LIST     1028
#define IDC_COLOR_DETAIL          1007
#define IDC_COLORADJUST_BUTTON    1295
#define IDC_RESOLUTION_LABEL      1165
#define IDC_RESOLUTION_COMBO      1013
#define IDC_PATTERN_LABEL         1304
#define IDC_PATTERN_COMBO         1307
#define IDC_COMPRESS_LABEL        1299
#define IDC_COMPRESS_COMBO        1300
#define IDC_GLOSSY                1298
#define IDC_EDGETYPE              2347
#define IDC_EDGETYPE_COMBO        2348
#define IDC_TONERSAVE             1009
#define IDC_POINT4CHAR            2256
#define IDC_DIMINBARCODE          2258
#define IDC_COLORSEPARATION       1310
#define IDC_FONTSETTING_BUTTON    1301
#define IDC_QUALITYOPTION_BUTTON  1129
#define IDC_STOP_COLORSETTING     1117
#define IDC_STOP_COLORDETAIL      1119
#define IDC_STOP_TONERSAVE        1167
#define IDC_STOP_COLORSEP         1168
#define IDC_STOP_RESOLUTION       1297
#define IDC_STOP_GLOSSY           2213
#define IDC_STOP_TWOCOLORS        2220
#define IDC_STOP_POINT4CHAR       2257
#define IDC_STOP_DIMINBARCODE     2259
#define IDC_STOP_SELECTCOLOR      2280
#define IDC_STOP_EDGETYPE         2346

// ICM dialog.
#define IDD_ICM                   129
#define IDC_ICM_METHOD_GROUP      1381
#define IDC_ICM_HOST              1355
#define IDC_ICM_PRINTER           1356
#define IDC_ICM_PRINTERCALIB      1357
#define IDC_ICM_INTENT_GROUP      1382
#define IDC_ICM_PICTURES          1358
#define IDC_ICM_GRAPHICS          1359
#define IDC_ICM_PROOF             1360
#define IDC_ICM_MATCH             1361
#define IDC_STOP_ICM              1464

// Font settings dialog.
#define IDD_FONTSETTING           121
#define IDC_FONTDL_LABEL          1490
#define IDC_FONTDL_COMBO          1491
#define IDC_FONTSUBSTITUTE        1492
#define IDC_FONTSUB_GROUP         1493
#define IDC_FONTSUB_TTHEAD        1494
#define IDC_FONTSUB_PRNHEAD       1495
#define IDC_FONTSUB_LIST          1496
#define IDC_FONTEDIT_GROUP        1497
#define IDC_FONTEDIT_TTLABEL      1498
#define IDC_FONTEDIT_TTNAME       1499
#define IDC_FONTEDIT_PRNLABEL     1500
#define IDC_FONTEDIT_PRNCOMBO     1283

// Mono adjustment dialog: density, brightness and contrast rows, each
// group label, slider, minimum, maximum, frame, edit, spin, unit.
#define IDD_COLORADJUST_T1        197
#define IDC_DNST_GROUP            2357
#define IDC_DNST_SLIDER           2363
#define IDC_DNST_MIN              2358
#define IDC_DNST_MAX              2359
#define IDC_DNST_FRAME            2362
#define IDC_DNST_EDIT             2360
#define IDC_DNST_SPIN             2361
#define IDC_DNST_UNIT             2366
#define IDC_BRIGHT_GROUP          1452
#define IDC_BRIGHT_SLIDER         1733
#define IDC_BRIGHT_MIN            1456
#define IDC_BRIGHT_MAX            1457
#define IDC_BRIGHT_FRAME          2364
#define IDC_BRIGHT_EDIT           1453
#define IDC_BRIGHT_SPIN           1454
#define IDC_BRIGHT_UNIT           1455
#define IDC_CONTRAST_GROUP        1458
#define IDC_CONTRAST_SLIDER       1734
#define IDC_CONTRAST_MIN          1462
#define IDC_CONTRAST_MAX          1463
#define IDC_CONTRAST_FRAME        2365
#define IDC_CONTRAST_EDIT         1459
#define IDC_CONTRAST_SPIN         1460
#define IDC_CONTRAST_UNIT         1461

// Version page and version dialog.
#define IDD_VERSION               106
#define IDD_VERSIONINFO           186
#define IDC_VER_DRIVERNAME        1225
#define IDC_VER_VERSIONLINE       1170
#define IDC_VER_LIST              2227
#define IDC_VER_NOTE1             1171
#define IDC_VER_NOTE2             1172
#define IDC_VER_NOTE3             1174
#define IDC_VER_DRIVERINFO        1176
#define IDC_VER_LOGOPLACE         1224
#define IDC_VER_CLOSE             2265

// Other page.
#define IDD_OTHER                 187
#define IDC_EXCELJOBCTRL          2263
#define IDC_STOP_EXCELJOBCTRL     2264
#define IDC_OVERLAYFORPPT         2261
#define IDC_STOP_OVERLAYFORPPT    2262
#define IDC_EMAILNOTIFY           1218
#define IDC_EMAILADDRESS          1880
#define IDC_VERSIONINFO_BUTTON    1865
// Device Option page.
#define IDC_DO_OPTION_GROUP       1329
#define IDC_DO_OPTION_LIST        1078
#define IDC_DO_CHOICE_LABEL       1079
#define IDC_DO_CHOICE_COMBO       1081
#define IDC_DO_REFRESH            1062
#define IDC_DO_ACQSETTING         1858
#define IDC_DO_WEBCONN_LABEL      1840
#define IDC_DO_WEBCONN_COMBO      1841
#define IDC_DO_WEBCONN_OPEN       1842
#define IDC_DO_WEBPAGE            1103
#define IDC_DO_CONSUMABLES        1101
#define IDC_DO_ENCKEY_CHECK       2187
#define IDC_DO_ENCKEY_EDIT        2188
#define IDC_DO_TRAY_GROUP         1845
#define IDC_DO_TRAY_LIST          1844
#define IDC_DO_TRAY_REFILL        1847
#define IDC_DO_NOADDR_REFRESH     1187
#define IDC_DO_NOADDR_CONSUM      1190
#define IDC_DO_NOADDR_WEB         1191
#define IDC_DO_PRINTER_VIEW       1104
#define IDC_DO_PICTURE_FRAME      1200
#define IDC_DO_STOP_OPTION        1120
#define IDC_DO_STOP_CHOICE        1121
#define IDC_DO_STOP_WEBCONN       1122
#define IDC_DO_STOP_ENCKEY        2222
#define IDC_DO_STOP_TRAY          2502

// Printer Settings page.
#define IDD_PRNSETTINGS           107
#define IDC_PS_GROUP              1083
#define IDC_PS_EMFSPOOL           2266
#define IDC_PS_STOP_EMFSPOOL      2503
#define IDC_PS_DISPCONSTMSG       1106
#define IDC_PS_USESERVERFORM      1238
#define IDC_PS_FIRSTSHEETALL      1864
#define IDC_PS_HARDSECURITY       1863
#define IDC_PS_DEVSWITCH_A        2189
#define IDC_PS_DEVSWITCH_B        2190
#define IDC_PS_CUSTOMPAPER        1232
#define IDC_PS_PRINTER_VIEW       1104
#define IDC_PS_PICTURE_FRAME      1200

// Consumables dialog: item n (1 to 12) has its name label at
// IDC_CONSUM_FIRST + 4 (n - 1), then its level text, bar and percent text.
#define IDD_CONSUMABLES           152
#define IDC_CONSUM_REFRESH        1782
#define IDC_CONSUM_WEBSTORE       1783
#define IDC_CONSUM_FIRST          1784

// Acquisition settings dialog.
#define IDD_ACQUISITIONSETTING    154
#define IDC_AS_AUTOACQUISITION    1851
#define IDC_AS_DESTPORT           1852
#define IDC_AS_DESTGROUP          1853
#define IDC_AS_DESTNAME           1855
#define IDC_AS_DESTNAME_EDIT      1857

#endif
