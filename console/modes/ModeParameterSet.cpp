/*
 * Empties a kept set in place: the part count stays as constructed and every flag becomes 0.
 */
#include "console/modes/ModeParameterSet.h"

namespace ConsoleModes_vst_kelta_keltb {

void ModeParameterSet::clear()
{
    saved = false;
    multi.clear();
    arpeggio.clear();
    for (QByteArray& voice : voices)
        voice.clear();
    voiceEditFlags.assign(voiceEditFlags.size(), 0);
}

} // namespace ConsoleModes_vst_kelta_keltb
