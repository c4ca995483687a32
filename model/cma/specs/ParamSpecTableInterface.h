#pragma once

#include "model/cma/specs/RecordSpecInterface.h"
#include "servers/modelsrv/ModelConstants.h"
#include "servers/modelsrv/ModelLeaf.h"

namespace CMA_vst_kelta_keltb {

// A spec with one table per voice type (0 normal, 1 drum): every answer
// comes from the table that the bound type leaf selects at the moment of the
// question. Rows with count 0 are parameters the selected type does not have;
// their changes are not passed on.
template <typename T, auto Tables, uint16_t TypeSum, uint16_t N>
class ParamSpecTableInterface : public RecordSpecInterface<T> {
    static_assert(specTableLength<Tables> == TypeSum, "one table per type");

public:
    using TypeLeaf = ModelSrv_vst_kelta_keltb::ModelLeafBase<unsigned char>;

    uint16_t typeSum() override { return TypeSum; }
    uint16_t parameterSum() override { return N; }

    bool isEnableUpdate(uint16_t p) override
    {
        if (p == ModelSrv_vst_kelta_keltb::ModelPartIndex_All)
            return true;
        if (p == ModelSrv_vst_kelta_keltb::ModelPartIndex_Void)
            return false;
        return record(p).count != 0;
    }

    // Binds the leaf whose value selects the table; not owned.
    virtual void initTypeBase(TypeLeaf* leaf) { m_typeLeaf = leaf; }

    // The selected table: the leaf's value, or 0 without a leaf or for a
    // value that names no table.
    virtual uint16_t getTypeIndx()
    {
        if (m_typeLeaf == nullptr)
            return 0;
        unsigned char type = 0;
        m_typeLeaf->get(type, false);
        return type < TypeSum ? type : 0;
    }

protected:
    const ParamSpecRecord<T>& record(uint16_t p) override
    {
        if (p >= N)
            return this->absentRecord();
        return (*Tables)[this->getTypeIndx()][p];
    }

private:
    TypeLeaf* m_typeLeaf = nullptr;
};

} // namespace CMA_vst_kelta_keltb
