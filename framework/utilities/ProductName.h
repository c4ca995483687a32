#pragma once

namespace NS_Utilities_vst_kelta_keltb {

// The product's name in the names of things a program or a log reads (JACK
// clients, lines on standard error), one definition for every layer.
inline constexpr char ProductTag[] = "KELTA_KELTB";

} // namespace NS_Utilities_vst_kelta_keltb
