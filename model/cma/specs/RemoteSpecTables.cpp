#include "model/cma/specs/RemoteSpecTables.h"

#include "model/cma/specs/SpecRows.h"

namespace CMA_vst_kelta_keltb {

using namespace SpecRows;

namespace {

constexpr const char* outSelect[] = {"Remote", "CC"};
constexpr const char* polarity[] = {"normal", "reverse"};
constexpr ValueNames outSelectStrings = valueNames(outSelect);
constexpr ValueNames polarityStrings = valueNames(polarity);

} // namespace

constexpr Param8Spec remoteCommonParam8Spec[RemoteCommonParam8::Sum] = {
    row8("Knob/Slider Out Select", 0, 1, 0, &outSelectStrings),
    row8("Slider Remote Polarity", 0, 1, 0, &polarityStrings),
};

constexpr Param8Spec remoteControllerParam8Spec[RemoteControllerParam8::Sum] = {
    row8("Control Change Number", 0, 127, 0),
    row8("Parameter Display Type", 0, 1, 0),
};

// Each table holds a written row for every index of its enumeration.
static_assert(everyRowWritten(remoteCommonParam8Spec));
static_assert(everyRowWritten(remoteControllerParam8Spec));

} // namespace CMA_vst_kelta_keltb
