/*
 * Turns the main window's state into a fixed-length byte record and back. Writing zero-fills the
 * record and copies each field to its offset; reading checks the length first, then tests the
 * selection fields one by one, so a bad value drops that field alone. Both directions share one
 * offset table, so a moved field must move there.
 */
#include "addons/maineditor/state/MainWindowState.h"

#include <cstring>

namespace MainEditor_vst_kelta_keltb {

namespace {

// Byte offsets of the record's fields; bytes 1-3 and 90-91 are padding.
enum Offset : int {
    EditScreenAt = 0,
    ActiveTabAt = 4,
    PartTabAreaAt = 8,
    AudioInputTabAreaAt = 12,
    CurrentPartAt = 16,
    CurrentAudioInputPartAt = 20,
    // Three words at 24, 28 and 32 bring the tree state to 36; its 52 bytes end at 88, and the two
    // keyboard bytes end at 90.
    LibraryStatesAt = 24,
    TreeStateAt = 36,
    KeyboardStateAt = 88,
};

// The valid values of a selection field.
struct FieldRange {
    int32_t lowest;
    int32_t highest;
    int32_t step;
};
constexpr FieldRange ActiveTabs{1, 2, 1};
constexpr FieldRange PartTabAreas{0, 1, 1};
// Step 2 leaves a gap: 0 and 2 pass, 1 does not.
constexpr FieldRange AudioInputTabAreas{0, 2, 2};
constexpr FieldRange Parts{0, 15, 1};
// The audio-input area holds one part.
constexpr FieldRange AudioInputParts{0, 0, 1};

// Copies bytes because the record promises no int32_t alignment. The offset is not checked here;
// read() has tested the length before.
int32_t wordAt(const QByteArray& record, int offset)
{
    int32_t value = 0;
    std::memcpy(&value, record.constData() + offset, sizeof value);
    return value;
}

void putWord(QByteArray& record, int offset, int32_t value)
{
    std::memcpy(record.data() + offset, &value, sizeof value);
}

std::optional<int32_t> fieldAt(const QByteArray& record, int offset, FieldRange range)
{
    const int32_t value = wordAt(record, offset);
    // The bounds come first, so the subtraction cannot go negative or overflow, even for
    // INT32_MIN.
    if (value < range.lowest || value > range.highest || (value - range.lowest) % range.step != 0)
        return std::nullopt;
    return value;
}

} // namespace

QByteArray MainWindowStateRecord::write(const MainWindowState& state)
{
    // Bytes no later step writes, the padding, stay 0, so equal states give equal records.
    QByteArray record(Size, '\0');
    record[EditScreenAt] = state.editScreenShown ? 1 : 0;
    putWord(record, ActiveTabAt, state.activeTab);
    putWord(record, PartTabAreaAt, state.partTabArea);
    putWord(record, AudioInputTabAreaAt, state.audioInputTabArea);
    putWord(record, CurrentPartAt, state.currentPart);
    putWord(record, CurrentAudioInputPartAt, state.currentAudioInputPart);
    for (std::size_t i = 0; i < state.libraryStates.size(); ++i)
        putWord(record, LibraryStatesAt + int(i * sizeof(int32_t)), state.libraryStates[i]);
    std::memcpy(record.data() + TreeStateAt, state.treeState.data(), state.treeState.size());
    std::memcpy(record.data() + KeyboardStateAt, state.keyboardState.data(), state.keyboardState.size());
    return record;
}

std::optional<MainWindowStateRead> MainWindowStateRecord::read(const QByteArray& record)
{
    // Every fixed offset below relies on this length.
    if (record.size() != Size)
        return std::nullopt;
    MainWindowStateRead state;
    // Any nonzero byte counts as shown.
    state.editScreenShown = record[EditScreenAt] != 0;
    state.activeTab = fieldAt(record, ActiveTabAt, ActiveTabs);
    state.partTabArea = fieldAt(record, PartTabAreaAt, PartTabAreas);
    state.audioInputTabArea = fieldAt(record, AudioInputTabAreaAt, AudioInputTabAreas);
    state.currentPart = fieldAt(record, CurrentPartAt, Parts);
    state.currentAudioInputPart = fieldAt(record, CurrentAudioInputPartAt, AudioInputParts);
    for (std::size_t i = 0; i < state.libraryStates.size(); ++i)
        state.libraryStates[i] = wordAt(record, LibraryStatesAt + int(i * sizeof(int32_t)));
    std::memcpy(state.treeState.data(), record.constData() + TreeStateAt, state.treeState.size());
    std::memcpy(state.keyboardState.data(), record.constData() + KeyboardStateAt, state.keyboardState.size());
    return state;
}

} // namespace MainEditor_vst_kelta_keltb
