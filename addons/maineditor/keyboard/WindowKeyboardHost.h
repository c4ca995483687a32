#pragma once

// The keyboard host over the main window: every call goes to the window's
// own operation (help texts to its information area, the note monitor to
// its note monitor); once the window is gone they change nothing and the
// answers are those of a window without compare, hue or initialisation.
// One per panel, owned by it. GUI thread only.

#include "addons/maineditor/keyboard/KeyboardHost.h"

#include <QObject>
#include <QPointer>

class MainEditorIEditorExtensions_vst_kelta_keltb;

namespace MainEditor_vst_kelta_keltb {

class WindowKeyboardHost : public QObject, public KeyboardHost {
    Q_OBJECT
public:
    explicit WindowKeyboardHost(MainEditorIEditorExtensions_vst_kelta_keltb* window);

    void appendInfoMessageList(TMemProxy* key, const QString& text) override;
    void removeInfoMessageList(TMemProxy* key) override;
    void setNoteMonitor(bool on) override;
    bool canVoiceInitialize() const override;
    void disableKeyEvent(QWidget* widget, bool disable, const QRect& rect) override;
    void eventFilterInstall(QWidget* widget, QObject* filter) override;
    int compareKind() const override;
    int colorHue() const override;

private:
    QPointer<MainEditorIEditorExtensions_vst_kelta_keltb> m_window;
};

} // namespace MainEditor_vst_kelta_keltb
