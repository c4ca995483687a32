// Parameter-info records as a paste or an undo step brings them: a stream of
// (channel, element, param, QVariant) read until it ends or goes bad. Each
// decoded record is then pasted into a bound widget of every class.
#include "framework/memapi/ParamInfoRecords.h"

#include "framework/appserver/CAppServer.h"
#include "framework/memapi/MemAPIResults.h"
#include "framework/memapi/tests/support/FakeMemAPI.h"
#include "widgets/buttonrows/CPluralButtons.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/dials/CDial.h"
#include "widgets/dials/CPopupDial.h"
#include "widgets/fields/CSpinButton.h"
#include "widgets/fields/CTextSlider.h"
#include "widgets/labels/CLabelDisplay.h"
#include "widgets/nameeditor/CNameEditor.h"
#include "widgets/pixmapsliders/CPixmapSlider.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/sliders/CFader.h"
#include "widgets/sliders/CSliderChild.h"
#include "widgets/sliders/CTwinSlider.h"

#include <QByteArray>
#include <QDataStream>
#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using MemAPI_vst_kelta_keltb::TMemProxy;
using MemAPI_vst_kelta_keltb::TParamInfoReader;

namespace {

constexpr short kElement = 3;
constexpr short kParam = 1;

// A widget of one class on the page; the widget is its own proxy.
using Maker = TMemProxy* (*)(QWidget& page);

template <class Widget> TMemProxy* make(QWidget& page)
{
    return new Widget(&page);
}

TMemProxy* makeEditableLabel(QWidget& page)
{
    auto* label = new CLabelDisplay(&page);
    label->setEditable(true);
    return label;
}

QtOptServer_vst_kelta_keltb::CAppServer* application = nullptr;

const Maker makers[] = {
    make<COnOffButton>, make<CRadioButton>, make<CDial>,          make<CPopupDial>,  makeEditableLabel,
    make<CTextSlider>,  make<CSpinButton>,  make<CPluralButtons>, make<CNameEditor>, make<CFader>,
    make<CSliderChild>, make<CTwinSlider>,  make<CPixmapSlider>,  make<CVPopup>,
};

// Pastes every record of bytes into the bound widget, one at a time, until
// the stream ends, fails or the widget takes nothing of it (a widget that
// ignores a paste leaves its record unread).
void pasteInto(TMemProxy& widget, const QByteArray& bytes)
{
    QDataStream stream(bytes);
    while (!stream.atEnd() && stream.status() == QDataStream::Ok) {
        const qint64 before = stream.device()->pos();
        widget.process(reinterpret_cast<const quint8*>(&stream), MemAPI_vst_kelta_keltb::kProcessPaste, 0);
        if (stream.device()->pos() == before)
            break;
    }
}

} // namespace

// The widgets' application, offscreen, closed when the process ends (its
// font cache is let go only then).
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    application = QtOptServer_vst_kelta_keltb::CAppServer::Instance();
    std::atexit([] { application->release(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray const bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    {
        QDataStream stream(bytes);
        TParamInfoReader record(nullptr);
        while (!stream.atEnd() && stream.status() == QDataStream::Ok)
            record.read(stream);
    }

    MemAPITest::FakeMemAPI api;
    api.identical = 1; // every record applies, whichever parameter it names
    api.name(QStringLiteral("00Part/Value"), kElement, kParam);
    QWidget page;
    for (const Maker maker : makers) {
        TMemProxy& widget = *maker(page);
        widget.setNamedAddress(QStringLiteral("00Part/Value"));
        api.MAPI_assignServerChannel(&widget, 0);
        pasteInto(widget, bytes);
    }
    return 0;
}
