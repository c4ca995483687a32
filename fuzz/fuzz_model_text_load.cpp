#include "fuzz/ModelTreeFuzz.h"
#include "fuzz/QuietErrors.h"

#include <sstream>
#include <string>

using namespace ModelTreeFuzz;

namespace {

// The part's raw memory image at idx, as its tree serves it.
std::string imageOf(ModelPart& part, uint16_t idx)
{
    uint32_t size = 0;
    void* image = part.createMemoryImage(size, nullptr, idx);
    std::string bytes(static_cast<const char*>(image), image != nullptr ? size : 0);
    ModelPart::destroyMemoryImage(image);
    return bytes;
}

} // namespace

// Loads the input's text into a part of a served tree, on the server or
// through a client of it, and checks the text form's promises: a load that
// fails changes nothing, whatever the part saves it loads back, and after a
// forced load that loading back changes nothing.
//
// Input: the part to load (see PartLoad), then the text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzBytes input(data, size);
    PartLoad load(input);
    ModelPart& part = load.part();
    const std::string before = imageOf(part, load.idx());
    std::istringstream text(input.rest());
    const bool loaded = part.load(text, load.force(), load.idx()) == ModelRes_Success;
    const std::string after = imageOf(part, load.idx());
    if (!loaded && after != before)
        __builtin_trap();

    std::ostringstream saved;
    if (part.save(saved, load.idx()) != ModelRes_Success)
        return 0;
    std::istringstream again(saved.str());
    if (part.load(again, true, load.idx()) != ModelRes_Success)
        __builtin_trap();
    // Every value a forced load took in was corrected, so it reads back as it
    // is; values the tree was built with, or that an unforced load left alone
    // because they did not change, need not.
    if (loaded && load.force() && imageOf(part, load.idx()) != after)
        __builtin_trap();
    return 0;
}
