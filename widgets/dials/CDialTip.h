#pragma once

#include <QLabel>

// The dial's number tip: a small yellow label under the dial's left edge,
// a child of the dial's parent so that it may overlap the neighbours.
class CDialTip : public QLabel {
public:
    explicit CDialTip(QWidget* dial);

    // Resizes the tip to the text (2 pixels to spare each way) and shows the text.
    void setTipText(const QString& text);
};
