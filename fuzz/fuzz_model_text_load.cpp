#include "foundation/wstd/WDebug.h"
#include "fuzz/ModelTreeFuzz.h"

#include <sstream>

using namespace ModelTreeFuzz;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    WSTD_vst_kelta_keltb::WDebug::setErrorMode(false);
    return 0;
}

// Loads the input's text into a part of a served tree, on the server or
// through a client of it; then saves the part as text.
//
// Input: the tree byte, a flags byte (bit 0: force; bit 1: through a
// client), the walked part path, the element index, then the text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzBytes input(data, size);
    const uint8_t kind = input.byte();
    const uint8_t flags = input.byte();
    ServedTree served(kind);
    ModelRoot& root = (flags & 2) != 0 ? served.client(kind) : served.root();
    ModelPart* part = pickPart(root, input);
    const uint16_t idx = pickIndex(input);
    std::istringstream text(input.rest());
    part->load(text, (flags & 1) != 0, idx);

    std::ostringstream saved;
    part->save(saved, idx);
    return 0;
}
