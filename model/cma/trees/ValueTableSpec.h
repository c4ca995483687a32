#pragma once

#include "model/cma/specs/ValueTable.h"
#include "servers/modelsrv/ModelPart.h"

#include <cstdint>

namespace CMA_vst_kelta_keltb {

// A one-byte spec in which some parameters take only the values of a value
// table: they count, convert and step through the table, and a value that
// the table does not hold is refused. Other parameters behave as in Base.
template <typename Base> class ValueTableSpec : public Base {
public:
    using Block = typename Base::Block;

    uint32_t sum(uint16_t p) override
    {
        const ValueTable* table = valueTable(p);
        return table != nullptr ? table->size : Base::sum(p);
    }

    uint32_t indexFromValue(uint16_t p, const unsigned char& value) override
    {
        const ValueTable* table = valueTable(p);
        return table != nullptr ? table->indexOf(value) : Base::indexFromValue(p, value);
    }

    unsigned char valueFromIndex(uint16_t p, uint32_t index) override
    {
        const ValueTable* table = valueTable(p);
        if (table == nullptr)
            return Base::valueFromIndex(p, index);
        return index < table->size ? table->values[index] : this->maximum(p);
    }

    void increase(Block& block, uint16_t p, unsigned char& value) override
    {
        if (const ValueTable* table = valueTable(p))
            table->increase(value, this->maximum(p));
        else
            Base::increase(block, p, value);
    }

    void decrease(Block& block, uint16_t p, unsigned char& value) override
    {
        if (const ValueTable* table = valueTable(p))
            table->decrease(value, this->minimum(p));
        else
            Base::decrease(block, p, value);
    }

    bool correct(Block& block, uint16_t p, unsigned char& value) override
    {
        const ValueTable* table = valueTable(p);
        if (table != nullptr && !table->contains(value))
            return false;
        return Base::correct(block, p, value);
    }

protected:
    // The value table of parameter p, or null for a plain parameter.
    virtual const ValueTable* valueTable(uint16_t p) = 0;
};

// The table of an audio-input part's parameter: the A/D input's (the block's
// owner has id 0) or the Fenlink input's (id 1); other owners have none.
inline const ValueTable* audioInputTable(ModelSrv_vst_kelta_keltb::ModelPart* block, const ValueTable& ad,
                                         const ValueTable& fenlink)
{
    if (block == nullptr)
        return nullptr;
    uint16_t const owner = block->getParentNode()->getId();
    return owner == 0 ? &ad : owner == 1 ? &fenlink : nullptr;
}

} // namespace CMA_vst_kelta_keltb
