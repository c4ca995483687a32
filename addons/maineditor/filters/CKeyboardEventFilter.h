#pragma once

#include "addons/common/CEventFilter.h"

// The on-screen keyboard's menu: initialise the drum key under the mouse,
// with or without its wave; both rows are greyed out unless the main window
// says a drum key can be initialised there. GUI thread.
class CKeyboardEventFilter : public CEventFilter {
public:
    CKeyboardEventFilter(QWidget* target, QObject* parent);

protected:
    bool isMaskMenu(QWidget* target, int row) override;
    void createMenu(const QPoint& globalPos) override;
    bool isCreateAction(QWidget* target, int row) override;
};
