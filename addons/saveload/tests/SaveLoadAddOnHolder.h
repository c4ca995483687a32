#pragma once

// The save/load add-on made by its factory and released as the shell
// releases it.

#include "addons/saveload/SaveLoadAddOn.h"

#include <memory>

namespace SaveLoadTest {

struct SaveLoadAddOnReleaser {
    void operator()(GenericEditor_vst_kelta_keltb::IGenericEditorPluginInterface* addOn) const { addOn->Release(); }
};
using SaveLoadAddOnHolder =
    std::unique_ptr<GenericEditor_vst_kelta_keltb::IGenericEditorPluginInterface, SaveLoadAddOnReleaser>;

} // namespace SaveLoadTest
