#pragma once

// The main window's taking of key input: from the widgets under the masks
// of panels and pages, from the editor windows while a blocking screen is
// up, and the context menus of the sync and initial-error screens. GUI
// thread.

#include <QLabel>
#include <QObject>
#include <QPointer>

class QRect;
class QWidget;

namespace MainEditor_vst_kelta_keltb {

// The event filter that the masks and screens put on the widgets whose key
// input they take: it swallows their key presses and releases, and the
// context menus of the screen labels that are up. Destroying it takes it
// off every widget it is still on.
class KeyInputMask : public QObject {
    Q_OBJECT
public:
    // The labels of the sync and initial-error screens while they are up,
    // kept by the screens that show them.
    struct ScreenLabels {
        QPointer<QLabel> sync;
        QPointer<QLabel> initialError;
    };

    explicit KeyInputMask(QObject* parent = nullptr);

    // Takes key input from widget and the widgets below it that lie in rect
    // (disable), or gives it back; see disableKeyEvent in KeyBlocking.h.
    void disableKeyEvent(QWidget* widget, bool disable, const QRect& rect);

    ScreenLabels& screenLabels() { return m_labels; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ScreenLabels m_labels;
};

} // namespace MainEditor_vst_kelta_keltb
