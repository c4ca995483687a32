#pragma once

// Puts a bound widget on the fake memory API as a page's server assignment
// does: the named address is given a (element, param) in the fake's table,
// the widget is bound on channel 0 (it registers as observer) and gets the
// initial refresh with its silence counter raised.
#include "framework/memapi/tests/support/FakeMemAPI.h"

#include "framework/memapi/TMemProxy.h"

#include <QString>

namespace WidgetTest {

using MemAPI_vst_kelta_keltb::TMemProxy;
using MemAPITest::FakeMemAPI;

// "00" names channel 0 in the fake's named addresses.
inline QString addressOf(const QString& name)
{
    return QStringLiteral("00") + name;
}

inline void bindWidget(FakeMemAPI& api, TMemProxy& proxy, const QString& name, short element, short param)
{
    api.name(addressOf(name), element, param);
    proxy.setNamedAddress(addressOf(name));
    api.MAPI_assignServerChannel(&proxy, 0);
    ++proxy.m_silent;
    proxy.process(nullptr, MemAPI_vst_kelta_keltb::kProcessModelChanged, 1);
    --proxy.m_silent;
}

// The values the widget wrote, in order.
inline std::vector<int> writtenValues(const FakeMemAPI& api)
{
    std::vector<int> values;
    for (const auto& write : api.writes)
        values.push_back(write.value);
    return values;
}

} // namespace WidgetTest
