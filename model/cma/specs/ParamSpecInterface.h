#pragma once

#include "model/cma/specs/RecordSpecInterface.h"

#include <iterator>

namespace CMA_vst_kelta_keltb {

// Answers every question about a block from a run of records of a constant
// table; holds no state but where the run is. Instantiated once, in the
// library, for the three value types.
template <typename T> class ORV_CMA_EXPORT RecordRunSpecInterface : public RecordSpecInterface<T> {
public:
    RecordRunSpecInterface(const ParamSpecRecord<T>* records, uint16_t size);

    uint16_t parameterSum() override;

    // Every edit asks for its parameter's range: answered from the run here,
    // with no further virtual call.
    ModelSrv_vst_kelta_keltb::ParameterRange<T> range(uint16_t p) override;

protected:
    // An index beyond the block reads as a parameter the table does not have.
    const ParamSpecRecord<T>& record(uint16_t p) override;

private:
    const ParamSpecRecord<T>& runRecord(uint16_t p) const
    {
        return p < m_size ? m_records[p] : this->absentRecord();
    }

    const ParamSpecRecord<T>* m_records;
    uint16_t m_size;
};

extern template class RecordRunSpecInterface<unsigned char>;
extern template class RecordRunSpecInterface<unsigned short>;
extern template class RecordRunSpecInterface<unsigned int>;

// The value spec of a block over the first N records of Table.
template <typename T, auto Table, uint16_t N> class ParamSpecInterface : public RecordRunSpecInterface<T> {
    static_assert(specTableLength<Table> >= N, "table shorter than the block");

public:
    ParamSpecInterface() : RecordRunSpecInterface<T>(std::data(*Table), N) {}
};

} // namespace CMA_vst_kelta_keltb
