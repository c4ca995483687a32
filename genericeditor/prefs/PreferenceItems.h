#pragma once

#include <array>
#include <optional>

// The editor's preference items: numbers with a QVariant each, their
// defaults and where they are kept. Item numbers are those of the settings
// store and of the host projects' state.
namespace GenericEditor_vst_kelta_keltb {

namespace PreferenceItem {
inline constexpr int DeviceNumber = 0;
// The ports chosen, by connection type (2 or another) and host kind.
inline constexpr int InputPort = 8;
inline constexpr int OutputPort = 9;
inline constexpr int ConnectionType = 521;
inline constexpr int InputPortType2 = 532;
inline constexpr int OutputPortType2 = 533;
inline constexpr int StandaloneInputPort = 569;
inline constexpr int StandaloneOutputPort = 570;
inline constexpr int StandaloneConnectionType = 573;
inline constexpr int StandaloneInputPortType2 = 582;
inline constexpr int StandaloneOutputPortType2 = 583;
inline constexpr int KeyboardSize = 531;
inline constexpr int SynchroniseAtStart = 566;
inline constexpr int ModeAtStart = 567;
// The proxies' MIDI thru; an item of the standalone host only.
inline constexpr int MidiThru = 587;
} // namespace PreferenceItem

struct NumericItem {
    int item;
    std::optional<int> defaultValue;
};

// In the order they are loaded and saved.
inline constexpr auto numericItems = std::to_array<NumericItem>({
    {0, 0},     {1, 1},     {2, 1},     {3, 1},     {4, 1},     {10, 1},    {5, {}},    {6, {}},
    {7, {}},    {13, {}},   {14, 0},    {15, 1},    {16, 1},    {17, 0},    {18, 0},    {19, 0},
    {20, 0},    {21, 0},    {560, 1},   {561, 0},   {562, 1},   {563, 0},   {564, 0},   {565, 1},
    {566, 1},   {538, 0},   {539, 0},   {512, 0},   {513, 0},   {514, 0},   {515, 0},   {516, 0},
    {517, 0},   {518, 0},   {519, 1},   {520, 1},   {521, 0},   {530, 0},   {531, 100}, {540, 1},
    {541, 0},   {567, 3},   {568, 0},
});
inline constexpr int midiThruDefault = 0;

// Texts, the empty text by default.
inline constexpr auto textItems = std::to_array<int>(
    {537, 542, 543, 544, 545, 546, 547, 548, 549, 550, 551, 552, 553, 554, 555, 556, 557});

// Port identities as text, in the order they are loaded and saved; the first
// two have the null identity as default.
inline constexpr auto standalonePortItems = std::to_array<int>(
    {569, 570, 571, 572, 573, 574, 575, 576, 577, 578, 579, 580, 581, 582, 583, 584, 585, 586});
inline constexpr auto otherHostPortItems = std::to_array<int>(
    {11, 8, 12, 9, 522, 523, 524, 525, 526, 527, 528, 529, 532, 533, 534, 535, 536, 558, 559});

// Items a host project's state does not carry: they stay as they are when
// one is loaded (and so does MidiThru in the standalone host).
inline constexpr auto keptOutOfDocument = std::to_array<int>({517, 518, 519, 520, 530, 531, 537, 540, 541, 567});

// Items the memory API keeps while the document has one, at element
// modelItemElement, channel 0, and their parameter there. No block of the
// instrument's address table registers this element.
inline constexpr short modelItemElement = 140;
struct ModelItem {
    int item;
    short param;
};
inline constexpr auto modelItems = std::to_array<ModelItem>({{5, 11}, {6, 9}, {7, 10}, {13, 12}});

} // namespace GenericEditor_vst_kelta_keltb
