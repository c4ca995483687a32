#pragma once

#include "console/midi/BulkType.h"

#include <vector>

namespace Console_vst_kelta_keltb {

// The narrow view of the memory API that the editor project file, the
// storage assistant and the bulk side use: the mode, the parameter sets
// saved for the other mode, the favourites, the blocks as the instrument
// last sent them, and the MIDI output, online state and bulk reports. The
// memory API implements it.
//
// The saved-set getters copy min(length, saved size) bytes; every bool
// operation answers true on success.
class CBridgeToIMemAPI {
public:
    virtual ~CBridgeToIMemAPI() = default;

    virtual bool isVoiceMode() const = 0;
    // Whether a saved set of the other mode is valid.
    virtual bool isSavedParam() const = 0;
    virtual bool getSavedMultiParam(void* buffer, int length) const = 0;
    virtual bool setSavedMultiParam(const void* bytes, int length) = 0;
    virtual bool getSavedArpeggioParam(void* buffer, int length) const = 0;
    virtual bool setSavedArpeggioParam(const void* bytes, int length) = 0;
    virtual bool getSavedVoiceParam(void* buffer, int length, int part) const = 0;
    virtual bool setSavedVoiceParam(const void* bytes, int length, int part) = 0;

    // The favourite bytes; false when there are none to write.
    virtual bool getFavoriteData(std::vector<char>& bytes) const = 0;
    virtual bool setFavoriteData(const std::vector<char>& bytes) = 0;
    // Whether setFavoriteData would take these bytes: asked before a load
    // changes anything.
    virtual bool acceptsFavoriteData(const std::vector<char>& bytes) const = 0;

    // The image of the blocks as the instrument last sent them (the bytes
    // no parameter holds go back from them); false when there are none.
    virtual bool getReceivedBlockData(std::vector<char>& bytes) const = 0;
    // Replaces them; an empty image forgets them all.
    virtual bool setReceivedBlockData(const std::vector<char>& bytes) = 0;
    // Whether setReceivedBlockData would take these bytes.
    virtual bool acceptsReceivedBlockData(const std::vector<char>& bytes) const = 0;

    // --- MIDI, online state and bulk reports ---------------------------------
    // The memory API's MIDI output; true when it took the bytes.
    virtual bool writeMIDI(const void* data, int length) const = 0;
    // Bytes as if they came in on a port (0 the host side, 1 the instrument side).
    virtual bool readMIDIFromPort(int port, const void* data, int length, bool prependF0,
                                  bool channelMessage) const = 0;
    // To the memory API's Qt object; nothing without one.
    virtual void emitBulkError(Bulk_vst_kelta_keltb::Error error) = 0;
    virtual void emitBulkTypeChange(Bulk_vst_kelta_keltb::BulkType kind) = 0;
    // The editor is online and ready ("00kEditorState/kOnline" reads 2).
    virtual bool isOnline() const = 0;
    virtual bool isBulkTransmitting() const = 0;
    // The type of the voice bank a part's bank select names; 0 for an unknown bank.
    virtual int getPartVoiceType(int part) = 0;
};

} // namespace Console_vst_kelta_keltb
