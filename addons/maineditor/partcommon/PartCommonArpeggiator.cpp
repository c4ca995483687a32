/*
 * Runs the arpeggio page of one part, where six tabs share a single set of dials and texts.
 * Choosing a tab leads to selectArpSf, which points the shared controls and the type notifier at
 * that tab's parameters; arpSfTypeChanged then turns the type number into the texts shown. The
 * notifiers exist only after initialize, so methods that can run earlier test them for null.
 * Visibility depends on voice mode, drum voice and tempo source, and is settled in widgetShowHide
 * alone once the page is built. Copy and paste carry one tab's three values through the clipboard.
 */
#include "addons/maineditor/partcommon/PartCommonArpeggiator.h"

#include "addons/maineditor/filters/CMainEditorEventFilter.h"
#include "addons/maineditor/partcommon/ArpeggioTypeText.h"
#include "addons/maineditor/partcommon/PagePictures.h"
#include "addons/maineditor/partcommon/PageForm.h"
#include "addons/maineditor/partcommon/PartCommonArpeggiatorForm.h"
#include "addons/maineditor/partcommon/PartPageWindow.h"

#include "console/addresses/InsideAddresses.h"
#include "console/memapi/J7RIMemAPI.h"
#include "framework/memapi/CSimpleNotifier.h"
#include "framework/memapi/ParamInfoRecords.h"
#include "framework/utilities/HueConversion.h"
#include "framework/utilities/NativeView.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/dials/CPopupDial.h"
#include "widgets/fields/CTextSlider.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/frames/CExpress.h"
#include "widgets/labels/CLabelDisplay.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDataStream>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QTimerEvent>

