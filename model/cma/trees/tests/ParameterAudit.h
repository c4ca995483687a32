#pragma once

#include "model/cma/trees/ModelParams.h"

#include "servers/modelsrv/ModelPart.h"

#include <cstdint>
#include <string>
#include <vector>

namespace TreeTest {

// Every parameter of the blocks below one or more nodes, against its value
// spec: a value that the block's own correction (range and coupling rules,
// as a value arriving from the instrument meets them) would change is out
// of range; with `initial` asked for, a value other than the block's initial
// value is told too. Parameters the block's current type lacks
// (isEnableUpdate false) are left out.
class ParameterAudit {
public:
    explicit ParameterAudit(bool initial) : m_initial(initial) {}

    // The node and every node below it.
    void audit(ModelSrv_vst_kelta_keltb::ModelPart& node, const std::string& where)
    {
        if (auditBlock<unsigned char>(node, where) || auditBlock<unsigned short>(node, where) ||
            auditBlock<unsigned int>(node, where))
            return;
        std::vector<uint16_t> ids;
        node.getChildIds(ids);
        std::vector<std::string> names;
        node.getChildNames(names);
        for (std::size_t i = 0; i < ids.size(); ++i)
            if (ModelSrv_vst_kelta_keltb::ModelPart* child = node.getChildPart(ids[i]))
                audit(*child, where + "/" + (i < names.size() ? names[i] : std::to_string(ids[i])));
    }

    int checked() const { return m_checked; }
    int outOfRange() const { return m_outOfRange; }
    int notInitial() const { return m_notInitial; }
    // The first faults found, one line each.
    const std::vector<std::string>& examples() const { return m_examples; }

private:
    template <typename T> bool auditBlock(ModelSrv_vst_kelta_keltb::ModelPart& node, const std::string& where)
    {
        auto* block = dynamic_cast<CMA_vst_kelta_keltb::ModelParams<T>*>(&node);
        if (block == nullptr)
            return false;
        for (uint16_t p = 0; p < block->getElementSum(); ++p) {
            if (!block->spec.isEnableUpdate(p))
                continue;
            ++m_checked;
            const T value = block->value(p);
            T corrected = value;
            block->correctMemoryChild(&corrected, p);
            if (corrected != value)
                fault(m_outOfRange, where, p, value, "out of range, taken as " + std::to_string(corrected));
            const T initial = block->initialValue(p);
            if (m_initial && value != initial)
                fault(m_notInitial, where, p, value, "initial " + std::to_string(initial));
        }
        return true;
    }

    template <typename T> void fault(int& count, const std::string& where, uint16_t p, T value, const std::string& what)
    {
        ++count;
        if (m_examples.size() < 12)
            m_examples.push_back(where + " parameter " + std::to_string(p) + " = " + std::to_string(value) + ": " +
                                 what);
    }

    bool m_initial;
    int m_checked = 0;
    int m_outOfRange = 0;
    int m_notInitial = 0;
    std::vector<std::string> m_examples;
};

} // namespace TreeTest
