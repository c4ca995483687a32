#pragma once

// An element page as the part tree drives it: over one memory API for the
// suite and a window that records the info texts and the libraries it is
// asked to open; constructed, initialised, bound to part and element,
// given the voice type and shown.

#include "addons/maineditor/partcommon/PageForm.h"
#include "addons/maineditor/partcommon/tests/RecordingPartPageWindow.h"

#include "console/addresses/InsideAddresses.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace PitchFilterTest {

class ElementPageWindow : public PartCommonTest::RecordingPartPageWindow {
public:
    void waveLibrary(int element) override { calls << QStringLiteral("waveLibrary %1").arg(element); }
};

template <class Page> class ElementPageFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { sharedInstrument = std::make_unique<PartCommonTest::PartPageInstrument>(); }
    static void TearDownTestSuite() { sharedInstrument.reset(); }

    // Part 0 (the first part in mixing mode, the voice in voice mode).
    void openPage(int element, bool drum = false, bool show = true)
    {
        page = std::make_unique<Page>(&window);
        page->initialize(instrument.memapi.get());
        page->setPartElement(0, element);
        page->setVoiceType(drum);
        if (show) {
            page->show();
            QTest::qWait(0);
        }
    }
    // An editor state ("kMode": 0 voice mode, 1 mixing mode; "kOnline").
    void setEditorState(short param, int value)
    {
        instrument.setEditorState(param, value);
        QTest::qWait(0);
    }
    // A parameter of part 0's element ("kFilterType").
    void setElement(int element, const char* parameter, int value)
    {
        instrument.setNamed(elementAddress(element, parameter), value);
        QTest::qWait(0);
    }
    int elementValue(int element, const char* parameter) const
    {
        return instrument.named(elementAddress(element, parameter));
    }
    void setNamed(const char* address, int value)
    {
        instrument.setNamed(QLatin1String(address), value);
        QTest::qWait(0);
    }
    template <class T> T* control(const char* name) const
    {
        T* found = PartCommon_vst_kelta_keltb::pageControl<T>(page.get(), name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    bool shown(const char* name) const { return !control<QWidget>(name)->isHidden(); }

    static QString elementAddress(int element, const char* parameter)
    {
        return QStringLiteral("%1kVoiceElementParam8/%2").arg(element, 2, 10, QLatin1Char('0')).arg(
            QLatin1String(parameter));
    }

    static inline std::unique_ptr<PartCommonTest::PartPageInstrument> sharedInstrument;
    PartCommonTest::PartPageInstrument& instrument = *sharedInstrument;
    ElementPageWindow window;
    std::unique_ptr<Page> page;
};

} // namespace PitchFilterTest
