#pragma once

// What the mode notes say (ModeNote.h): why the instrument's audio
// connection, or a vocoder, leaves controls out. GUI thread only.

#include <QString>

namespace MemAPI_vst_kelta_keltb {
class IMemAPI;
class TMemProxy_vst_kelta_keltb;
} // namespace MemAPI_vst_kelta_keltb

namespace PartCommon_vst_kelta_keltb::ModeNoteTexts {

struct Why {
    QString line; // on the note
    QString full; // its tool tip
};

// The instrument's name of a value of the proxy's parameter (the audio
// connection mode "VST", the output "USB 1&2").
QString valueName(const MemAPI_vst_kelta_keltb::IMemAPI& memapi,
                       const MemAPI_vst_kelta_keltb::TMemProxy_vst_kelta_keltb& mode,
                       int value);
// How much a note has room for: a line under its controls' place, or a
// column heading's.
enum class Room { Line, Heading };

// The parts' output selects that the connection leaves out.
Why partOutputs(const QString& connection, Room room = Room::Line);
// The audio input's dry level and sends: left out by the connection, or,
// with no connection named, by a vocoder that takes the input.
Why audioInputSends(const QString& connection, Room room = Room::Line);

} // namespace PartCommon_vst_kelta_keltb::ModeNoteTexts