namespace PartCommon_vst_kelta_keltb {

namespace {

using MemAPI_vst_kelta_keltb::CSimpleNotifier;
using MemAPI_vst_kelta_keltb::TMemProxy_vst_kelta_keltb;

// Stands for the tab buttons, the rows of the tab picture and the parameter suffixes Sf1 to Sf6
// together. The divisor 5 in flashArpTab is this count less one and has to change with it.
constexpr int SelectionCount = 6;
constexpr int FlashMilliseconds = 500;
const QColor ArpFlashFrameColor(255, 255, 255, 255);

// MIDI sync settings and the tempo source state.
constexpr int MidiSyncExternal = 1;
// With this setting the tempo source state decides, see updateTempo.
constexpr int MidiSyncAuto = 2;
constexpr int TempoSourceExternal = 1;

// Selections count from 0, widget names from 1: selection 0 is "btnArp1".
QString tabName(int selection) { return QStringLiteral("btnArp%1").arg(selection + 1); }

// Gives the limits of the parameter that the proxy addresses at the time of the call.
ParameterRange rangeOf(const J7RIMemAPI_vst_kelta_keltb& memapi, const TMemProxy_vst_kelta_keltb& proxy)
{
    return {memapi.MAPI_getIndParamMin(proxy.element, proxy.param, proxy.channel),
            memapi.MAPI_getIndParamMax(proxy.element, proxy.param, proxy.channel)};
}

} // namespace

// The form is built before anything else that uses a control, since the formControl lookups find
// widgets by the names it gives them. The window may be null here, and the other methods test it
// before use.
PartCommonArpeggiator::PartCommonArpeggiator(PartPageWindow* window)
    : CPartEditor_vst_kelta_keltb(window), m_window(window)
{
    m_keepWhenReplaced = true;
    buildPageForm(this, PartCommonArpeggiatorForm::Spec);
    formControl<CExpress>(this, "openArpLibrary")->hide();
    formControl<QWidget>(this, "labelTempoExternal")->hide();
    // Kept as a member because selectArpSf cuts one of its six rows out at each change of tab.
    m_tabImage = PagePictures::picture(QStringLiteral(":/img/editor/srdn_bak_arp_tab.png"));
    m_flashLabel = new QLabel(this);
    m_flashLabel->hide();
    m_copyPasteFilter = new CEditCopyableEventFilter(window != nullptr ? window->windowWidget() : nullptr, this);
    connect(formControl<CLabelDisplay_vst_kelta_keltb>(this, "labelArpLibrary"), &CLabelDisplay_vst_kelta_keltb::clicked,
            this, &PartCommonArpeggiator::showArpLibrary);
    // The pointer from qPrintable lives only to the end of the full expression, so the name is
    // built inside each call and not stored.
    for (int selection = 0; selection < SelectionCount; ++selection)
        connect(formControl<CRadioButton_vst_kelta_keltb>(this, qPrintable(tabName(selection))),
                &QAbstractButton::clicked, this, &PartCommonArpeggiator::arpSfPressed);
}

// Both steps need the child widgets alive. They are deleted by the base class destructor after
// this body, so the label can still be taken off the window's list, and the filter goes before the
// buttons it was installed on.
PartCommonArpeggiator::~PartCommonArpeggiator()
{
    if (m_window != nullptr)
        m_window->removeInfoMessageList(formControl<CLabelDisplay_vst_kelta_keltb>(this, "labelArpLibrary"));
    delete m_copyPasteFilter;
}

// The base class is initialised first, then the notifiers are made, and only then are the tempo
// and the first tab set, because both rely on those notifiers. The type notifier starts at Sf1,
// and selectArpSf moves it later.
void PartCommonArpeggiator::initialize(J7RIMemAPI_vst_kelta_keltb* memapi)
{
    CPartEditor_vst_kelta_keltb::initialize(memapi);
    m_typeNotifier = CSimpleNotifier::Create(*memapi, this, QStringLiteral("FEkArpeggioPartParam16/kAssignTypeSf1"),
                                             m_part, SLOT(arpSfTypeChanged(int)));
    // The result is not kept, since the page never reads or re-addresses this notifier; it serves
    // only to call selectArpSf when the index changes.
    CSimpleNotifier::Create(*memapi, this, QStringLiteral("00kArpeggioCommonParam8/kIndex"), m_part,
                            SLOT(selectArpSf(int)));
    m_onlineNotifier =
        CSimpleNotifier::Create(*memapi, this, QStringLiteral("00kEditorState/kOnline"), 0, SLOT(updateTempo()));
    m_tempoSourceNotifier = CSimpleNotifier::Create(
        *memapi, this, QStringLiteral("00kEditorState/kTempoInternalExternal"), 0, SLOT(updateTempo()));
    m_midiSyncNotifier =
        CSimpleNotifier::Create(*memapi, this, QStringLiteral("00kSystemSeqParam8/kMidiSync"), 0, SLOT(updateTempo()));
    // Any earlier call of the slot, made while the three notifiers were still being created, has
    // returned without effect, so the state is worked out once here.
    updateTempo();
    // A click from code emits clicked too, so arpSfPressed runs here as well.
    formControl<CRadioButton_vst_kelta_keltb>(this, "btnArp1")->click();
    for (int selection = 0; selection < SelectionCount; ++selection)
        formControl<QWidget>(this, qPrintable(tabName(selection)))->installEventFilter(m_copyPasteFilter);
}

// Fills in the texts again from the current type, without waiting for a change to be reported.
void PartCommonArpeggiator::refresh()
{
    if (m_typeNotifier != nullptr)
        arpSfTypeChanged(m_typeNotifier->getValue());
}

// The base class takes the new part first, so that visibility and texts are then worked out for
// it. The refresh matters even when both parts hold the same type, because the information text
// names the part.
void PartCommonArpeggiator::setPart(int part)
{
    CPartEditor_vst_kelta_keltb::setPart(part);
    widgetShowHide();
    refresh();
}

QStringList PartCommonArpeggiator::excludeCopyParameterList() const
{
    return {QStringLiteral("FEkVoiceCommon/kName")};
}

QStringList PartCommonArpeggiator::excludeDiffModeCopyParameterList() const
{
    return {QStringLiteral("FEkMultiPartParam8/kArpTypeToVoiceSwitch")};
}

void PartCommonArpeggiator::updateMode()
{
    CEditor::updateMode();
    setBackgroundPixmap(PagePictures::picture(m_voiceMode ? QStringLiteral(":/img/editor/srdn_bak_voi_arp.png")
                                                          : QStringLiteral(":/img/editor/srdn_bak_arp.png")));
    widgetShowHide();
}

void PartCommonArpeggiator::updateVoiceType()
{
    CPartEditor_vst_kelta_keltb::updateVoiceType();
    widgetShowHide();
}

// Sets visibility afresh from the current flags, so it can be called at any time and any number of
// times. Methods that change a flag call it afterwards.
void PartCommonArpeggiator::widgetShowHide()
{
    CEditor::widgetShowHide();
    for (const char* name : {"onoffArpToVoiceSw", "onoffArpCommonSw", "listSyncQuantizeValue", "onoffArpPlayOnly",
                             "labelVoiceName"})
        formControl<QWidget>(this, name)->setVisible(!m_voiceMode);
    formControl<QWidget>(this, "onoffArpFixedSDBD")->setVisible(m_drumVoice);
    // The tempo controls and the external label exclude each other: exactly one side is meant to
    // show.
    formControl<QWidget>(this, "dialTempo")->setVisible(!m_tempoExternal);
    formControl<QWidget>(this, "textTempo")->setVisible(!m_tempoExternal);
    formControl<QWidget>(this, "labelTempoExternal")->setVisible(m_tempoExternal);
}

void PartCommonArpeggiator::updateTempo()
{
    // The slot can fire while initialize is still creating the notifiers, so all three must exist
    // before any is read.
    if (m_onlineNotifier == nullptr || m_tempoSourceNotifier == nullptr || m_midiSyncNotifier == nullptr)
        return;
    // Internal unless proved otherwise, so the tempo controls stay visible while the editor is not
    // online. Once it is, sync 1 means external at once, sync 2 means external only if the source
    // state is 1, and any other value leaves it internal.
    m_tempoExternal = false;
    if (m_onlineNotifier->getValue() == ConsoleAddresses_vst_kelta_keltb::Online::Ready) {
        const int midiSync = m_midiSyncNotifier->getValue();
        m_tempoExternal = midiSync == MidiSyncExternal ||
                          (midiSync == MidiSyncAuto && m_tempoSourceNotifier->getValue() == TempoSourceExternal);
    }
    widgetShowHide();
}

// Turns the page to another tab. An index outside 0 to 5 is ignored and the old tab stays.
// Selection 2, for instance, shows the third row of the tab picture and addresses the parameters
// ending in Sf3.
void PartCommonArpeggiator::selectArpSf(int selection)
{
    if (selection < 0 || selection >= SelectionCount)
        return;
    m_currentSelection = selection;
    // The rows are of equal height: in a picture 120 pixels high each has 20, and selection 2 is
    // cut from y = 40.
    const int rowHeight = m_tabImage.height() / SelectionCount;
    formControl<CBgFrame_vst_kelta_keltb>(this, "selectArpBackground")
        ->setBackgroundPixmap(m_tabImage.copy(0, selection * rowHeight, m_tabImage.width(), rowHeight));
    const QString number = QString::number(selection + 1);
    const QString velocityRate = QStringLiteral("FEkArpeggioPartParam8/kAssignVelocityRateOffsetSf") + number;
    const QString gateTime = QStringLiteral("FEkArpeggioPartParam8/kAssignGateTimeRateOffsetSf") + number;
    // Each dial and the text beside it get the same address, so that both show and edit one
    // parameter.
    formControl<CPopupDial_vst_kelta_keltb>(this, "dialVeloRate")->setNamedAddress(velocityRate);
    formControl<CTextSlider_vst_kelta_keltb>(this, "textVeloRate")->setNamedAddress(velocityRate);
    formControl<CPopupDial_vst_kelta_keltb>(this, "dialGateTime")->setNamedAddress(gateTime);
    formControl<CTextSlider_vst_kelta_keltb>(this, "textGateTime")->setNamedAddress(gateTime);
    // Before initialize only the picture and the names can be set; the rest needs the memory
    // interface.
    if (m_typeNotifier == nullptr || m_memapi == nullptr)
        return;
    // The name comes first, then the assignment to the part, then the read, so that getValue
    // answers for the new tab. The texts are set directly because two tabs may hold the same type,
    // in which case no change need be reported.
    m_typeNotifier->setNamedAddress(QStringLiteral("FEkArpeggioPartParam16/kAssignTypeSf") + number);
    m_memapi->MAPI_assignServerPart(formControl<QWidget>(this, "sfBackground"), m_part);
    m_memapi->MAPI_assignServerPart(m_typeNotifier, m_part);
    arpSfTypeChanged(m_typeNotifier->getValue());
}

// A type for which no text is found leaves the previous texts standing.
void PartCommonArpeggiator::arpSfTypeChanged(int type)
{
    if (m_memapi == nullptr)
        return;
    const std::optional<ArpeggioTypeText> text = arpeggioTypeText(MemAPIArpeggioNames(*m_memapi), type);
    if (!text)
        return;
    formControl<CExpress>(this, "labelBank")->setText(text->bank);
    formControl<CExpress>(this, "labelCategory")->setText(text->category);
    formControl<CExpress>(this, "labelSubCategory")->setText(text->subCategory);
    formControl<CExpress>(this, "labelNumber")->setText(text->number);
    formControl<CExpress>(this, "labelName")->setText(text->name);
    // The label is also the key of the window's information entry; the destructor removes the
    // entry by the same label.
    auto* library = formControl<CLabelDisplay_vst_kelta_keltb>(this, "labelArpLibrary");
    if (m_window != nullptr)
        m_window->appendInfoMessageList(library,
                                        arpeggioInformationText(*text, m_voiceMode, m_part, m_currentSelection));
    library->repaint();
}

// The selection is passed counted from 0.
void PartCommonArpeggiator::showArpLibrary()
{
    if (m_window != nullptr)
        m_window->arpeggioLibrary(m_currentSelection);
}

void PartCommonArpeggiator::arpSfPressed()
{
    // A page that is not shown (the tree's temporary copy page, or a page
    // still being initialised) leaves the window's copy area alone.
    if (m_window == nullptr || !isVisible())
        return;
    m_window->setCopyPasteArea(PartPageWindow::PageArea);
    m_window->updateMenuEnable(false);
}

// Checks only the format and the exact payload size, which is cheap enough for menu updates. The
// values themselves are tested in doPaste.
bool PartCommonArpeggiator::canPaste()
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data != nullptr && data->hasFormat(PartCommonArpeggiatorSfMimeSignature) &&
           data->data(PartCommonArpeggiatorSfMimeSignature).size() == ArpeggioSelectionPayloadSize;
}

