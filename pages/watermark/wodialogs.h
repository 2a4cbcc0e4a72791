// The dialogs of the watermark, overlay and stamp page. Each opens modal
// over the page (hParent) on the page's context and returns 1 after OK and
// 2 after Cancel (the overlay information dialog also 1 after a Cancel that
// left the list changed).
#pragma once
#include "core/core.h"

INT_PTR Popup_WatermarkDlg(HWND hParent, PAGECTX* pCtx);
INT_PTR Popup_OverlayInfoDlg(HWND hParent, PAGECTX* pCtx);
INT_PTR Popup_ManageOvlFormDlg(HWND hParent, PAGECTX* pCtx);
INT_PTR Popup_DateTimePageEditDlg(HWND hParent, PAGECTX* pCtx);
INT_PTR Popup_DateTimeFormatDlg(HWND hParent, PAGECTX* pCtx);
INT_PTR Popup_HeaderFooterEditDlg(HWND hParent, PAGECTX* pCtx);
INT_PTR Popup_NumberingEditDlg(HWND hParent, PAGECTX* pCtx);
INT_PTR Popup_CopyProtectEditDlg(HWND hParent, PAGECTX* pCtx);
INT_PTR Popup_CopyProtectEdit_T3Dlg(HWND hParent, PAGECTX* pCtx);
INT_PTR Popup_DistributionNumEditDlg(HWND hParent, PAGECTX* pCtx);
