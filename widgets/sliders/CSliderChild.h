#pragma once

#include "widgets/sliders/CFader.h"
#include "widgets_export.h"

// A fader that draws nothing and takes its pointer, wheel and key events
// from its owner, the twin slider, which reads and moves the priority flag
// (the thumb that gets the owner's next events). GUI thread only.
class WIDGETS_EXPORT CSliderChild_vst_kelta_keltb : public CFader_vst_kelta_keltb {
public:
    explicit CSliderChild_vst_kelta_keltb(QWidget* parent = nullptr, const char* name = nullptr);

    bool hasPriority() const { return m_priority; }
    void setPriority(bool priority) { m_priority = priority; }

    void paintEvent(QPaintEvent*) override {}
    void mousePressEvent(QMouseEvent* event) override { CSlider_vst_kelta_keltb::mousePressEvent(event); }
    void mouseReleaseEvent(QMouseEvent* event) override { CSlider_vst_kelta_keltb::mouseReleaseEvent(event); }
    void mouseMoveEvent(QMouseEvent* event) override { CFader_vst_kelta_keltb::mouseMoveEvent(event); }
    void keyPressEvent(QKeyEvent* event) override { CSlider_vst_kelta_keltb::keyPressEvent(event); }
    void keyReleaseEvent(QKeyEvent* event) override { CSlider_vst_kelta_keltb::keyReleaseEvent(event); }
    void wheelEvent(QWheelEvent* event) override { CSlider_vst_kelta_keltb::wheelEvent(event); }
    void focusOutEvent(QFocusEvent* event) override { CSlider_vst_kelta_keltb::focusOutEvent(event); }

private:
    bool m_priority = false;
};
using CSliderChild = CSliderChild_vst_kelta_keltb;
