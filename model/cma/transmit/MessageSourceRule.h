#pragma once

#include <cstdint>

namespace CMA_vst_kelta_keltb {

// Message-source ids: who is changing the model. Ids below 37 are the
// instrument's own changes; 38 is an edit in the editor.
inline constexpr uint16_t MessageSource_Instrument = 7;
inline constexpr uint16_t MessageSource_FirstSent = 37;
inline constexpr uint16_t MessageSource_Edit = 38;
// A job writing values it loaded itself: no parameter change goes out.
inline constexpr uint16_t MessageSource_JobWrite = 39;
// A load or a replay: neither parameter changes nor edit flags.
inline constexpr uint16_t MessageSource_Load = 40;
// The answer to a parameter request: sent, no tone-generator record, no edit flag.
inline constexpr uint16_t MessageSource_Request = 41;

// Which roads a change of the given source takes. While a content is being
// loaded (any reflect action bit) the MIDI and edit-flag roads are closed
// whatever the source; the caller tests that.
constexpr bool sourceTakesTgRoad(uint16_t id)
{
    return id != MessageSource_Request;
}

constexpr bool sourceTakesMidiRoad(uint16_t id)
{
    return id >= MessageSource_FirstSent && id != MessageSource_JobWrite && id != MessageSource_Load;
}

constexpr bool sourceRaisesEditFlag(uint16_t id)
{
    return id != MessageSource_Load && id != MessageSource_Request;
}

} // namespace CMA_vst_kelta_keltb
