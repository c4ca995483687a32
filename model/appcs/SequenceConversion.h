#pragma once

#include "orv_appcs_export.h"

#include <cstdint>

namespace ContSrv_vst_kelta_keltb {

class Data;

// Arpeggios, patterns and songs of the older Sorel Qz line become this
// instrument's sequence data (the chunks of SequenceChunks). Records are
// checked against the source's size before they are read: a record too
// short for its own sizes, a meter without a measure length or an unknown
// status in a tempo or meter track gives ContRes_BadFileFormat. A
// conversion stops at its first failure; what it wrote stays.
class ORV_APPCS_EXPORT SequenceConversion {
public:
    // A user arpeggio from the source's position: a 53-byte header and four
    // size-prefixed tracks.
    static uint32_t convertArpeggioForSorelQz(Data& source, Data& target);
    // A pattern: its phrases and sixteen sections.
    static uint32_t convertPatternForSorelQz(Data& source, Data& target);
    // A song: its sixteen tracks, tempo track and meter track.
    static uint32_t convertSongForSorelQz(Data& source, Data& target);

    // The search mode of an older arpeggio track in this instrument's
    // numbering; 0 beyond the table.
    static uint8_t convertSearchMode(uint8_t older);
};

} // namespace ContSrv_vst_kelta_keltb
