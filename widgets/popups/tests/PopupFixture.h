#pragma once

// A value popup on a shown page, bound on the fake memory API with an undo
// list: the popup on "Part/Type" (element 5, param 1), the undo list's
// parameters A (5, 2) and B (5, 3), range 0..3 unless a test changes it.
// The list opens 6 rows above and below the select rectangle.
#include "widgets/binding/tests/BoundWidgetFixture.h"
#include "widgets/binding/tests/PointerInput.h"
#include "widgets/binding/tests/PreferencesFakeMemAPI.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/popups/CVPopupPrivatePopup.h"
#include "widgets/popups/CVPopupPrivateSpin.h"

#include "framework/memapi/CSimpleNotifier.h"

#include <QPainter>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace PopupTest {

using MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb;
using MemAPI_vst_kelta_keltb::kProcessModelChanged;

constexpr short kElement = 5;
constexpr short kTypeParam = 1;
constexpr short kParamA = 2;
constexpr short kParamB = 3;
constexpr int kRowHeight = 16;

// Named spin arrows: a three-row strip with two image categories.
inline QPixmap spinStrip()
{
    QPixmap strip(32, 48);
    strip.fill(Qt::darkGray);
    return strip;
}

// The fake that, like the instrument's memory API, may tell the observers of
// a write before the write returns.
class NotifyingFakeMemAPI : public WidgetTest::PreferencesFakeMemAPI {
public:
    int MAPI_setIndParam(short element, short param, short channel, int value, unsigned int flags,
                         EPostAction action) override
    {
        const int result =
            PreferencesFakeMemAPI::MAPI_setIndParam(element, param, channel, value, flags, action);
        if (afterWrite)
            afterWrite();
        return result;
    }

    std::function<void()> afterWrite;
};

class PopupFixture : public testing::Test {
protected:
    void SetUp() override
    {
        api.maximum = 3;
        page.resize(300, 400);
        page.move(100, 100);
        popup->setGeometry(40, 180, 140, 20);
        popup->setProperty("selectRect", QRect(2, 2, 100, kRowHeight));
        popup->setProperty("spinRect", QRect(120, 2, 16, kRowHeight));
        popup->setProperty("popupGeometry", QRect(0, -120, 140, 260));
        popup->setProperty("spinImage", spinStrip());
        popup->setProperty("selectBackgroundColor", QColor(Qt::blue));
        popup->setProperty("evenLineColor", QColor(Qt::white));
        popup->setProperty("oddLineColor", QColor(Qt::lightGray));
        popup->setProperty("popupBackgroundColor", QColor(Qt::black));
        popup->setProperty("focusBackgroundColor", QColor(Qt::darkCyan));
        popup->setLabels(QStringLiteral("Off;Mono;Poly;Legato"));
        page.show();
        QCoreApplication::processEvents();
    }

    // Binds the popup and its undo list's notifiers, as the page's server
    // assignment does (notifiers first), with the values given.
    void bind(int type, int a, int b)
    {
        popup->setUndoNamedAddressList(QStringLiteral("00Part/A;;00Part/B"));
        api.name(QStringLiteral("00Part/A"), kElement, kParamA);
        api.name(QStringLiteral("00Part/B"), kElement, kParamB);
        api.values[{kElement, kTypeParam, 0}] = type;
        api.values[{kElement, kParamA, 0}] = a;
        api.values[{kElement, kParamB, 0}] = b;
        assignNotifiers();
        WidgetTest::bindWidget(api, *popup, QStringLiteral("Part/Type"), kElement, kTypeParam);
    }
    void assignNotifiers()
    {
        for (auto* notifier : popup->findChildren<CSimpleNotifier_vst_kelta_keltb*>())
            api.MAPI_assignServerChannel(notifier, 0);
    }
    int valueOf(short param) const { return api.values.value({kElement, param, 0}); }
    // The model tells the popup and its spin of their parameter's change, as
    // their observers would.
    void notify()
    {
        popup->process(nullptr, kProcessModelChanged, 0);
        popup->spin()->process(nullptr, kProcessModelChanged, 0);
    }
    CVPopupPrivatePopup_vst_kelta_keltb& list() const { return *popup->listWindow(); }
    // A point of the select rectangle, and one of the popup outside it.
    static QPoint inSelect() { return {60, 10}; }
    static QPoint outsideSelect() { return {110, 10}; }

    NotifyingFakeMemAPI api;
    QWidget page;
    CVPopup* popup = new CVPopup(&page);
};

} // namespace PopupTest
