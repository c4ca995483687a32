#include "fuzz/ModelTreeFuzz.h"
#include "fuzz/QuietErrors.h"
#include "servers/evtsrv/MemoryHolder.h"

using namespace ModelTreeFuzz;
using EvtSrv_vst_kelta_keltb::MemoryHolder;

// Loads the input as an event buffer into a part of a served tree, on the
// server or through a client of it; then saves the part into a buffer.
//
// Input: the part to load (see PartLoad; flag bit 2: the buffer's values are
// big-endian), then the buffer's payload.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzBytes input(data, size);
    PartLoad load(input);
    const std::string payload = input.rest();
    MemoryHolder holder(load.flag(2) ? MemoryHolder::ByteOrder_Big : MemoryHolder::ByteOrder_Little,
                        MemoryHolder::PayloadSize_Default);
    holder.writeBytes(payload.data(), static_cast<unsigned int>(payload.size()));
    load.part().load(holder, load.force(), load.idx());
    MemoryHolder saved(MemoryHolder::PayloadSize_Default);
    load.part().save(saved, load.idx());
    return 0;
}
