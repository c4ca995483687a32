#include "fuzz/ModelTreeFuzz.h"
#include "fuzz/QuietErrors.h"

#include <sstream>

using namespace ModelTreeFuzz;

// Loads the input's text into a part of a served tree, on the server or
// through a client of it; then saves the part as text.
//
// Input: the part to load (see PartLoad), then the text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzBytes input(data, size);
    PartLoad load(input);
    std::istringstream text(input.rest());
    load.part().load(text, load.force(), load.idx());
    std::ostringstream saved;
    load.part().save(saved, load.idx());
    return 0;
}
