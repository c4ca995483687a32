#pragma once

// A shown controller assign page on an instrument stack of its own, whose
// foot-switch value a test sets as the instrument would.
#include "addons/maineditor/effect/MultiCommonControllerAssign.h"
#include "addons/maineditor/effect/tests/EffectPageTestSupport.h"
#include "addons/maineditor/window/tests/fakes/InstrumentStack.h"

#include "framework/memapi/TMemProxy.h"

#include <QTest>

namespace EffectPageTest {

struct ControllerAssignPage {
    ControllerAssignPage()
    {
        page.initialize(stack.memapi.get());
        page.show();
    }
    QWidget* control(const char* name) { return page.findChild<QWidget*>(QLatin1String(name)); }
    // The foot switch's assign (96 "arp sw" to 100 "octave reset"), delivered.
    void setFootSwitch(int value)
    {
        const auto& address =
            *dynamic_cast<MemAPI_vst_kelta_keltb::TMemProxy*>(control("dialFS"))->getAddressList().at(0);
        stack.set(address.element, address.param, address.channel, value);
        QTest::qWait(0);
    }

    MainEditorTest::InstrumentStack stack;
    EffectPageWindow window{PageWindow::NoCompareYet};
    MainEditor_vst_kelta_keltb::MultiCommonControllerAssign page{&window};
};

} // namespace EffectPageTest
