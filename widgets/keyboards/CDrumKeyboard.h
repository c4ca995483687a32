#pragma once

#include "widgets/keyboards/CKeyboard.h"
#include "widgets_export.h"

// The keyboard as a selector of drum keys: a plain click or drag switches
// the drum keys under the pointer on or off (the opposite of the clicked
// key's state) and sounds the key under the pointer. The selection lives in
// the keyboard's local element flags, reported by elementOnOffChanged();
// it is never bound to a memory API nor put in drum mode. Keys outside the
// drum range can be played but never change state, nor are they greyed.
// GUI thread only, as the keyboard.
#ifdef Q_MOC_RUN
class CDrumKeyboard : public CKeyboard
#else
class WIDGETS_EXPORT CDrumKeyboard_vst_kelta_keltb : public CKeyboard_vst_kelta_keltb
#endif
{
    Q_OBJECT

public:
    explicit CDrumKeyboard_vst_kelta_keltb(QWidget* parent = nullptr, const char* name = nullptr);

    void repaintScreenPrimitive(QPainter& painter) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};
using CDrumKeyboard = CDrumKeyboard_vst_kelta_keltb;
