#pragma once

// The fake memory API with what the widgets ask beyond values: one range
// for every parameter, the user's knob, guide and increment preferences,
// and display strings made by a function of the value.
#include "framework/memapi/tests/support/FakeMemAPI.h"

#include <QString>

#include <functional>

namespace WidgetTest {

class PreferencesFakeMemAPI : public MemAPITest::FakeMemAPI {
public:
    int MAPI_getIndParamMin(short, short, short, int* status = nullptr) const override
    {
        MemAPI_vst_kelta_keltb::setStatus(status, MemAPI_vst_kelta_keltb::MemAPI_Success);
        return minimum;
    }
    int MAPI_getIndParamMax(short, short, short, int* status = nullptr) const override
    {
        MemAPI_vst_kelta_keltb::setStatus(status, MemAPI_vst_kelta_keltb::MemAPI_Success);
        return maximum;
    }
    int MAPI_knobMode() const override { return knobMode; }
    int MAPI_guideMode() const override { return guideMode; }
    int MAPI_incDecMode() const override { return incDecMode; }
    int MAPI_getDisplayStringForValue(short, int, QString* text, QPixmap*, int value, int, short,
                                      short) const override
    {
        if (text != nullptr)
            *text = display(value);
        return MemAPI_vst_kelta_keltb::MemAPI_Success;
    }

    int minimum = 0;
    int maximum = 127;
    int knobMode = 0;
    int guideMode = 1;
    int incDecMode = 0;
    std::function<QString(int)> display = [](int value) { return QString::number(value); };
};

} // namespace WidgetTest