// Takes the values from the controls as they stand, so it copies the tab that is shown. The
// clipboard becomes the owner of the QMimeData, which must not be deleted here. The menu is
// updated last because paste may have become possible.
void PartCommonArpeggiator::doCopy()
{
    if (!canCopy() || m_typeNotifier == nullptr)
        return;
    flashArpTab();
    ArpeggioSelection selection;
    selection.values[ArpeggioSelection::Type] = m_typeNotifier->getValue();
    selection.values[ArpeggioSelection::VelocityRateOffset] =
        formControl<CPopupDial_vst_kelta_keltb>(this, "dialVeloRate")->value();
    selection.values[ArpeggioSelection::GateTimeRateOffset] =
        formControl<CPopupDial_vst_kelta_keltb>(this, "dialGateTime")->value();
    auto* data = new QMimeData;
    data->setData(PartCommonArpeggiatorSfMimeSignature, writeArpeggioSelection(selection));
    QApplication::clipboard()->setMimeData(data);
    if (m_window != nullptr)
        m_window->updateMenuEnable(false);
}

// The order is type, velocity rate, gate time. Both pointers are dereferenced without a test, so
// the caller has to check them first, as doPaste does.
ArpeggioSelectionRanges PartCommonArpeggiator::selectionRanges() const
{
    return {rangeOf(*m_memapi, *m_typeNotifier),
            rangeOf(*m_memapi, *formControl<CPopupDial_vst_kelta_keltb>(this, "dialVeloRate")),
            rangeOf(*m_memapi, *formControl<CPopupDial_vst_kelta_keltb>(this, "dialGateTime"))};
}

