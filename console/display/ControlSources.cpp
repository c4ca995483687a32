/*
 * Looks up a controller source by its number in one table and answers either its name or its
 * system parameter. Both public functions go through the same range check and fall back to an
 * empty text or 0.
 */
#include "console/display/ControlSources.h"

#include "console/addresses/AddressCatalogue.h"

#include <iterator>

namespace ConsoleDisplay_vst_kelta_keltb {

namespace {

struct Source {
    const char* name;
    short controlNumberParameter;
};

namespace SystemParam8 = ConsoleAddresses_vst_kelta_keltb::Block::SystemParam8;

// By source value, with the system parameter that holds the source's
// controller number or function; 0 for none.
constexpr Source sources[] = {
    {"PitchBend", 0},
    {"ModWheel", 0},
    {"AfterTch", 0},
    {"FootCtrl", SystemParam8::kFc1ControlNumber},
    {"FootSw", SystemParam8::kFsAssign},
    {"Ribbon", SystemParam8::kRbControlNumber},
    {"Breath", SystemParam8::kBcControlNumber},
    {"Assign1", SystemParam8::kAssign1ControlNumber},
    {"Assign2", SystemParam8::kAssign2ControlNumber},
    {"FootCtrl2", SystemParam8::kFc2ControlNumber},
    {"A.Func 1", SystemParam8::kAssignableSwitch1Assign},
    {"A.Func 2", SystemParam8::kAssignableSwitch2Assign},
};

// The source value is the array position, so the order of the entries is the numbering: 3 gives
// FootCtrl, 12 gives nullptr.
const Source* find(int source)
{
    if (source < 0 || source >= static_cast<int>(std::size(sources)))
        return nullptr;
    return &sources[source];
}

} // namespace

std::string controlSourceName(int source)
{
    const Source* found = find(source);
    return found == nullptr ? std::string() : found->name;
}

short controlNumberParameter(int source)
{
    // 0 stands both for a value out of range and for a source without such a parameter, as 1
    // (ModWheel).
    const Source* found = find(source);
    return found == nullptr ? 0 : found->controlNumberParameter;
}

} // namespace ConsoleDisplay_vst_kelta_keltb
