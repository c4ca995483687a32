#pragma once

#include "widgets/dials/CDial.h"
#include "widgets_export.h"

#include "framework/memapi/IMemAPI.h"

#include <QPointer>

class CPopupDial_vst_kelta_keltb;

// The enlarged knob of a popup dial: a dial in the dial's window, drawn at
// scale (0 invisible, 1 full size) of the way from the dial's size to its
// own, with the owner's label. It closes its owner's popup when the pointer
// leaves its hit area without a button held, on Escape, Return and Enter
// and on focus loss. GUI thread only.
class WIDGETS_EXPORT CPopupDialChildPopup : public CDial_vst_kelta_keltb {
public:
    CPopupDialChildPopup(QWidget* parent, CPopupDial_vst_kelta_keltb* owner);

    // Binds the knob to an address resolved already (a copy of the dial's).
    void assignServer(MemAPI_vst_kelta_keltb::IMemAPI* memapi, short serverChannel,
                      const MemAPI_vst_kelta_keltb::IMemAPI::TSingleAddress& single,
                      const MemAPI_vst_kelta_keltb::IMemAPI::TCompleteAddress& complete);
    // Unbinds the knob: it only mirrors the dial.
    void unbind();

    void setLabelText(const QString& text);
    QString labelText() const { return m_labelText; }
    double scale() const { return m_scale; }
    void setScale(double scale) { m_scale = scale; }
    // p lies in the hit area: the inscribed circle, or the whole rectangle
    // when the owner's circlePopup is off.
    bool isEnter(const QPoint& p) const;

    void repaintScreenPrimitive(QPainter& painter) override;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void closeOwner();

    QPointer<CPopupDial_vst_kelta_keltb> m_owner;
    QString m_labelText;
    double m_scale = 0;
};
