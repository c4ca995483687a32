#include "vst/standalone/HostKeys.h"

#include <array>

namespace VstStandalone_vst_kelta_keltb {

namespace {

struct KeyRow {
    std::int16_t virtualKey;
    int qtKey;
    char character;
};

// The VST 3 virtual keys 1 to 71 in order, with the Qt key of each (unknown
// where Qt has none) and the text it gives (0 for none).
// clang-format off
constexpr std::array<KeyRow, 71> kKeyRows{{
    {1, Qt::Key_Backspace, 0}, {2, Qt::Key_Tab, 0}, {3, Qt::Key_Clear, 0}, {4, Qt::Key_Return, 0},
    {5, Qt::Key_Pause, 0}, {6, Qt::Key_Escape, 0}, {7, Qt::Key_Space, 0}, {8, Qt::Key_unknown, 0},
    {9, Qt::Key_End, 0}, {10, Qt::Key_Home, 0}, {11, Qt::Key_Left, 0}, {12, Qt::Key_Up, 0},
    {13, Qt::Key_Right, 0}, {14, Qt::Key_Down, 0}, {15, Qt::Key_PageUp, 0}, {16, Qt::Key_PageDown, 0},
    {17, Qt::Key_Select, 0}, {18, Qt::Key_Printer, 0}, {19, Qt::Key_Enter, 0}, {20, Qt::Key_Print, 0},
    {21, Qt::Key_Insert, 0}, {22, Qt::Key_Delete, 0}, {23, Qt::Key_Help, 0},
    {24, Qt::Key_0, '0'}, {25, Qt::Key_1, '1'}, {26, Qt::Key_2, '2'}, {27, Qt::Key_3, '3'}, {28, Qt::Key_4, '4'},
    {29, Qt::Key_5, '5'}, {30, Qt::Key_6, '6'}, {31, Qt::Key_7, '7'}, {32, Qt::Key_8, '8'}, {33, Qt::Key_9, '9'},
    {34, Qt::Key_Asterisk, '*'}, {35, Qt::Key_Plus, '+'}, {36, Qt::Key_Comma, ','}, {37, Qt::Key_Minus, '-'},
    {38, Qt::Key_Period, '.'}, {39, Qt::Key_Slash, '/'},
    {40, Qt::Key_F1, 0}, {41, Qt::Key_F2, 0}, {42, Qt::Key_F3, 0}, {43, Qt::Key_F4, 0}, {44, Qt::Key_F5, 0},
    {45, Qt::Key_F6, 0}, {46, Qt::Key_F7, 0}, {47, Qt::Key_F8, 0}, {48, Qt::Key_F9, 0}, {49, Qt::Key_F10, 0},
    {50, Qt::Key_F11, 0}, {51, Qt::Key_F12, 0},
    {52, Qt::Key_NumLock, 0}, {53, Qt::Key_ScrollLock, 0}, {54, Qt::Key_Shift, 0}, {55, Qt::Key_Control, 0},
    {56, Qt::Key_Alt, 0}, {57, Qt::Key_Equal, 0},
    {58, Qt::Key_unknown, 0}, {59, Qt::Key_unknown, 0}, {60, Qt::Key_unknown, 0}, {61, Qt::Key_unknown, 0},
    {62, Qt::Key_unknown, 0}, {63, Qt::Key_unknown, 0}, {64, Qt::Key_unknown, 0},
    {65, Qt::Key_F13, 0}, {66, Qt::Key_F14, 0}, {67, Qt::Key_F15, 0}, {68, Qt::Key_F16, 0}, {69, Qt::Key_F17, 0},
    {70, Qt::Key_F18, 0}, {71, Qt::Key_F19, 0},
}};
// clang-format on

constexpr std::array<std::pair<Qt::KeyboardModifier, std::int16_t>, 4> kModifierBits{{
    {Qt::ShiftModifier, 1},
    {Qt::AltModifier, 2},
    {Qt::ControlModifier, 4},
    {Qt::MetaModifier, 8},
}};

const KeyRow* rowOf(int qtKey)
{
    for (auto row = kKeyRows.rbegin(); row != kKeyRows.rend(); ++row)
        if (row->qtKey == qtKey)
            return &*row;
    return nullptr;
}

} // namespace

HostKey hostKey(int qtKey, Qt::KeyboardModifiers modifiers)
{
    HostKey key;
    if (const KeyRow* row = rowOf(qtKey)) {
        key.virtualKey = row->virtualKey;
        key.character = static_cast<char16_t>(row->character);
    } else {
        key.character = static_cast<char16_t>(qtKey & 0xFFFF);
        const char16_t c = key.character;
        if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z'))
            key.virtualKey = static_cast<std::int16_t>(c + 80);
        else if (c == u' ')
            key.virtualKey = 7;
    }
    for (const auto& [modifier, bit] : kModifierBits)
        if (modifiers.testFlag(modifier))
            key.modifiers = static_cast<std::int16_t>(key.modifiers | bit);
    return key;
}

float wheelDistance(int angleDelta)
{
    return static_cast<float>(angleDelta / 120);
}

} // namespace VstStandalone_vst_kelta_keltb
