#pragma once

#include "qtoptserver_export.h"

#include <QObject>

#include <cstdint>

class QKeyEvent;
class QWidget;

namespace QtOptServer_vst_kelta_keltb {

// The keyboard of an editor window embedded in a host's X11 window. A host
// whose toolkit keeps the X input focus on a window of its own (a GTK
// socket's top-level) sends the editor no keys and passes none on, so the
// editor takes the focus itself, as an embedded X client does: for its own
// X window when a control that edits by keys (one Qt gives focus by a
// click) is pressed. It gives the focus back to the window that had it
// when the pointer leaves the editor (no popup of its own open) and after
// an Escape, unless another window took it meanwhile, and hands that window the keys the editor does not use
// (passOn), so that the host's own keys (space for the transport) still
// work. Given back also when the editor leaves the host's window.
//
// GUI thread only; made for the editor's window while it is embedded.
class QTOPTSERVER_EXPORT EmbeddedKeyboard : public QObject {
    Q_OBJECT
public:
    explicit EmbeddedKeyboard(QWidget& editor);
    ~EmbeddedKeyboard() override;

    // Whether the editor's window holds the X input focus it took.
    bool holding() const { return m_hostFocus != 0; }
    // Hands an X key event the editor did not use to the window the focus
    // was taken from; false when it is not the editor's to hand on (the
    // focus not taken, or no X key behind the event).
    bool passOn(const QKeyEvent& event) const;
    void take();
    void giveBack();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_editor;
    // The window that had the input focus before the editor took it; 0
    // while the editor does not hold it.
    std::uint32_t m_hostFocus = 0;
};

} // namespace QtOptServer_vst_kelta_keltb
