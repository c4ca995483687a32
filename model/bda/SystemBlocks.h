#pragma once

#include "orv_bda_export.h"

#include "model/bda/BulkExecuter.h"

namespace CMA_vst_kelta_keltb {
class SystemParameterModel;
} // namespace CMA_vst_kelta_keltb

namespace BDA_vst_kelta_keltb {

// The system blocks: always the served system model, whatever the header
// chose; a block done in either direction answers
// BDA_SUCCESS_RECEIVED_SYSTEM_BULK.
class ORV_BDA_EXPORT SystemBlockExecuter : public BulkExecuter {
public:
    using BulkExecuter::BulkExecuter;

protected:
    CMA_vst_kelta_keltb::SystemParameterModel& system() const;
};

// Global settings (68 bytes); "Device Number" and "Bulk Receive Switch"
// are not carried.
class ORV_BDA_EXPORT BulkExecuterSystemCommon : public SystemBlockExecuter {
public:
    using SystemBlockExecuter::SystemBlockExecuter;
    uint32_t execBulkBlock(unsigned char* data, unsigned int length, bool direction) override;
};

// The audio-input part (8 bytes).
class ORV_BDA_EXPORT BulkExecuterSystemAd : public SystemBlockExecuter {
public:
    using SystemBlockExecuter::SystemBlockExecuter;
    uint32_t execBulkBlock(unsigned char* data, unsigned int length, bool direction) override;
    virtual unsigned char getAdPartNum() const { return getIndex(); }
};

// Insertion unit A or B of the A/D input, by the block type (36 bytes).
class ORV_BDA_EXPORT BulkExecuterSystemAdInsAB : public SystemBlockExecuter {
public:
    using SystemBlockExecuter::SystemBlockExecuter;
    uint32_t execBulkBlock(unsigned char* data, unsigned int length, bool direction) override;
};

// The voice mode's master EQ (20 bytes) and master effect (38 bytes).
class ORV_BDA_EXPORT BulkExecuterSystemMeq : public SystemBlockExecuter {
public:
    using SystemBlockExecuter::SystemBlockExecuter;
    uint32_t execBulkBlock(unsigned char* data, unsigned int length, bool direction) override;
};

class ORV_BDA_EXPORT BulkExecuterSystemMef : public SystemBlockExecuter {
public:
    using SystemBlockExecuter::SystemBlockExecuter;
    uint32_t execBulkBlock(unsigned char* data, unsigned int length, bool direction) override;
};

// One user quick setup, named by the low four bits of the mid address byte
// (10 bytes).
class ORV_BDA_EXPORT BulkExecuterSystemUserQuickSetup : public SystemBlockExecuter {
public:
    using SystemBlockExecuter::SystemBlockExecuter;
    uint32_t execBulkBlock(unsigned char* data, unsigned int length, bool direction) override;
};

// The sequencer setup (22 bytes) and the remote setup (5 bytes).
class ORV_BDA_EXPORT BulkExecuterSystemSeq : public SystemBlockExecuter {
public:
    using SystemBlockExecuter::SystemBlockExecuter;
    uint32_t execBulkBlock(unsigned char* data, unsigned int length, bool direction) override;
};

class ORV_BDA_EXPORT BulkExecuterSystemRemote : public SystemBlockExecuter {
public:
    using SystemBlockExecuter::SystemBlockExecuter;
    uint32_t execBulkBlock(unsigned char* data, unsigned int length, bool direction) override;
};

} // namespace BDA_vst_kelta_keltb
