/*
 * Answers size, range and record questions from a pointer and a length taken at construction. The
 * records are not copied, so the table must outlive the object.
 */
#include "model/cma/specs/ParamSpecInterface.h"

namespace CMA_vst_kelta_keltb {

template <typename T>
RecordRunSpecInterface<T>::RecordRunSpecInterface(const ParamSpecRecord<T>* records, uint16_t size)
    : m_records(records), m_size(size)
{
}

template <typename T> uint16_t RecordRunSpecInterface<T>::parameterSum()
{
    return m_size;
}

template <typename T> ModelSrv_vst_kelta_keltb::ParameterRange<T> RecordRunSpecInterface<T>::range(uint16_t p)
{
    const ParamSpecRecord<T>& bounds = runRecord(p);
    return {bounds.minimum, bounds.maximum};
}

template <typename T> const ParamSpecRecord<T>& RecordRunSpecInterface<T>::record(uint16_t p)
{
    return runRecord(p);
}

// The header declares these three instantiations extern, so another value type needs a line in
// both places.
template class RecordRunSpecInterface<unsigned char>;
template class RecordRunSpecInterface<unsigned short>;
template class RecordRunSpecInterface<unsigned int>;

} // namespace CMA_vst_kelta_keltb
