#pragma once

#include "orv_appcs_export.h"

#include <cstdint>

namespace ContSrv_vst_kelta_keltb {

class Data;

// The chunks of this instrument's sequence data and the translation of an
// older instrument's event stream into their events.
//
// A chunk is four ASCII characters, a u32 big-endian size (the bytes after
// the size field) and its body; every chunk but PHhd is written with size 0
// and patched when its body is complete. Track chunks hold events as a
// standard MIDI file does: each preceded by the variable-length delta from
// the previous event of the chunk, 480 ticks a quarter note.
//
// Every operation answers ContRes_Success or the first failure:
// ContRes_ReadError when the source ends (a stream without its end, a
// system-exclusive event without 0xF7), ContRes_WriteError when the target
// takes no more, ContRes_SeekError when a size cannot be patched,
// ContRes_DoNothing for a malformed skipped block (0xFF not followed by
// 0xFF). What was written before a failure stays.
class ORV_APPCS_EXPORT SequenceChunks {
public:
    static constexpr uint16_t TicksPerQuarter = 480;

    // Ticks of one measure of a meter byte (numerator less one in bits 3-6,
    // denominator code in bits 0-2: 1 a sixteenth, 2 an eighth, 4 a
    // quarter); 0 for any other code.
    static uint32_t getOneMeasure(uint8_t meter);

    // Writes the chunk id and a size of 0; `sizePosition` receives the
    // payload position of the size field.
    static uint32_t beginChunk(Data& target, const char* id, uint32_t& sizePosition);
    // Patches the size field at payload position `sizePosition` with the
    // count of bytes after it and returns to the end.
    static uint32_t writeChunkSize(Data& target, uint32_t sizePosition);

    static uint32_t writePHhdChunk(Data& target, const char* name, uint16_t trackCount);
    // kind 0 opens a pattern's or song's section list, 1 a track's phrase
    // list, 3 an arpeggio's phrase list.
    static uint32_t writeTRKaChunk(Data& target, uint8_t kind, uint8_t track);
    static uint32_t writePHRaChunk(Data& target, const char* name, uint32_t time);
    // A track named `name` with the events translated from the source's
    // position up to its end; `endTime`, when given, receives the end's time.
    static uint32_t writeNTrkChunk(Data& source, Data& target, const char* name, uint32_t* endTime);

    // Meta events; each updates `lastTime` to `time`.
    static uint32_t writePhraseName(Data& target, const char* name, uint32_t time, uint32_t& lastTime);
    static uint32_t writeMeterData(Data& target, uint8_t meter, uint32_t time, uint32_t& lastTime);
    // `tempo` in tenths of a beat per minute; 0 counts as 120.
    static uint32_t writeTempoData(Data& target, uint16_t tempo, uint32_t time, uint32_t& lastTime);
    static uint32_t writeEotData(Data& target, uint32_t time, uint32_t& lastTime);

    // Translates one event stream from the source's position up to and
    // including its end status (0xF1 or 0xF2).
    static uint32_t convertEseq(Data& source, Data& target, uint32_t* endTime);
};

} // namespace ContSrv_vst_kelta_keltb
