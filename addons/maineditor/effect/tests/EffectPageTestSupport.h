#pragma once

// What the effect pages' tests share: a main window port that records the
// widgets whose key input it blocks, and writing a named address of the
// instrument with its notifications delivered.

#include "addons/maineditor/mixer/tests/RecordingMixerHost.h"
#include "addons/maineditor/pages/PageWindow.h"

#include <QCoreApplication>
#include <QList>
#include <QStringList>

namespace EffectPageTest {

class EffectPageWindow : public PageWindow {
public:
    explicit EffectPageWindow(int kind = MixingCompare) : kind(kind) {}
    int compareKind() const override { return kind; }
    void disableKeyEvent(QWidget* widget, bool disable, const QRect&) override
    {
        blocked.removeAll(widget);
        if (disable)
            blocked << widget;
    }
    void explain(const QString& text) override { explained << text; }

    int kind;
    QList<QWidget*> blocked;
    QStringList explained;
};

inline void setNamedAndDeliver(MainEditorTest::InstrumentStack& stack, const char* address, int value)
{
    MixerTest::setNamed(stack, address, value);
    QCoreApplication::processEvents();
}

} // namespace EffectPageTest
