#pragma once

namespace ConsoleStartup_vst_kelta_keltb {

// What the send bridges need of the memory API: its connection state, its
// MIDI output and its bulk error report.
class EditorOutput {
public:
    // The editor state's online value is "online and ready".
    virtual bool isOnline() const = 0;
    // A synchronisation or bulk transfer runs.
    virtual bool isBulkTransmitting() const = 0;
    // True when the bytes went out.
    virtual bool writeMIDI(const void* data, int length) const = 0;
    virtual void emitBulkError(int error) const = 0;

protected:
    ~EditorOutput() = default;
};

} // namespace ConsoleStartup_vst_kelta_keltb
