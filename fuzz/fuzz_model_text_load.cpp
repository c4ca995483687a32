#include "fuzz/ModelTreeFuzz.h"
#include "fuzz/QuietErrors.h"

#include <sstream>

using namespace ModelTreeFuzz;

// Loads the input's text into a part of a served tree, on the server or
// through a client of it, and checks the text form's promises: a load that
// fails changes nothing, whatever the part saves it loads back, and what it
// loaded it saves and loads back unchanged.
//
// Input: the part to load (see PartLoad), then the text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzBytes input(data, size);
    PartLoad load(input);
    ModelPart& part = load.part();
    std::ostringstream before;
    const bool saved = part.save(before, load.idx()) == ModelRes_Success;
    std::istringstream text(input.rest());
    const bool loaded = part.load(text, load.force(), load.idx()) == ModelRes_Success;

    std::ostringstream after;
    if (part.save(after, load.idx()) != ModelRes_Success)
        return 0;
    if (saved && !loaded && after.str() != before.str())
        __builtin_trap();
    std::istringstream again(after.str());
    if (part.load(again, true, load.idx()) != ModelRes_Success)
        __builtin_trap();
    // Every value a forced load took in was corrected, so it comes back as
    // it was; values the tree was built with, or that an unforced load left
    // alone because they did not change, need not.
    std::ostringstream last;
    part.save(last, load.idx());
    if (loaded && load.force() && last.str() != after.str())
        __builtin_trap();
    return 0;
}
