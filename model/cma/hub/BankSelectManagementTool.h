#pragma once

#include "orv_cma_export.h"

#include "model/cma/receive/ReceiveContext.h"
#include "servers/modelsrv/ModelUpdater.h"

#include <cstdint>

namespace CMA_vst_kelta_keltb {

// A bank select waiting for its program change: bank MSB and LSB as they
// arrived, each at the empty marker while none came. Subscribed to a leaf
// that holds a program number, a change of that index consumes it.
class ORV_CMA_EXPORT BankSelectManagementTool : public ModelSrv_vst_kelta_keltb::ModelUpdater<unsigned char>,
                                                public PendingBankSelect {
public:
    using ModelSrv_vst_kelta_keltb::ModelUpdater<unsigned char>::update;
    static constexpr uint8_t Empty = 0xFF;

    explicit BankSelectManagementTool(uint16_t watchedIndex = 2, uint8_t empty = Empty)
        : m_watchedIndex(watchedIndex), m_empty(empty), m_msb(empty), m_lsb(empty)
    {
    }

    void update(ModelSrv_vst_kelta_keltb::ModelPart*, unsigned char const&, uint16_t index) override
    {
        if (index == m_watchedIndex)
            reset();
    }

    void reset() override
    {
        m_msb = m_empty;
        m_lsb = m_empty;
    }
    bool setMsb(unsigned char msb) override
    {
        m_msb = msb;
        return true;
    }
    bool setLsb(unsigned char lsb) override
    {
        m_lsb = lsb;
        return true;
    }
    unsigned char getMsb() override { return m_msb; }
    unsigned char getLsb() override { return m_lsb; }
    uint8_t empty() const { return m_empty; }
    bool isEffective() { return isMsbEffective() && isLsbEffective(); }
    bool isMsbEffective() override { return m_msb != m_empty; }
    bool isLsbEffective() override { return m_lsb != m_empty; }

private:
    uint16_t m_watchedIndex;
    uint8_t m_empty;
    uint8_t m_msb;
    uint8_t m_lsb;
};

// The pending bank select of one multi part.
class PartBankSelectManagementTool : public BankSelectManagementTool {
public:
    using BankSelectManagementTool::BankSelectManagementTool;
};

// The pending bank select of the performance.
class PerfBankSelectManagementTool : public BankSelectManagementTool {
public:
    using BankSelectManagementTool::BankSelectManagementTool;
};

} // namespace CMA_vst_kelta_keltb
