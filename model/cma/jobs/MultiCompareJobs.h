#pragma once

#include "orv_cma_export.h"

#include "model/cma/jobs/CompareBuffers.h"
#include "model/cma/jobs/MultiJobs.h"

#include <functional>

namespace CMA_vst_kelta_keltb {

// Begins a comparison of the multi side: the arpeggio stops and `escape`
// writes the edit into the key-0 buffer, emptied first, followed, with
// `withMode`, by the editor's edit flag. Answers `escape`'s result.
ORV_CMA_EXPORT uint32_t keepMultiEdit(MultiRecallBase& job, CompareBuffers& buffers, bool withMode,
                                      const std::function<uint32_t(ContSrv_vst_kelta_keltb::Data*)>& escape);
// Ends it: the models hear their changes again, the arpeggio stops and
// `recall` brings back what the key-0 buffer keeps (`parts` receives the
// number of parts read), then, with `withMode`, the edit flag kept behind
// it; JOB::Result_DoNothing when nothing was kept. With `clear` the buffer
// is emptied afterwards.
ORV_CMA_EXPORT uint32_t recallMultiEdit(
    MultiRecallBase& job, CompareBuffers& buffers, bool withMode, bool clear,
    const std::function<uint32_t(ContSrv_vst_kelta_keltb::Data*, uint32_t& parts)>& recall);

// Compares the edited multi with its stored one, through commands only
// (no arguments): 3 begins (the multi and, for this job, the voices of the
// edited parts go into compare buffers and the stored multi is loaded,
// the multi side's updates then off), 2 ends (the edit comes back: edited
// part voices from their buffers, the others from their voice contents;
// JOB::Result_DoNothing when nothing was kept). The base of the multi
// recall, copy and audition jobs, which keep no part voices.
class ORV_CMA_EXPORT MixRecallCompare : public MultiReflect {
public:
    MixRecallCompare(JobTools* tools, uint32_t eventId);
    ~MixRecallCompare() override;

    uint32_t execOther(MemoryHolder* args, MemoryHolder* reply, unsigned char command) override;
    virtual uint32_t execRecall(MemoryHolder& args, MemoryHolder* reply);
    virtual uint32_t execEscape(MemoryHolder& args, MemoryHolder* reply);

    // With `withMode` the editor's multi edit flag is kept behind the multi
    // (and restored); with `reload` the stored multi is loaded.
    uint32_t escapeEditBuffer(bool withMode, bool reload);
    // With `clear` the buffer is emptied afterwards.
    uint32_t recellEditBuffer(bool withMode, bool clear);
    // `parts` receives the number of parts read; a content that does not
    // fit answers JOB::Result_OpenContentsError and loads nothing.
    uint32_t recallMixContents(Data* data, uint32_t& parts);
    uint32_t escapeMixContents(Data* data);

    Data* getCompareBuffer(bool rewind) { return &m_multi.get(0, rewind); }
    void delCompareBuffer() { m_multi.emptied(0); }
    Data* getCompareBuffer(uint16_t part, bool rewind) { return &m_parts.get(part, rewind); }
    void delCompareBuffer(uint16_t part) { m_parts.remove(part); }

private:
    // Only the multi compare job itself keeps the parts' edited voices.
    bool keepsPartVoices() const;

    CompareBuffers m_multi;
    CompareBuffers m_parts;
};

} // namespace CMA_vst_kelta_keltb
