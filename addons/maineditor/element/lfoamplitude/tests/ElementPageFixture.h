#pragma once

// An element page as the part tree drives it (built, initialised, bound to
// a part and element, given the voice type, shown), and the stored value
// behind any of its bound controls.

#include "addons/maineditor/partcommon/tests/RecordingPartPageWindow.h"

#include "framework/memapi/TMemProxy.h"

#include <QEnterEvent>

namespace ElementPagesTest {

template <class Page> class ElementPageFixture : public PartCommonTest::PartPageFixture<Page> {
protected:
    using Base = PartCommonTest::PartPageFixture<Page>;

    void openElement(int part, int element, bool drum = false)
    {
        Base::page = std::make_unique<Page>(&this->window);
        Base::page->initialize(this->instrument.memapi.get());
        Base::page->setPartElement(part, element);
        Base::page->setVoiceType(drum);
        Base::page->show();
        QTest::qWait(0);
    }

    MemAPI_vst_kelta_keltb::TMemProxy_vst_kelta_keltb* proxy(const QByteArray& name) const
    {
        auto* bound = dynamic_cast<MemAPI_vst_kelta_keltb::TMemProxy_vst_kelta_keltb*>(
            this->template control<QObject>(name));
        EXPECT_NE(bound, nullptr) << name.constData();
        return bound;
    }
    // The model's value of the parameter a control is bound to.
    int stored(const QByteArray& name) const
    {
        const auto* bound = proxy(name);
        return this->instrument.value(bound->element, bound->param, bound->channel);
    }
    // A change of that value as the instrument's panel would make it.
    void store(const QByteArray& name, int value)
    {
        const auto* bound = proxy(name);
        this->instrument.set(bound->element, bound->param, bound->channel, value);
        QTest::qWait(0);
    }

    void enter(const QByteArray& name)
    {
        QEnterEvent event(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(this->template control<QWidget>(name), &event);
    }
    void leave(const QByteArray& name)
    {
        QEvent event(QEvent::Leave);
        QCoreApplication::sendEvent(this->template control<QWidget>(name), &event);
    }
};

} // namespace ElementPagesTest
