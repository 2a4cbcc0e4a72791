// Encryption settings of the credentials from "UI_Encryption".
#include "core/ciphers/encinfo.h"
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"
#include "core/ciphers/ciphers.h"

// Credentials are never kept in the clear: without a setting, or with one
// that names no cipher, the mode is AES.
UIENCRYPTINFO g_UIEncryptInfo = {UIENC_AES, 1, 0};

/***********************************************************************
 *  LoadUIEncryptionInfo
 *
 * Reads the key/value records of "UI_Encryption" in order; a later record
 * overrides an earlier one and unknown keys are skipped.
 */
void LoadUIEncryptionInfo(QNVCTX* ctx)
{
    DWORD dwFirst, dwCount;
    if (!ctx || !QNV_ReadArrayDesc(ctx, "UI_Encryption", sizeof(QNVKVREC), &dwFirst, &dwCount))
        return;
    for (DWORD i = 0; i < dwCount; i++) {
        QNVKVREC rec;
        ZeroMemory(&rec, sizeof(rec));
        if (!QNV_ReadRecord(ctx, dwFirst + i * (DWORD)sizeof(rec), sizeof(rec), &rec))
            break;
        char szKey[33], szValue[33];
        CopyMemory(szKey, rec.szKey, 32);
        szKey[32] = 0;
        CopyMemory(szValue, rec.szValue, 32);
        szValue[32] = 0;
        if (QNV_KeyEqual(szKey, "Encryption"))
            g_UIEncryptInfo.dwMode = QNV_KeyEqual(szValue, "DES") ? UIENC_DES : UIENC_AES;
        else if (QNV_KeyEqual(szKey, "EncKeyID"))
            g_UIEncryptInfo.dwKeyId = (DWORD)ParseSignedDecimal(szValue);
        else if (QNV_KeyEqual(szKey, "ModelID"))
            g_UIEncryptInfo.dwSubId = (DWORD)ParseSignedDecimal(szValue);
    }
}
