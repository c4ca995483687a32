// What each bound widget takes of a pasted stream of parameter records: a
// widget applies one record, or, where its paste does nothing (the button
// row, the name editor), reads none and writes nothing. The widget never
// steps over a record it did not take: the record stays for its caller.
#include "widgets/buttonrows/CPluralButtons.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/dials/CDial.h"
#include "widgets/fields/CSpinButton.h"
#include "widgets/fields/CTextSlider.h"
#include "widgets/labels/CLabelDisplay.h"
#include "widgets/nameeditor/CNameEditor.h"
#include "widgets/pixmapsliders/CPixmapSlider.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/sliders/CFader.h"

#include "framework/memapi/ParamInfoRecords.h"
#include "framework/memapi/tests/support/FakeMemAPI.h"

#include <QBuffer>
#include <QDataStream>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

using MemAPI_vst_kelta_keltb::TMemProxy;

namespace {

// The API's named parameter and the written records share this element and parameter, so the
// pasted records match the address the widget is given.
constexpr short kPasteRecordsElement = 3;
constexpr short kPasteRecordsParam = 1;

struct PastedWidget {
    const char* className;
    std::function<TMemProxy*(QWidget&)> make;
    // Times the size of one record, this is the stream position expected after a paste.
    int recordsTaken;
};

// The widget is handed out as its TMemProxy base, while the page still owns it as its QWidget
// parent.
template <class Widget> std::function<TMemProxy*(QWidget&)> proxyMaker()
{
    return [](QWidget& page) { return new Widget(&page); };
}

// The label is made editable before it is used; its row expects one record from a label in this
// state.
TMemProxy* editableLabel(QWidget& page)
{
    auto* label = new CLabelDisplay(&page);
    label->setEditable(true);
    return label;
}

const PastedWidget pastedWidgets[] = {
    {"COnOffButton", proxyMaker<COnOffButton>(), 1},
    {"CRadioButton", proxyMaker<CRadioButton>(), 1},
    {"CDial", proxyMaker<CDial>(), 1},
    {"CLabelDisplay", editableLabel, 1},
    {"CTextSlider", proxyMaker<CTextSlider>(), 1},
    {"CSpinButton", proxyMaker<CSpinButton>(), 1},
    {"CVPopup", proxyMaker<CVPopup>(), 1},
    {"CFader", proxyMaker<CFader>(), 1},
    {"CPixmapSlider", proxyMaker<CPixmapSlider>(), 1},
    {"CPluralButtons", proxyMaker<CPluralButtons>(), 0},
    {"CNameEditor", proxyMaker<CNameEditor>(), 0},
};

void writeRecord(QDataStream& out, int value)
{
    MemAPI_vst_kelta_keltb::TParamInfo record;
    record.element = kPasteRecordsElement;
    record.param = kPasteRecordsParam;
    record.value = value;
    MemAPI_vst_kelta_keltb::TParamInfoWriter(record, &out);
}

// Measures a record by writing one, so that the test holds no byte count. This relies on records
// of different values being equally long.
qint64 oneRecordSize()
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    writeRecord(out, 7);
    return bytes.size();
}

} // namespace

TEST(PastedRecords, AWidgetTakesItsOneRecordOrNoneAndNeverStepsOverTheNext)
{
    for (const PastedWidget& w : pastedWidgets) {
        SCOPED_TRACE(w.className);
        // A new API and page per row keep writes from carrying over to the next class. The API is
        // declared first, so the page and its widget are destroyed before it.
        MemAPITest::FakeMemAPI api;
        api.identical = 1;
        api.name(QStringLiteral("00Part/Value"), kPasteRecordsElement, kPasteRecordsParam);
        QWidget page;
        TMemProxy& widget = *w.make(page);
        widget.setNamedAddress(QStringLiteral("00Part/Value"));
        api.MAPI_assignServerChannel(&widget, 0);

        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // With records of S bytes the stream is 2 * S long: a widget that takes one must stop at
        // S, one that takes none must stay at 0, and stepping over the second would give 2 * S.
        writeRecord(out, 7);
        writeRecord(out, 9);
        QDataStream in(bytes);
        widget.pasteParameters(in, 0);
        EXPECT_EQ(w.recordsTaken * oneRecordSize(), in.device()->pos());
        // Writes are checked just for the rows that take nothing; the others are judged by
        // position alone.
        if (w.recordsTaken == 0) {
            EXPECT_TRUE(api.writes.empty());
        }
    }
}
