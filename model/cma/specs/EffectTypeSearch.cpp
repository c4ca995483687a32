/*
 * Picks the bank table of an effect kind and searches it for a bank number pair, giving a type
 * number.
 */
#include "model/cma/specs/EffectTypeSearch.h"

#include "model/cma/specs/EffectSpecTables.h"

namespace CMA_vst_kelta_keltb {

unsigned short rsearchEffectIndex(unsigned char kind, unsigned char msb, unsigned char lsb)
{
    // The kind is a plain byte, so values outside the enum reach the default, whose 0 looks the
    // same as no match.
    switch (kind) {
    case EffectKind_Reverb:
        return searchEffectBank(reverbTypeTable, msb, lsb);
    case EffectKind_Chorus:
        return searchEffectBank(chorusTypeTable, msb, lsb);
    case EffectKind_Insertion:
        return searchEffectBank(insertionTypeTable, msb, lsb);
    case EffectKind_InsertionL:
        return searchEffectBank(insertionLTypeTable, msb, lsb);
    case EffectKind_Master:
        return searchEffectBank(masterTypeTable, msb, lsb);
    default:
        return 0;
    }
}

} // namespace CMA_vst_kelta_keltb
