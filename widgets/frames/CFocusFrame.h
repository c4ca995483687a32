#pragma once

#include "widgets_export.h"

#include <QFrame>

// A frame that reports when the keyboard focus moves to it or into any
// widget inside it (never that the focus left it).
#ifdef Q_MOC_RUN
class CFocusFrame : public QFrame
#else
class WIDGETS_EXPORT CFocusFrame_vst_kelta_keltb : public QFrame
#endif
{
    Q_OBJECT
public:
    explicit CFocusFrame_vst_kelta_keltb(QWidget* parent = nullptr, const char* name = nullptr);
    // Stops listening before its children go: a focused child's destruction
    // moves the focus, which must not reach a frame half destroyed.
    ~CFocusFrame_vst_kelta_keltb() override;

    QSize sizeHint() const override
    {
        return {100, 100};
    }
    QSize minimumSizeHint() const override
    {
        return {0, 0};
    }

public slots:
    void focusChange(QWidget* old, QWidget* now);

signals:
    void hadFocus(bool focus = true);
};
using CFocusFrame = CFocusFrame_vst_kelta_keltb;
