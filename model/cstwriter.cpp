// Writer of the constraint file: a 240-byte header, the 292-byte records,
// then the condition items (132 bytes), tokens (u32) and actions (8 bytes)
// of all records, each record's run after the previous one's.
#include "model/qnvwriter.h"

namespace qnvw {

std::vector<uint8_t> BuildConstraints(const Constraints& cst) {
    uint32_t nConds = 0, nTokens = 0, nActions = 0;
    for (const CstRule& r : cst.rules) {
        nConds += (uint32_t)r.conds.size();
        nTokens += (uint32_t)r.tokens.size();
        nActions += (uint32_t)r.actions.size();
    }
    const uint32_t recOfs = 240;
    const uint32_t condOfs = recOfs + 292 * (uint32_t)cst.rules.size();
    const uint32_t tokenOfs = condOfs + 132 * nConds;
    const uint32_t actionOfs = tokenOfs + 4 * nTokens;
    Record img;
    img.bytes.resize(actionOfs + 8 * nActions, 0);
    PutU32(img, 0, (uint32_t)cst.rules.size());
    PutU32(img, 4, recOfs);
    PutU32(img, 12, nConds);
    PutU32(img, 16, condOfs);
    PutU32(img, 24, nTokens);
    PutU32(img, 28, tokenOfs);
    PutU32(img, 36, nActions);
    PutU32(img, 40, actionOfs);
    PutStr8(img, 48, 63, cst.verKey);
    PutStr8(img, 112, 127, cst.verText);
    uint32_t c = 0, t = 0, a = 0;
    for (size_t i = 0; i < cst.rules.size(); i++) {
        const CstRule& r = cst.rules[i];
        uint32_t at = recOfs + 292 * (uint32_t)i;
        PutU32(img, at, r.nGroup);
        PutU8(img, at + 4, (uint8_t)r.conds.size());
        PutU32(img, at + 12, (uint32_t)r.tokens.size());
        PutStr16(img, at + 20, 31, r.targetFeature);
        PutStr16(img, at + 84, 31, r.targetOption);
        PutStr16(img, at + 152, 31, r.secondFeature);
        PutStr16(img, at + 216, 31, r.constrainedOption);
        PutU8(img, at + 284, (uint8_t)r.actions.size());
        for (const CstCond& k : r.conds) {
            uint32_t ofs = condOfs + 132 * c++;
            PutStr16(img, ofs, 31, k.feature);
            PutStr16(img, ofs + 64, 31, k.option);
            PutU32(img, ofs + 128, k.nOperator);
        }
        for (uint32_t tok : r.tokens) PutU32(img, tokenOfs + 4 * t++, tok);
        for (const auto& act : r.actions) {
            PutU32(img, actionOfs + 8 * a, act.first);
            PutU32(img, actionOfs + 8 * a++ + 4, act.second);
        }
    }
    return img.bytes;
}

}  // namespace qnvw
