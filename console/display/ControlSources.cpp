#include "console/display/ControlSources.h"

#include <iterator>

namespace ConsoleDisplay {

namespace {

struct Source {
    const char* name;
    short controlNumberParameter;
};

// By source value; the parameters are kFc1ControlNumber, kFsAssign,
// kRbControlNumber, kBcControlNumber, kAssign1ControlNumber,
// kAssign2ControlNumber, kFc2ControlNumber, kAssignableSwitch1Assign and
// kAssignableSwitch2Assign of the system block.
constexpr Source sources[] = {
    {"PitchBend", 0}, {"ModWheel", 0}, {"AfterTch", 0}, {"FootCtrl", 18},  {"FootSw", 14},    {"Ribbon", 13},
    {"Breath", 17},   {"Assign1", 15}, {"Assign2", 16}, {"FootCtrl2", 19}, {"A.Func 1", 20}, {"A.Func 2", 21},
};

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
    const Source* found = find(source);
    return found == nullptr ? 0 : found->controlNumberParameter;
}

} // namespace ConsoleDisplay
