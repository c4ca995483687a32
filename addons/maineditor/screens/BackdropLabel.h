#pragma once

#include <QLabel>
#include <QPixmap>

namespace MainEditor_vst_kelta_keltb {

// A screen's label over the whole window whose picture is translucent: with
// a backdrop (the window as it was drawn when the screen came up) it draws
// the backdrop and its picture over it and tells Qt that it is opaque, so
// that what changes beneath it while it is up paints nothing; without one
// it shows the window through its picture. GUI thread.
class BackdropLabel : public QLabel {
public:
    explicit BackdropLabel(QWidget* parent) : QLabel(parent) {}

    // The backdrop, of the label's size; a null one lets the window show through.
    void setBackdrop(const QPixmap& backdrop);
    const QPixmap& backdrop() const { return m_backdrop; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // A backdrop of another size would leave part of the label unpainted: it goes.
    void resizeEvent(QResizeEvent* event) override;

private:
    QPixmap m_backdrop;
};

} // namespace MainEditor_vst_kelta_keltb
