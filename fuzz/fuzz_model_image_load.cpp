#include "foundation/wstd/WDebug.h"
#include "fuzz/ModelTreeFuzz.h"

#include <cstdlib>
#include <cstring>

using namespace ModelTreeFuzz;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    WSTD_vst_kelta_keltb::WDebug::setErrorMode(false);
    return 0;
}

// Sets the input as the raw memory image of a part of a served tree, on the
// server or through a client of it, turned to the other byte order first
// when asked; then takes the image back.
//
// Input: the tree byte, a flags byte (bit 0: force; bit 1: through a client;
// bit 2: invert the byte order first), the walked part path, the element
// index, then the image.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzBytes input(data, size);
    const uint8_t kind = input.byte();
    const uint8_t flags = input.byte();
    ServedTree served(kind);
    ModelRoot& root = (flags & 2) != 0 ? served.client(kind) : served.root();
    ModelPart* part = pickPart(root, input);
    const uint16_t idx = pickIndex(input);
    const std::string bytes = input.rest();
    // A heap copy of exactly the input's size, so that reading past it is caught.
    void* image = std::malloc(bytes.size() == 0 ? 1 : bytes.size());
    std::memcpy(image, bytes.data(), bytes.size());
    if ((flags & 4) != 0 && bytes.size() >= part->getMemorySize(idx))
        part->invertMemoryImageEndian(image, idx);
    part->setMemoryImage(image, static_cast<uint32_t>(bytes.size()), (flags & 1) != 0, idx);
    uint32_t taken = 0;
    image = part->createMemoryImage(taken, image, idx);
    ModelPart::destroyMemoryImage(image);
    return 0;
}
