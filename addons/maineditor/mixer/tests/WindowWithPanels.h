#pragma once

// The real main window with the real panels of the panel factory, bound to
// a memory API and shown in the fake shell at the shell's usual size.

#include "addons/maineditor/mixer/MixerPanelFactory.h"
#include "addons/maineditor/window/MainEditorWindow.h"
#include "addons/maineditor/window/tests/fakes/FakeClientServices.h"

#include <memory>

namespace MainEditorTest {

class WindowWithPanels {
public:
    explicit WindowWithPanels(MemAPI_vst_kelta_keltb::IMemAPI* memapi)
        : window(std::make_unique<MainEditorIEditorExtensions_vst_kelta_keltb>(false, nullptr, &services,
                                                                               services.mainWidget, &factory))
    {
        window->EX_postInitialize(memapi);
        services.shell->resize(1014, 700);
        services.shell->show();
        window->show();
    }

    FakeClientServices services;
    MainEditor_vst_kelta_keltb::MixerPanelFactory factory;
    std::unique_ptr<MainEditorIEditorExtensions_vst_kelta_keltb> window;
};

} // namespace MainEditorTest
