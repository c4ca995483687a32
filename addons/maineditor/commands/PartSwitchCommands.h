#pragma once

// The mixing's mute and solo commands and the MIDI reset, on the memory
// API. Each change of the model leaves one undo step that restores every
// switch it read. GUI thread.

class J7RIMemAPI_vst_kelta_keltb;

namespace MainEditor_vst_kelta_keltb {

// Cancels a solo; without one, unmutes every part when any is muted and
// mutes all sixteen when none is. One undo step holds the sixteen mute
// switches and the solo switch.
void muteAllParts(J7RIMemAPI_vst_kelta_keltb& memapi);

// Makes part the soloed part and switches the solo on or off; the
// observers see both changes together. One undo step restores both.
void changeSolo(J7RIMemAPI_vst_kelta_keltb& memapi, int part, bool on);

// All sound off and reset all controllers to the instrument, through a
// standalone host only: channel 0, and in multi mode channels 1 to 15 after
// it.
void resetMidi(J7RIMemAPI_vst_kelta_keltb& memapi, bool voiceMode);

} // namespace MainEditor_vst_kelta_keltb
