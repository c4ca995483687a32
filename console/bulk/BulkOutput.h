#pragma once

#include "console/midi/BulkType.h"

namespace ConsoleBulk_vst_kelta_keltb {

// What the bulk transfer needs of the memory API to reach the instrument
// and the dialogs: its MIDI output and its Qt object's bulk reports. Every
// operation may be called from any thread.
class BulkOutput {
public:
    // MAPI_writeMIDI; true when the bytes went out.
    virtual bool writeMIDI(const void* data, int length) const = 0;
    virtual void emitBulkError(Bulk_vst_kelta_keltb::Error error) const = 0;
    // The kind of the block now in progress.
    virtual void emitBulkTypeChange(Bulk_vst_kelta_keltb::BulkType kind) const = 0;

protected:
    ~BulkOutput() = default;
};

} // namespace ConsoleBulk_vst_kelta_keltb
