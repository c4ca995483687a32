#include "fuzz/ModelTreeFuzz.h"
#include "fuzz/QuietErrors.h"

#include <cstdlib>
#include <cstring>

using namespace ModelTreeFuzz;

// Sets the input as the raw memory image of a part of a served tree, on the
// server or through a client of it, turned to the other byte order first
// when asked; then takes the image back.
//
// Input: the part to load (see PartLoad; flag bit 2: invert the byte order
// first), then the image.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzBytes input(data, size);
    PartLoad load(input);
    ModelPart& part = load.part();
    const std::string bytes = input.rest();
    // A heap copy of exactly the input's size, so that reading past it is caught.
    void* image = std::malloc(bytes.size() == 0 ? 1 : bytes.size());
    std::memcpy(image, bytes.data(), bytes.size());
    if (load.flag(2) && bytes.size() >= part.getMemorySize(load.idx()))
        part.invertMemoryImageEndian(image, load.idx());
    part.setMemoryImage(image, static_cast<uint32_t>(bytes.size()), load.force(), load.idx());
    uint32_t taken = 0;
    image = part.createMemoryImage(taken, image, load.idx());
    ModelPart::destroyMemoryImage(image);
    return 0;
}
