#pragma once

#include "vstserver_export.h"

#include <QChar>
#include <QEvent>
#include <Qt>

#include <array>
#include <cstdint>

namespace VstServer_vst_kelta_keltb {

// A key as a VST 3 host reports it (virtual key code 1 to 71), the Qt key
// it stands for (Qt::Key_unknown where Qt has none) and the text it types
// (0 where it gives none).
struct HostKeyRow {
    std::uint16_t virtualKey;
    int qtKey;
    char character;
};

// One row per VST 3 virtual key code, 1 to 71 in order.
VSTSERVER_EXPORT extern const std::array<HostKeyRow, 71> kSdkKeyAndQtKeyList;

// The VST 3 modifier bits.
enum HostModifier : short { kHostShift = 1, kHostAlternate = 2, kHostCommand = 4, kHostControl = 8 };

// A host key event in Qt's terms. Only the low 8 bits of the virtual key
// and of the modifiers count. Pure functions of their arguments.
struct VSTSERVER_EXPORT TranslatedKey {
    int key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers;
    QChar text;

    // type: QEvent::KeyPress or QEvent::KeyRelease.
    static TranslatedKey translate(QEvent::Type type, char character, short virtualKey, short modifiers);
};

VSTSERVER_EXPORT int translateKey(char character, unsigned char virtualKey);
VSTSERVER_EXPORT QChar translateChar(char character, unsigned char virtualKey, unsigned char modifiers);
VSTSERVER_EXPORT Qt::KeyboardModifiers translateKeyboardModifiers(unsigned char modifiers);
// A modifier key's own modifier is cleared on its press and set on its release.
VSTSERVER_EXPORT void checkKeyEvent(QEvent::Type type, int key, Qt::KeyboardModifiers& modifiers);
// True for every key but the four arrow keys.
VSTSERVER_EXPORT bool isSendKeyEventToParent(int key);

// The host's space key, which the editor never takes.
inline constexpr unsigned char kHostSpaceKey = 7;

} // namespace VstServer_vst_kelta_keltb
