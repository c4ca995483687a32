#pragma once

#include "console_export.h"
#include "framework/memapi/IMemAPI.h"

#include <string>

// The instrument's names of model values, parameters and nodes: what the
// instrument assistant answers in place of the model-service assistant.
// Each answers false when it has no name of its own, so that the
// model-service assistant's name applies.
namespace ConsoleDisplay_vst_kelta_keltb {

using MemAPI_vst_kelta_keltb::TMemLeaf;

// For a whole effect block (index -1 of an 8- or 16-bit parameter array):
// the name of effect type `value`.
CONSOLE_EXPORT bool effectTypeName(const TMemLeaf& leaf, unsigned long value, std::string& name);

// For a parameter of a block of the parameter model: its element name and,
// when `enabled` is given, whether its value spec lets its changes through.
CONSOLE_EXPORT bool blockParamName(const TMemLeaf& leaf, std::string& name, bool* enabled);

// For an element node of a drum voice: "Drum Key " with the key's note and
// octave ("Drum Key C#0").
CONSOLE_EXPORT bool drumKeyNodeName(void* node, std::string& name);

// A node's own name as parameter paths show it: "param8" and "param16"
// vanish, "common" reads "Master", "insertion" reads "Common", names from
// "Fenlink" on stay, other names begin with a capital.
CONSOLE_EXPORT std::string pathNodeName(const std::string& name);

} // namespace ConsoleDisplay_vst_kelta_keltb
