#pragma once

#include "widgets/fields/CSpinButton.h"
#include "widgets_export.h"

#include "framework/memapi/IMemAPI.h"

#include <QPointer>

class CVPopup_vst_kelta_keltb;

// The spin arrows of a value popup: a spin button bound to the popup's
// address that also moves into the popup's list window while the list is
// open. Return and Enter confirm (the popup's selected()), Escape writes back
// the values saved at opening and closes the list; a wheel turned anywhere
// over the popup steps by one. When the popup is unbound the spin and the
// popup keep each other's value. GUI thread only.
class WIDGETS_EXPORT CVPopupPrivateSpin : public CSpinButton_vst_kelta_keltb {
public:
    explicit CVPopupPrivateSpin(CVPopup_vst_kelta_keltb* popup);

    // Binds the spin to an address the popup resolved.
    void assignServer(MemAPI_vst_kelta_keltb::IMemAPI* memapi, short serverChannel,
                      const MemAPI_vst_kelta_keltb::IMemAPI::TSingleAddress& single,
                      const MemAPI_vst_kelta_keltb::IMemAPI::TCompleteAddress& complete);
    // Keeps the keyboard focus over the move into the list window: when the
    // spin has it, it takes it back 100 ms later.
    void keepFocus();
    bool isBound() const;

    void stepBy(int step) override;
    // The copy (3) carries the popup's records; the rest is the spin's own.
    void process(const quint8* data, int operation, quint32 extra) override;

    // The popup and its list window hand their input here.
    void handleKeyPress(QKeyEvent* event) { keyPressEvent(event); }
    void handleKeyRelease(QKeyEvent* event) { keyReleaseEvent(event); }
    void handleWheel(QWheelEvent* event) { wheelEvent(event); }
    void handleMouseMove(QMouseEvent* event) { mouseMoveEvent(event); }
    void handleMouseRelease(QMouseEvent* event) { mouseReleaseEvent(event); }

protected:
    void valueChange(int v) override;
    void timerEvent(QTimerEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool inListWindow() const;

    QPointer<CVPopup_vst_kelta_keltb> m_popup;
    bool m_keepFocus = false;
    int m_keepFocusTimer = 0;
};
