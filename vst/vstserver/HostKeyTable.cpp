/*
 * Turns a host's key event into Qt's key code, text and modifiers with the help of the shared key
 * table. TranslatedKey::translate() narrows the host's values, derives the three parts separately
 * and has checkKeyEvent() correct the modifiers last. No state is kept between calls.
 */
#include "vst/vstserver/HostKeyTable.h"

namespace VstServer_vst_kelta_keltb {

namespace Keys = VstHostKeys_vst_kelta_keltb;

int translateKey(char character, unsigned char virtualKey)
{
    // A row whose Qt key is unknown falls through to the rules below.
    if (const Keys::Row* row = Keys::rowOf(virtualKey); row != nullptr && row->qtKey != Qt::Key_unknown)
        return row->qtKey;
    if (virtualKey >= Keys::kFirstAsciiKey)
        return virtualKey - Keys::kAsciiKeyOffset;
    // Qt's letter keys have upper-case codes: 'a' (0x61) gives 0x41, Qt::Key_A. A zero character
    // gives 0, not Key_unknown.
    return QChar::fromLatin1(character).toUpper().unicode();
}

QChar translateChar(char character, unsigned char virtualKey, unsigned char modifiers)
{
    // Shift alone still types text; any other modifier, even combined with Shift, yields the null
    // character.
    if (modifiers != 0 && modifiers != kHostShift)
        return QChar(0);
    if (character != 0)
        return QChar::fromLatin1(character);
    if (const Keys::Row* row = Keys::rowOf(virtualKey); row != nullptr && row->character != 0)
        return QChar::fromLatin1(row->character);
    if (virtualKey >= Keys::kFirstAsciiKey)
        return QChar(virtualKey - Keys::kAsciiKeyOffset);
    if (virtualKey == kHostSpaceKey)
        return QChar(u' ');
    return QChar(0);
}

Qt::KeyboardModifiers translateKeyboardModifiers(unsigned char modifiers)
{
    Qt::KeyboardModifiers result;
    for (const auto& [bit, modifier] : Keys::kModifiers)
        if (modifiers & bit)
            result |= modifier;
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
    // With Shift and Control reported, a Shift press keeps only Control; a Shift release with
    // nothing reported ends with Shift.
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
    // Needs the key and modifiers filled in; the text was already chosen from the host's
    // uncorrected modifiers.
    checkKeyEvent(type, result.key, result.modifiers);
    return result;
}

} // namespace VstServer_vst_kelta_keltb