// The payload is read and checked against the parameter ranges before anything changes; if that
// fails, there is no flash, no undo record and no new value.
void PartCommonArpeggiator::doPaste()
{
    if (!canPaste() || m_typeNotifier == nullptr || m_memapi == nullptr)
        return;
    const std::optional<ArpeggioSelection> pasted = readArpeggioSelection(
        QApplication::clipboard()->mimeData()->data(PartCommonArpeggiatorSfMimeSignature), selectionRanges());
    if (!pasted)
        return;
    flashArpTab();
    auto* velocityRate = formControl<CPopupDial_vst_kelta_keltb>(this, "dialVeloRate");
    auto* gateTime = formControl<CPopupDial_vst_kelta_keltb>(this, "dialGateTime");

    // Collects the three old values in one buffer, so that the paste goes to undo as a single
    // object. It has to be pushed before the setValue calls below overwrite those values.
    auto* record = new QBuffer;
    record->open(QIODevice::WriteOnly);
    {
        // The inner block destroys the writers and then the stream before the buffer is closed, so
        // nothing can write to it afterwards.
        QDataStream stream(record);
        using MemAPI_vst_kelta_keltb::TParamInfoWriter;
        const TParamInfoWriter typeRecord(*m_typeNotifier, m_typeNotifier->getValue(), &stream, -1);
        const TParamInfoWriter velocityRecord(*velocityRate, velocityRate->value(), &stream, -1);
        const TParamInfoWriter gateRecord(*gateTime, gateTime->value(), &stream, -1);
    }
    record->close();
    // An empty record is deleted here; otherwise the pointer is handed over and not touched again.
    if (record->size() == 0)
        delete record;
    else
        m_memapi->MAPI_pushUndoObject(record);

    m_typeNotifier->setValue(pasted->values[ArpeggioSelection::Type]);
    velocityRate->setValue(pasted->values[ArpeggioSelection::VelocityRateOffset]);
    gateTime->setValue(pasted->values[ArpeggioSelection::GateTimeRateOffset]);
}

