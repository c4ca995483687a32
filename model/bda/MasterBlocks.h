#pragma once

#include "orv_bda_export.h"

#include "model/bda/BulkExecuter.h"

namespace BDA_vst_kelta_keltb {

// The blocks of a master: the master model of the served set or of the
// temporary set, as the header chose.

// Name, mode, program and knob settings (32 bytes).
class ORV_BDA_EXPORT BulkExecuterMasterCommon : public BulkExecuter {
public:
    using BulkExecuter::BulkExecuter;
    uint32_t execBulkBlock(unsigned char* data, unsigned int length, bool direction) override;
};

// One zone: channel, switches, transpose, limits, MIDI values and the
// transmit switches (16 bytes).
class ORV_BDA_EXPORT BulkExecuterMasterZone : public BulkExecuter {
public:
    using BulkExecuter::BulkExecuter;
    uint32_t execBulkBlock(unsigned char* data, unsigned int length, bool direction) override;
    virtual unsigned char getZoneNum() const { return getIndex(); }
};

} // namespace BDA_vst_kelta_keltb
