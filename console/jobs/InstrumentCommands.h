#pragma once

#include "console/midi/Address.h"
#include "console_export.h"

#include <array>
#include <vector>

// The commands that the memory API's jobs send straight to the instrument,
// as complete system-exclusive messages for a device number (its low four
// bits go into the status byte).
namespace ConsoleJobs_vst_kelta_keltb {

using Message = std::vector<unsigned char>;

// A parameter change to `address` without data: the store commands of the
// system settings (kSystemStoreAdrs) and of the current multi
// (kCurrentMultiStoreAdrs).
CONSOLE_EXPORT Message storeCommand(const J7REditorMidi_vst_kelta_keltb::Address& address, int device);

// The three messages that select bank MSB, bank LSB and program on a part:
// in voice mode parameter changes to the voice mode's voice selection, in
// multi mode parameter-change requests to the part's voice selection (the
// part in the middle address byte).
CONSOLE_EXPORT std::array<Message, 3> voiceChangeMessages(bool voiceMode, int part, unsigned int msb,
                                                          unsigned int lsb, unsigned int program, int device);

// Where the arpeggio type of a switch is sent: multi mode the part's
// address, voice mode the drum or normal voice's; 2 × slot added to the low
// byte.
CONSOLE_EXPORT J7REditorMidi_vst_kelta_keltb::Address arpeggioChangeAddress(bool voiceMode, bool drumVoice,
                                                                           int part, int slot);
// A parameter-change request with the type as two 7-bit bytes, high first.
CONSOLE_EXPORT Message arpeggioChangeMessage(const J7REditorMidi_vst_kelta_keltb::Address& address,
                                             unsigned int type, int device);

// The parameter request that asks the instrument for its compare state.
CONSOLE_EXPORT Message compareAuditionRequest(int device);

// A bulk dump without data to kStoreToFlashAdrs: the instrument writes its
// edits to flash memory.
CONSOLE_EXPORT Message storeToFlash(int device);

} // namespace ConsoleJobs_vst_kelta_keltb
