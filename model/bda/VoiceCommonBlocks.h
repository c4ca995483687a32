#pragma once

#include "orv_bda_export.h"

#include "model/bda/BulkExecuter.h"

namespace CMA_vst_kelta_keltb {
class VoiceParameterModel;
} // namespace CMA_vst_kelta_keltb

namespace BDA_vst_kelta_keltb {

// The common blocks of a voice. The voice is the one of the shared part
// number in the served models or the temporary set (the header's choice).

// Name, categories, the quick-edit values, the part EQ and the mode settings
// (80 bytes for a normal voice, 72 for a drum voice). The EQ bytes go to
// the multi part of the voice: the part the header names, part 0 otherwise.
class ORV_BDA_EXPORT BulkExecuterVoiceCommon : public BulkExecuter {
public:
    using BulkExecuter::BulkExecuter;
    uint32_t execBulkBlock(unsigned char* data, unsigned int length, bool direction) override;
};

// The reverb (38 bytes) and chorus (40 bytes) of the multi model, for the
// blocks of voices, multis and performances alike.
class ORV_BDA_EXPORT BulkExecuterVoiceCommonRev : public BulkExecuter {
public:
    using BulkExecuter::BulkExecuter;
    uint32_t execBulkBlock(unsigned char* data, unsigned int length, bool direction) override;
};

class ORV_BDA_EXPORT BulkExecuterVoiceCommonCho : public BulkExecuter {
public:
    using BulkExecuter::BulkExecuter;
    uint32_t execBulkBlock(unsigned char* data, unsigned int length, bool direction) override;
};

// Insertion effect A or B of the voice, chosen by the block type (36 bytes).
class ORV_BDA_EXPORT BulkExecuterVoiceCommonInsAB : public BulkExecuter {
public:
    using BulkExecuter::BulkExecuter;
    uint32_t execBulkBlock(unsigned char* data, unsigned int length, bool direction) override;
};

// Insertion effect L of the voice: the effect layout and sixteen more
// 14-bit parameters (68 bytes).
class ORV_BDA_EXPORT BulkExecuterVoiceCommonInsL : public BulkExecuter {
public:
    using BulkExecuter::BulkExecuter;
    uint32_t execBulkBlock(unsigned char* data, unsigned int length, bool direction) override;
};

// The six controller sets (24 bytes), and for a normal voice the common LFO
// with its user steps (60 bytes).
class ORV_BDA_EXPORT BulkExecuterVoiceCommonCtrl : public BulkExecuter {
public:
    using BulkExecuter::BulkExecuter;
    uint32_t execBulkBlock(unsigned char* data, unsigned int length, bool direction) override;
};

// The arpeggio of the voice's part (86 bytes); the drum form also carries
// "ARP Fixed SD/BD" in byte 18.
class ORV_BDA_EXPORT BulkExecuterVoiceCommonArp : public BulkExecuter {
public:
    using BulkExecuter::BulkExecuter;
    uint32_t execBulkBlock(unsigned char* data, unsigned int length, bool direction) override;

protected:
    uint32_t execArpeggio(unsigned char* data, unsigned int length, bool direction, bool drum);
};

class ORV_BDA_EXPORT BulkExecuterDrumVoiceCommonArp : public BulkExecuterVoiceCommonArp {
public:
    using BulkExecuterVoiceCommonArp::BulkExecuterVoiceCommonArp;
    uint32_t execBulkBlock(unsigned char* data, unsigned int length, bool direction) override;
};

// The voice of the shared part number in the chosen model set; none when
// the set is missing.
CMA_vst_kelta_keltb::VoiceParameterModel* voiceOf(CMA_vst_kelta_keltb::CoreModel* models, unsigned char part);

} // namespace BDA_vst_kelta_keltb
