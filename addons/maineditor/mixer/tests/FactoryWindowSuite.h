#pragma once

// A main window with the panel factory's real panels (the six mixers, the
// keyboard panel, the tree) on the real memory API stack, shown, made once
// for a whole suite: making it is the slow part.

#include "addons/maineditor/mixer/MixerPanelFactory.h"
#include "addons/maineditor/window/MainEditorWindow.h"
#include "addons/maineditor/window/tests/fakes/FakeClientServices.h"
#include "addons/maineditor/window/tests/fakes/InstrumentStack.h"

#include <gtest/gtest.h>

#include <memory>

namespace MainEditorTest {

class FactoryWindowSuite : public ::testing::Test {
protected:
    struct Shared {
        InstrumentStack stack;
        FakeClientServices services;
        MainEditor_vst_kelta_keltb::MixerPanelFactory factory;
        std::unique_ptr<MainEditorIEditorExtensions_vst_kelta_keltb> window;
    };

    static void SetUpTestSuite()
    {
        shared = std::make_unique<Shared>();
        shared->window = std::make_unique<MainEditorIEditorExtensions_vst_kelta_keltb>(
            false, nullptr, &shared->services, shared->services.mainWidget, &shared->factory);
        shared->window->EX_postInitialize(shared->stack.memapi.get());
        shared->services.shell->show();
        shared->window->show();
    }
    static void TearDownTestSuite() { shared.reset(); }

    static inline std::unique_ptr<Shared> shared;
    InstrumentStack& stack = shared->stack;
    MainEditorIEditorExtensions_vst_kelta_keltb* window = shared->window.get();
};

} // namespace MainEditorTest
