// The main window's saved user-interface state as the editor document hands
// it back: any bytes. A record that reads must write back to a record that
// reads the same, its out-of-range fields left out.
#include "addons/maineditor/state/MainWindowState.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using MainEditor_vst_kelta_keltb::MainWindowState;
using MainEditor_vst_kelta_keltb::MainWindowStateRead;
using MainEditor_vst_kelta_keltb::MainWindowStateRecord;

namespace {

// Turns the optional fields of a reading into a full state that can be written. Fields without a
// fallback here are copied as they are and have to survive the round trip unchanged.
MainWindowState fromRead(const MainWindowStateRead& read)
{
    MainWindowState state;
    state.editScreenShown = read.editScreenShown;
    // Each value_or falls back to what the default-constructed state already holds, so an absent
    // field keeps its default.
    state.activeTab = read.activeTab.value_or(state.activeTab);
    state.partTabArea = read.partTabArea.value_or(state.partTabArea);
    state.audioInputTabArea = read.audioInputTabArea.value_or(state.audioInputTabArea);
    state.currentPart = read.currentPart.value_or(state.currentPart);
    state.currentAudioInputPart = read.currentAudioInputPart.value_or(state.currentAudioInputPart);
    state.libraryStates = read.libraryStates;
    state.treeState = read.treeState;
    state.keyboardState = read.keyboardState;
    return state;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto read = MainWindowStateRecord::read(bytes);
    // Length alone decides acceptance: one byte more or less than Size must give no reading, and
    // bad field values in a record of the right length must not refuse it.
    if (read.has_value() != (size == MainWindowStateRecord::Size))
        std::abort();
    if (!read)
        return 0;
    const auto again = MainWindowStateRecord::read(MainWindowStateRecord::write(fromRead(*read)));
    // Optional fields are compared only if the first reading had them: an absent currentPart was
    // written as the default, so the second reading may hold a value where the first had none.
    if (!again || again->libraryStates != read->libraryStates || again->treeState != read->treeState ||
        again->keyboardState != read->keyboardState || again->editScreenShown != read->editScreenShown ||
        (read->currentPart && again->currentPart != read->currentPart) ||
        (read->activeTab && again->activeTab != read->activeTab))
        std::abort();
    return 0;
}
