#include "vst/vstserver/HostKeyTable.h"

namespace VstServer_vst_kelta_keltb {

namespace {
// The VST 3 SDK's first ASCII virtual key (the digit 0) lies this far above
// the character's code.
constexpr int kAsciiVirtualKeyOffset = 80;
constexpr int kFirstAsciiVirtualKey = 128;
} // namespace

// clang-format off
const std::array<HostKeyRow, 71> kSdkKeyAndQtKeyList{{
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

namespace {
const HostKeyRow* rowOf(unsigned char virtualKey)
{
    if (virtualKey < 1 || virtualKey > kSdkKeyAndQtKeyList.size())
        return nullptr;
    return &kSdkKeyAndQtKeyList[virtualKey - 1];
}
} // namespace

int translateKey(char character, unsigned char virtualKey)
{
    if (const HostKeyRow* row = rowOf(virtualKey); row != nullptr && row->qtKey != Qt::Key_unknown)
        return row->qtKey;
    if (virtualKey >= kFirstAsciiVirtualKey)
        return virtualKey - kAsciiVirtualKeyOffset;
    return QChar::fromLatin1(character).toUpper().unicode();
}

QChar translateChar(char character, unsigned char virtualKey, unsigned char modifiers)
{
    if (modifiers != 0 && modifiers != kHostShift)
        return QChar(0);
    if (character != 0)
        return QChar::fromLatin1(character);
    if (const HostKeyRow* row = rowOf(virtualKey); row != nullptr && row->character != 0)
        return QChar::fromLatin1(row->character);
    if (virtualKey >= kFirstAsciiVirtualKey)
        return QChar(virtualKey - kAsciiVirtualKeyOffset);
    if (virtualKey == kHostSpaceKey)
        return QChar(u' ');
    return QChar(0);
}

Qt::KeyboardModifiers translateKeyboardModifiers(unsigned char modifiers)
{
    Qt::KeyboardModifiers result;
    if (modifiers & kHostShift)
        result |= Qt::ShiftModifier;
    if (modifiers & kHostAlternate)
        result |= Qt::AltModifier;
    if (modifiers & kHostCommand)
        result |= Qt::ControlModifier;
    if (modifiers & kHostControl)
        result |= Qt::MetaModifier;
    return result;
}

void checkKeyEvent(QEvent::Type type, int key, Qt::KeyboardModifiers& modifiers)
{
    Qt::KeyboardModifier own;
    switch (key) {
    case Qt::Key_Shift:
        own = Qt::ShiftModifier;
        break;
    case Qt::Key_Control:
        own = Qt::ControlModifier;
        break;
    case Qt::Key_Alt:
        own = Qt::AltModifier;
        break;
    case Qt::Key_Meta:
        own = Qt::MetaModifier;
        break;
    default:
        return;
    }
    if (type == QEvent::KeyPress)
        modifiers &= ~own;
    else
        modifiers |= own;
}

bool isSendKeyEventToParent(int key)
{
    return key != Qt::Key_Left && key != Qt::Key_Up && key != Qt::Key_Right && key != Qt::Key_Down;
}

TranslatedKey TranslatedKey::translate(QEvent::Type type, char character, short virtualKey, short modifiers)
{
    const auto key8 = static_cast<unsigned char>(virtualKey & 0xFF);
    const auto modifiers8 = static_cast<unsigned char>(modifiers & 0xFF);
    TranslatedKey result;
    result.key = translateKey(character, key8);
    result.text = translateChar(character, key8, modifiers8);
    result.modifiers = translateKeyboardModifiers(modifiers8);
    checkKeyEvent(type, result.key, result.modifiers);
    return result;
}

} // namespace VstServer_vst_kelta_keltb
