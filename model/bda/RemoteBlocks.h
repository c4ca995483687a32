#pragma once

#include "orv_bda_export.h"

#include "model/bda/BulkExecuter.h"

namespace BDA_vst_kelta_keltb {

// The blocks of a remote-control template: the remote model of the served
// set or of the temporary set, as the header chose. Every byte is carried.

// Template name, software-instrument name and two settings (27 bytes).
class ORV_BDA_EXPORT BulkExecuterRemoteCommon : public BulkExecuter {
public:
    using BulkExecuter::BulkExecuter;
    uint32_t execBulkBlock(unsigned char* data, unsigned int length, bool direction) override;
};

// One controller: parameter id and name, control number, display type (26 bytes).
class ORV_BDA_EXPORT BulkExecuterRemoteController : public BulkExecuter {
public:
    using BulkExecuter::BulkExecuter;
    uint32_t execBulkBlock(unsigned char* data, unsigned int length, bool direction) override;
    virtual unsigned char getControllerNum() const { return getIndex(); }
};

} // namespace BDA_vst_kelta_keltb
