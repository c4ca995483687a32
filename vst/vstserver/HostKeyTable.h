#pragma once

#include "console/host/VstHostKeys.h"

#include "vstserver_export.h"

#include <QChar>
#include <QEvent>
#include <Qt>

namespace VstServer_vst_kelta_keltb {

// The VST 3 modifier bits (the shared table's).
enum HostModifier : short {
    kHostShift = VstHostKeys_vst_kelta_keltb::kShift,
    kHostAlternate = VstHostKeys_vst_kelta_keltb::kAlternate,
    kHostCommand = VstHostKeys_vst_kelta_keltb::kCommand,
    kHostControl = VstHostKeys_vst_kelta_keltb::kControl,
};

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
inline constexpr unsigned char kHostSpaceKey = VstHostKeys_vst_kelta_keltb::kSpaceKey;

} // namespace VstServer_vst_kelta_keltb
