#pragma once

#include "orv_cma_export.h"

#include "model/cma/jobs/JobResults.h"

#include "servers/evtsrv/MemoryHolder.h"

#include <cstdint>
#include <map>
#include <memory>

namespace ContSrv_vst_kelta_keltb {
class Data;
} // namespace ContSrv_vst_kelta_keltb

namespace CMA_vst_kelta_keltb {

class JobReceiver;
class VoiceRecallBase;

// Content buffers in memory by key (a part, or a voice type), each holding
// a content in its stored layout. A buffer is made when first asked for;
// one whose payload is empty holds nothing.
class ORV_CMA_EXPORT CompareBuffers {
public:
    using Data = ContSrv_vst_kelta_keltb::Data;

    CompareBuffers();
    ~CompareBuffers();

    CompareBuffers(const CompareBuffers&) = delete;
    CompareBuffers& operator=(const CompareBuffers&) = delete;

    // The key's buffer, rewound to its first payload byte when `rewind` is
    // set; never null.
    Data& get(uint16_t key, bool rewind);
    // The key's buffer emptied, to be written from its start: a shorter
    // content never keeps the tail of a longer one written before.
    Data& emptied(uint16_t key);
    void remove(uint16_t key);

    static bool isEmpty(const Data& data);
    // `source`'s payload as the key's whole content.
    void copy(uint16_t key, const Data& source);

private:
    std::map<uint16_t, std::unique_ptr<Data>> m_buffers;
};

// Puts a voice kept in `buffer` (at its position) back into the part as a
// voice reflect does, with the output suspended as for a load; false when
// the buffer's content does not fit the voice and nothing was loaded.
ORV_CMA_EXPORT bool restoreVoice(VoiceRecallBase& job, ContSrv_vst_kelta_keltb::Data& buffer, uint16_t part);

// The commands of a compare job: 2 ends the comparison (execRecall), 3
// begins it (execEscape); any other answers JOB::Result_ArgumentError.
template <typename Job>
uint32_t runCompareCommand(Job& job, EvtSrv_vst_kelta_keltb::MemoryHolder* args,
                           EvtSrv_vst_kelta_keltb::MemoryHolder* reply, unsigned char command)
{
    if (args == nullptr)
        return JOB::Result_NoneArgumentBufferError;
    if (command == 2)
        return job.execRecall(*args, reply);
    if (command == 3)
        return job.execEscape(*args, reply);
    return JOB::Result_ArgumentError;
}

// Runs a recall buffer job's event with the one argument `enable`, which
// lets it save edits or not (it takes the switch in voice state only; a
// refusal elsewhere is no failure of the caller). Nothing without a job.
ORV_CMA_EXPORT void enableRecallBufferEscape(JobReceiver* recall, bool enable);

// An unsigned 32-bit value kept behind a content in a buffer; 0 when none.
ORV_CMA_EXPORT void appendValue(ContSrv_vst_kelta_keltb::Data& buffer, uint32_t value);
ORV_CMA_EXPORT uint32_t readValue(ContSrv_vst_kelta_keltb::Data& buffer);

} // namespace CMA_vst_kelta_keltb
