#pragma once

#include "orv_bda_export.h"

#include "model/bda/BulkExecuter.h"

namespace BDA_vst_kelta_keltb {

class BlockFields;

// The blocks of a multi, several of which also serve the performance: the
// multi model (or the arpeggio model) of the served set or of the temporary
// set, as the header chose.

// The multi name, knob functions, assignable switch modes, A/D insertion
// connection and every insertion switch (80 bytes).
class ORV_BDA_EXPORT BulkExecuterMultiCommon : public BulkExecuter {
public:
    using BulkExecuter::BulkExecuter;
    uint32_t execBulkBlock(unsigned char* data, unsigned int length, bool direction) override;
};

// Insertion unit A or B of the A/D input, chosen by the block type (36 bytes).
class ORV_BDA_EXPORT BulkExecuterMultiCommonInsAB : public BulkExecuter {
public:
    using BulkExecuter::BulkExecuter;
    uint32_t execBulkBlock(unsigned char* data, unsigned int length, bool direction) override;
};

// The master EQ (20 bytes).
class ORV_BDA_EXPORT BulkExecuterMultiCommonMeq : public BulkExecuter {
public:
    using BulkExecuter::BulkExecuter;
    uint32_t execBulkBlock(unsigned char* data, unsigned int length, bool direction) override;
};

// The master effect and its switch (38 bytes).
class ORV_BDA_EXPORT BulkExecuterMultiCommonMef : public BulkExecuter {
public:
    using BulkExecuter::BulkExecuter;
    uint32_t execBulkBlock(unsigned char* data, unsigned int length, bool direction) override;
};

// The arpeggio common settings: 14 bytes for a multi; the performance's
// block of 13 bytes ends before "Swing Offset", which it does not carry.
class ORV_BDA_EXPORT BulkExecuterMultiCommonArp : public BulkExecuter {
public:
    using BulkExecuter::BulkExecuter;
    uint32_t execBulkBlock(unsigned char* data, unsigned int length, bool direction) override;
};

// One part: voice, settings, receive switches, EQ and knob values (62 bytes).
class ORV_BDA_EXPORT BulkExecuterMultiPart : public BulkExecuter {
public:
    using BulkExecuter::BulkExecuter;
    uint32_t execBulkBlock(unsigned char* data, unsigned int length, bool direction) override;
    virtual unsigned char getPartNum() const { return getIndex(); }

protected:
    // The part layout; every field from byte 16 on lies `shift` bytes later.
    void execPartLayout(BlockFields& fields, unsigned shift);
};

// One part's arpeggio (72 bytes).
class ORV_BDA_EXPORT BulkExecuterMultiPartArp : public BulkExecuter {
public:
    using BulkExecuter::BulkExecuter;
    uint32_t execBulkBlock(unsigned char* data, unsigned int length, bool direction) override;
    virtual unsigned char getPartNum() const { return getIndex(); }
};

// The audio-input part (8 bytes).
class ORV_BDA_EXPORT BulkExecuterMultiPartAd : public BulkExecuter {
public:
    using BulkExecuter::BulkExecuter;
    uint32_t execBulkBlock(unsigned char* data, unsigned int length, bool direction) override;
    virtual unsigned char getAdPartNum() const { return getIndex(); }
};

} // namespace BDA_vst_kelta_keltb
