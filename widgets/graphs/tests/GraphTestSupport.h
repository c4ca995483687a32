#pragma once

// A graph editor on the fake memory API as a page's server assignment puts
// it there: each part of its address list is a parameter of element 1 (param
// = the part's place), with a range of its own; the notifiers are bound
// first (every notifier child, also those outside the point list), then
// the editor, then every notifier speaks its value.
#include "widgets/binding/tests/BoundWidgetFixture.h"
#include "widgets/graphs/CGraphEdit.h"

#include "framework/memapi/ParamInfoRecords.h"
#include "framework/memapi/tests/support/FakeMemAPI.h"

#include <QBuffer>
#include <QDataStream>

#include <QMap>
#include <QStringList>

#include <utility>
#include <vector>

namespace GraphTest {

// The fake with a range per parameter (0..127 unless given) and display
// texts "v<value>".
class GraphFakeMemAPI : public MemAPITest::FakeMemAPI {
public:
    int MAPI_getIndParamMin(short element, short param, short, int* status = nullptr) const override
    {
        MemAPI_vst_kelta_keltb::setStatus(status, MemAPI_vst_kelta_keltb::MemAPI_Success);
        return ranges.value({element, param}, {0, 127}).first;
    }
    int MAPI_getIndParamMax(short element, short param, short, int* status = nullptr) const override
    {
        MemAPI_vst_kelta_keltb::setStatus(status, MemAPI_vst_kelta_keltb::MemAPI_Success);
        return ranges.value({element, param}, {0, 127}).second;
    }
    int MAPI_getDisplayStringForValue(short, int, QString* text, QPixmap*, int value, int, short,
                                      short) const override
    {
        if (text != nullptr)
            *text = QStringLiteral("v%1").arg(value);
        return MemAPI_vst_kelta_keltb::MemAPI_Success;
    }

    // The parameter of the address list's part.
    static constexpr short element = 1;
    void setRange(short part, int minimum, int maximum) { ranges[{element, part}] = {minimum, maximum}; }
    void setValue(short part, int value) { values[{element, part, 0}] = value; }
    int valueOf(short part) const { return values.value({element, part, 0}); }

    QMap<std::pair<short, short>, std::pair<int, int>> ranges;
};

// Binds graph to the parts "00Graph/<name>" of names (part i = param i).
inline void bindGraph(GraphFakeMemAPI& api, CGraphEdit& graph, const QStringList& names)
{
    QStringList parts;
    for (int i = 0; i < names.size(); ++i) {
        QString const address = WidgetTest::addressOf(QStringLiteral("Graph/") + names[i]);
        api.name(address, GraphFakeMemAPI::element, static_cast<short>(i));
        parts.append(address);
    }
    graph.setNamedAddress(parts.join(QLatin1Char(';')));
    const auto all = graph.findChildren<MemAPI_vst_kelta_keltb::CSimpleNotifier*>();
    for (auto* notifier : all)
        api.MAPI_assignServerChannel(notifier, 0);
    api.MAPI_assignServerChannel(&graph, 0);
    for (auto* notifier : all) {
        ++notifier->m_silent;
        notifier->process(nullptr, MemAPI_vst_kelta_keltb::kProcessModelChanged, 1);
        --notifier->m_silent;
    }
}

// The (param, value) records of the graph's copy, in order.
inline std::vector<std::pair<short, int>> copiedRecords(CGraphEdit& graph)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QDataStream stream(&buffer);
        graph.process(reinterpret_cast<const quint8*>(&stream), MemAPI_vst_kelta_keltb::kProcessCopy, 0);
    }
    QDataStream in(bytes);
    std::vector<std::pair<short, int>> records;
    while (!in.atEnd()) {
        MemAPI_vst_kelta_keltb::TParamInfoReader const record(&in);
        records.emplace_back(record.param, record.value);
    }
    return records;
}

} // namespace GraphTest
