#pragma once

#include <QtCore/qnamespace.h>

#include <array>
#include <cstdint>
#include <utility>

// The keys and modifiers a VST 3 host and a plug-in's view exchange, in Qt's
// terms: one table for both directions (the bridge turns a host's key into a
// Qt event, the standalone host a Qt event into the view's key).
namespace VstHostKeys_vst_kelta_keltb {

// A VST 3 virtual key (1 to 71), the Qt key it stands for (Qt::Key_unknown
// where Qt has none) and the text it types (0 where it gives none).
struct Row {
    std::int16_t virtualKey;
    int qtKey;
    char character;
};

// One row per virtual key, 1 to 71 in order.
// clang-format off
inline constexpr std::array<Row, 71> kRows{{
    {1, Qt::Key_Backspace, 0},  {2, Qt::Key_Tab, 0},       {3, Qt::Key_Clear, 0},     {4, Qt::Key_Return, 0},
    {5, Qt::Key_Pause, 0},      {6, Qt::Key_Escape, 0},    {7, Qt::Key_Space, 0},     {8, Qt::Key_unknown, 0},
    {9, Qt::Key_End, 0},        {10, Qt::Key_Home, 0},     {11, Qt::Key_Left, 0},     {12, Qt::Key_Up, 0},
    {13, Qt::Key_Right, 0},     {14, Qt::Key_Down, 0},     {15, Qt::Key_PageUp, 0},   {16, Qt::Key_PageDown, 0},
    {17, Qt::Key_Select, 0},    {18, Qt::Key_Printer, 0},  {19, Qt::Key_Enter, 0},    {20, Qt::Key_Print, 0},
    {21, Qt::Key_Insert, 0},    {22, Qt::Key_Delete, 0},   {23, Qt::Key_Help, 0},
    {24, Qt::Key_0, '0'},       {25, Qt::Key_1, '1'},      {26, Qt::Key_2, '2'},      {27, Qt::Key_3, '3'},
    {28, Qt::Key_4, '4'},       {29, Qt::Key_5, '5'},      {30, Qt::Key_6, '6'},      {31, Qt::Key_7, '7'},
    {32, Qt::Key_8, '8'},       {33, Qt::Key_9, '9'},
    {34, Qt::Key_Asterisk, '*'}, {35, Qt::Key_Plus, '+'},  {36, Qt::Key_Comma, ','},  {37, Qt::Key_Minus, '-'},
    {38, Qt::Key_Period, '.'},  {39, Qt::Key_Slash, '/'},
    {40, Qt::Key_F1, 0},        {41, Qt::Key_F2, 0},       {42, Qt::Key_F3, 0},       {43, Qt::Key_F4, 0},
    {44, Qt::Key_F5, 0},        {45, Qt::Key_F6, 0},       {46, Qt::Key_F7, 0},       {47, Qt::Key_F8, 0},
    {48, Qt::Key_F9, 0},        {49, Qt::Key_F10, 0},      {50, Qt::Key_F11, 0},      {51, Qt::Key_F12, 0},
    {52, Qt::Key_NumLock, 0},   {53, Qt::Key_ScrollLock, 0},
    {54, Qt::Key_Shift, 0},     {55, Qt::Key_Control, 0},  {56, Qt::Key_Alt, 0},      {57, Qt::Key_Equal, 0},
    {58, Qt::Key_unknown, 0},   {59, Qt::Key_unknown, 0},  {60, Qt::Key_unknown, 0},  {61, Qt::Key_unknown, 0},
    {62, Qt::Key_unknown, 0},   {63, Qt::Key_unknown, 0},  {64, Qt::Key_unknown, 0},
    {65, Qt::Key_F13, 0},       {66, Qt::Key_F14, 0},      {67, Qt::Key_F15, 0},      {68, Qt::Key_F16, 0},
    {69, Qt::Key_F17, 0},       {70, Qt::Key_F18, 0},      {71, Qt::Key_F19, 0},
}};
// clang-format on

// The row of a virtual key; null outside 1 to 71.
constexpr const Row* rowOf(int virtualKey)
{
    return virtualKey >= 1 && virtualKey <= int(kRows.size()) ? &kRows[std::size_t(virtualKey - 1)] : nullptr;
}

// The space key, a key of the table that types no text of its own.
inline constexpr int kSpaceKey = 7;

// Keys outside the table that type a digit or a capital letter: the
// character's code plus this offset (from 128 up).
inline constexpr int kAsciiKeyOffset = 80;
inline constexpr int kFirstAsciiKey = 128;

// The VST 3 modifier bits and the Qt modifier of each.
enum ModifierBit : std::int16_t { kShift = 1, kAlternate = 2, kCommand = 4, kControl = 8 };
inline constexpr std::array<std::pair<ModifierBit, Qt::KeyboardModifier>, 4> kModifiers{{
    {kShift, Qt::ShiftModifier},
    {kAlternate, Qt::AltModifier},
    {kCommand, Qt::ControlModifier},
    {kControl, Qt::MetaModifier},
}};

} // namespace VstHostKeys_vst_kelta_keltb
