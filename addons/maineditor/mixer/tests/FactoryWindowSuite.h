#pragma once

// A main window with the panel factory's real panels (the six mixers, the
// keyboard panel, the tree) on the real memory API stack, shown, made once
// for a whole suite: making it is the slow part.

#include "addons/maineditor/mixer/tests/WindowWithPanels.h"
#include "addons/maineditor/window/tests/fakes/InstrumentStack.h"

#include <gtest/gtest.h>

#include <memory>

namespace MainEditorTest {

class FactoryWindowSuite : public ::testing::Test {
protected:
    struct Shared {
        InstrumentStack stack;
        WindowWithPanels panels{stack.memapi.get()};
    };

    static void SetUpTestSuite() { shared = std::make_unique<Shared>(); }
    static void TearDownTestSuite() { shared.reset(); }

    static inline std::unique_ptr<Shared> shared;
    InstrumentStack& stack = shared->stack;
    MainEditorIEditorExtensions_vst_kelta_keltb* window = shared->panels.window.get();
};

} // namespace MainEditorTest