// Lays a label with an outline over the current tab for half a second, as a sign that copy or
// paste took place.
void PartCommonArpeggiator::flashArpTab()
{
    auto* firstTab = formControl<QWidget>(this, "btnArp1");
    auto* tabs = formControl<QWidget>(this, "selectArpBackground");
    const QSize size = firstTab->size();
    QPixmap frame(size);
    // A new QPixmap has undefined contents, so it is cleared; the tab then shows through inside
    // the outline.
    frame.fill(Qt::transparent);
    {
        // The block ends the painter before the pixmap is given to the label. Right and bottom
        // edges lie at size - 1, the last pixels inside the pixmap.
        QPainter painter(&frame);
        painter.setPen(NS_Utilities_vst_kelta_keltb::createConversionColor(ArpFlashFrameColor, colorConversionHue()));
        painter.setBrush(Qt::NoBrush);
        const QPolygon outline{QPoint(3, 0), QPoint(size.width() - 1, 0),
                               QPoint(size.width() - 1, size.height() - 1), QPoint(3, size.height() - 1)};
        painter.drawPolygon(outline, Qt::OddEvenFill);
    }
    // Six tabs have five steps between them. With a bar 300 wide and tabs of 50, the step is 50
    // and selection 5 starts at 250, flush with the right end.
    const int step = (tabs->width() - firstTab->width()) / 5;
    m_flashLabel->setGeometry(tabs->x() + step * m_currentSelection, tabs->y(), size.width(), size.height());
    m_flashLabel->setPixmap(frame);
    m_flashLabel->show();
    m_flashLabel->raise();
    // repaint draws at once, where update would wait for the event loop.
    m_flashLabel->repaint();
    if (m_window != nullptr)
        NS_Utilities_vst_kelta_keltb::flushScreen(m_window->foreignWindowWrapperId());
    // A second flash within the half second restarts the time; otherwise the older timer would
    // keep running beside the new one.
    if (m_flashTimer != 0)
        killTimer(m_flashTimer);
    m_flashTimer = startTimer(FlashMilliseconds);
}

// startTimer repeats, so the flash timer is stopped at its first tick. Zero then marks that none
// is running, as Qt gives running timers other ids. Ticks of other timers go to the base class.
void PartCommonArpeggiator::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_flashTimer) {
        CPartEditor_vst_kelta_keltb::timerEvent(event);
        return;
    }
    killTimer(m_flashTimer);
    m_flashTimer = 0;
    m_flashLabel->hide();
}

} // namespace PartCommon_vst_kelta_keltb
