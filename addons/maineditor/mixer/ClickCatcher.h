#pragma once

// An invisible button that clicks as soon as the left mouse button goes
// down on it: laid over places that should act as another button (a
// strip's free rows, the gaps of the mute column). Picture buttons of the
// widget library compare the pointer with their picture, which a
// picture-less catcher of two rows would never hit. GUI thread only.

#include "main_editor_addon_export.h"

#include <QAbstractButton>

class MAIN_EDITOR_ADDON_EXPORT ClickCatcher : public QAbstractButton {
    Q_OBJECT
public:
    explicit ClickCatcher(QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override {}
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
