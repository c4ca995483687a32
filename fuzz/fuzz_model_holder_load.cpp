#include "foundation/wstd/WDebug.h"
#include "fuzz/ModelTreeFuzz.h"
#include "servers/evtsrv/MemoryHolder.h"

using namespace ModelTreeFuzz;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    WSTD_vst_kelta_keltb::WDebug::setErrorMode(false);
    return 0;
}

// Loads the input as an event buffer into a part of a served tree, on the
// server or through a client of it; then saves the part into a buffer.
//
// Input: the tree byte, a flags byte (bit 0: force; bit 1: through a client;
// bit 2: the buffer's values are big-endian), the walked part path, the
// element index, then the buffer's payload.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using EvtSrv_vst_kelta_keltb::MemoryHolder;
    FuzzBytes input(data, size);
    const uint8_t kind = input.byte();
    const uint8_t flags = input.byte();
    ServedTree served(kind);
    ModelRoot& root = (flags & 2) != 0 ? served.client(kind) : served.root();
    ModelPart* part = pickPart(root, input);
    const uint16_t idx = pickIndex(input);
    const std::string payload = input.rest();
    MemoryHolder holder((flags & 4) != 0 ? MemoryHolder::ByteOrder_Big : MemoryHolder::ByteOrder_Little, 992);
    holder.writeBytes(payload.data(), static_cast<unsigned int>(payload.size()));
    part->load(holder, (flags & 1) != 0, idx);
    MemoryHolder saved(992);
    part->save(saved, idx);
    return 0;
}
