#pragma once

// What the keyboard panel asks of the main window that holds it: help
// texts, the note monitor, whether a voice may be initialised, input
// blocking, context-menu filters, the compare kind and the colour hue. A
// narrow port, so the panel can be built and tested apart from the window
// (WindowKeyboardHost.h adapts the window). GUI thread only.

#include <QRect>
#include <QString>

class QObject;
class QWidget;

namespace MemAPI_vst_kelta_keltb {
class TMemProxy_vst_kelta_keltb;
}

namespace MainEditor_vst_kelta_keltb {

class KeyboardHost {
public:
    using TMemProxy = MemAPI_vst_kelta_keltb::TMemProxy_vst_kelta_keltb;

    virtual ~KeyboardHost() = default;

    // The help text of the widget whose proxy is key, or none.
    virtual void appendInfoMessageList(TMemProxy* key, const QString& text) = 0;
    virtual void removeInfoMessageList(TMemProxy* key) = 0;
    // Received note-ons reach the panel (on) or not (off).
    virtual void setNoteMonitor(bool on) = 0;
    virtual bool canVoiceInitialize() const = 0;
    // Takes input from widget and everything below it inside rect (disable
    // true) or gives it back.
    virtual void disableKeyEvent(QWidget* widget, bool disable, const QRect& rect) = 0;
    // Puts filter on widget and every widget below it.
    virtual void eventFilterInstall(QWidget* widget, QObject* filter) = 0;
    // 0 mixing compare, 1 voice compare, 2 before any compare.
    virtual int compareKind() const = 0;
    // The editor's colour hue in degrees.
    virtual int colorHue() const = 0;
};

} // namespace MainEditor_vst_kelta_keltb
