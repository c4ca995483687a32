#pragma once

#include <string>

// The sources of a voice's controller sets: their names and, for the
// physical controllers that send a control number, the system parameter
// (element 1) that holds it.
namespace ConsoleDisplay_vst_kelta_keltb {

// "PitchBend" … "A.Func 2" for source values 0 to 11; empty otherwise.
std::string controlSourceName(int source);

// The system parameter whose value is the control number of the source
// (sources 3 to 11); 0 for a source without one.
short controlNumberParameter(int source);

// The foot switch's control numbers from 96 on mean a function, not a controller.
inline constexpr int kFootSwitchSource = 4;
inline constexpr int kFootSwitchFunctionNumbers = 96;

} // namespace ConsoleDisplay_vst_kelta_keltb
