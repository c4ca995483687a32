#pragma once

// An element page as the part tree drives it: over one memory API for the
// suite and a window that records the info texts and the libraries it is
// asked to open; constructed, initialised, bound to part and element,
// given the voice type and shown.

#include "addons/maineditor/partcommon/PageForm.h"
#include "addons/maineditor/partcommon/tests/RecordingPartPageWindow.h"

#include "console/addresses/InsideAddresses.h"

#include "framework/memapi/TMemProxy.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace PitchFilterTest {

template <class Page> class ElementPageFixture : public PartCommonTest::PartPageFixture<Page> {
protected:
    using Base = PartCommonTest::PartPageFixture<Page>;
    using Base::instrument;
    using Base::page;
    using Base::window;

    // Part 0 (the first part in mixing mode, the voice in voice mode);
    // prepare() runs once the page is bound, before the voice type.
    void openPage(int element, bool drum = false, bool show = true)
    {
        page = std::make_unique<Page>(&window);
        page->initialize(instrument.memapi.get());
        page->setPartElement(0, element);
        prepare();
        page->setVoiceType(drum);
        if (show) {
            page->show();
            QTest::qWait(0);
        }
    }
    virtual void prepare() {}

    // An editor state ("kMode": 0 voice mode, 1 mixing mode; "kOnline").
    void setEditorState(short param, int value)
    {
        instrument.setEditorState(param, value);
        QTest::qWait(0);
    }
    // The parameter that the page has bound to a named address of its own
    // ("FCkVoiceElementParam8/kFilterType"), set and read as the instrument
    // holds it; a bare parameter name is one of the element's.
    void setBound(const char* named, int value)
    {
        const auto address = boundAddress(named);
        instrument.set(address.element, address.param, address.channel, value);
        QTest::qWait(0);
    }
    int boundValue(const char* named) const
    {
        const auto address = boundAddress(named);
        return instrument.value(address.element, address.param, address.channel);
    }
    MemAPI_vst_kelta_keltb::IMemAPI::TSingleAddress boundAddress(const char* named) const
    {
        const QString wanted = QString::fromLatin1(named).contains(QLatin1Char('/'))
                                   ? QString::fromLatin1(named)
                                   : QStringLiteral("FCkVoiceElementParam8/") + QLatin1String(named);
        for (QObject* object : page->template findChildren<QObject*>()) {
            auto* proxy = dynamic_cast<MemAPI_vst_kelta_keltb::TMemProxy_vst_kelta_keltb*>(object);
            if (proxy != nullptr && proxy->namedAddress() == wanted)
                return *proxy;
        }
        ADD_FAILURE() << "nothing on the page is bound to " << named;
        return {};
    }
};

} // namespace PitchFilterTest
