#pragma once

#include "model/cma/specs/RecordSpecInterface.h"
#include "servers/modelsrv/ModelConstants.h"
#include "servers/modelsrv/ModelLeaf.h"

#include <bitset>
#include <cstring>

namespace CMA_vst_kelta_keltb {

// A spec with one table per voice type (0 normal, 1 drum): every answer
// comes from the table that the bound type leaf selects at the moment of the
// question. Rows with count 0 are parameters the selected type does not have;
// their changes are not passed on. What every table writes alike for a row
// is answered without reading the type leaf: an edit asks mostly for counts
// and bounds, which most rows share.
template <typename T, auto Tables, uint16_t TypeSum, uint16_t N>
class ParamSpecTableInterface : public RecordSpecInterface<T> {
    static_assert(specTableLength<Tables> == TypeSum, "one table per type");

public:
    using TypeLeaf = ModelSrv_vst_kelta_keltb::ModelLeafBase<unsigned char>;

    ParamSpecTableInterface()
    {
        for (uint16_t p = 0; p < N; ++p) {
            m_alike[p] = true;
            m_boundsAlike[p] = true;
            for (uint16_t type = 1; type < TypeSum; ++type) {
                m_alike[p] = m_alike[p] && sameRecord((*Tables)[0][p], (*Tables)[type][p]);
                m_boundsAlike[p] = m_boundsAlike[p] && sameBounds((*Tables)[0][p], (*Tables)[type][p]);
            }
        }
    }

    uint16_t typeSum() override { return TypeSum; }
    uint16_t parameterSum() override { return N; }

    bool isEnableUpdate(uint16_t p) override
    {
        if (p == ModelSrv_vst_kelta_keltb::ModelPartIndex_All)
            return true;
        if (p == ModelSrv_vst_kelta_keltb::ModelPartIndex_Void)
            return false;
        return boundsRecord(p).count != 0;
    }

    // Every edit asks for its parameter's range: answered here, reading the
    // type leaf at most once and with no further virtual call.
    ModelSrv_vst_kelta_keltb::ParameterRange<T> range(uint16_t p) override
    {
        const ParamSpecRecord<T>& bounds = boundsRecord(p);
        return {bounds.minimum, bounds.maximum};
    }

    // Binds the leaf whose value selects the table; not owned.
    virtual void initTypeBase(TypeLeaf* leaf) { m_typeLeaf = leaf; }

    // The selected table: the leaf's value, or 0 without a leaf or for a
    // value that names no table. Every value a block takes in asks for it,
    // so a leaf that has its bytes in an image is read there: a leaf has
    // them only while it lies in a model tree, whose root answers a read
    // without force from those same bytes on either side. A leaf without
    // them is asked through get().
    uint16_t getTypeIndx()
    {
        if (m_typeLeaf == nullptr)
            return 0;
        unsigned char type = 0;
        if (m_typeLeaf->memory != nullptr)
            std::memcpy(&type, m_typeLeaf->memory, sizeof type);
        else
            m_typeLeaf->get(type, false);
        return type < TypeSum ? type : 0;
    }

protected:
    const ParamSpecRecord<T>& record(uint16_t p) override { return selectedRecord(p, m_alike); }

private:
    // A record whose count and bounds are those of the selected table.
    const ParamSpecRecord<T>& boundsRecord(uint16_t p) { return selectedRecord(p, m_boundsAlike); }

    // The selected table's record of p, or the first table's where `alike`
    // says that every table answers alike.
    const ParamSpecRecord<T>& selectedRecord(uint16_t p, const std::bitset<N>& alike)
    {
        if (p >= N)
            return this->absentRecord();
        return (*Tables)[alike[p] ? 0 : getTypeIndx()][p];
    }

    TypeLeaf* m_typeLeaf = nullptr;
    std::bitset<N> m_alike;       // rows written alike in every table
    std::bitset<N> m_boundsAlike; // rows of the same count and bounds in every table
};

} // namespace CMA_vst_kelta_keltb
