/*
 * Connects one widget to one parameter of the memory API. Changes enter through process(), which
 * moves them to the GUI thread or gathers them into a timed frame; apply() then reads the
 * parameter once, runs the widget's handler and updates the tooltip and accessible text. The
 * widget's changes leave through write(), whose own notification is recognised as an echo by
 * m_writing. A gesture brackets several writes with an image before and after, so that they make
 * one undo record.
 */
#include "widgets/binding/ParameterBinding.h"

#include "widgets/binding/BoundAccessible.h"

#include "framework/memapi/CSimpleNotifier.h"
#include "framework/memapi/MemAPIResults.h"
#include "framework/memapi/ObserverEvents.h"
#include "framework/memapi/ParamInfoRecords.h"
#include "framework/memapi/TMemSilentHelper.h"
#include "framework/utilities/GuiThread.h"

#include <QAccessible>
#include <QBuffer>
#include <QDataStream>
#include <QWidget>

#include <utility>

namespace Widgets_vst_kelta_keltb {

using namespace MemAPI_vst_kelta_keltb;

namespace {

// For a copy or a paste the data pointer carries a QDataStream, not bytes; use this for those
// operations only.
QDataStream* streamOf(const quint8* data)
{
    return reinterpret_cast<QDataStream*>(const_cast<quint8*>(data));
}

// The proxy's copy record (and its undo list's) in a buffer of its own.
std::unique_ptr<QBuffer> imageOf(TMemProxy& proxy)
{
    auto buffer = std::make_unique<QBuffer>();
    buffer->open(QIODevice::WriteOnly);
    QDataStream stream(buffer.get());
    proxy.copyParameters(stream, 0);
    // Closing the buffer keeps its bytes, which endGesture() compares and hands on.
    buffer->close();
    return buffer;
}

} // namespace

ParameterBinding::ParameterBinding(QWidget& widget, TMemProxy& proxy, ValueHandler handler)
    : m_widget(widget), m_proxy(proxy), m_handler(std::move(handler))
{
    m_refreshFrame.setSingleShot(true);
    m_refreshFrame.setInterval(kRefreshFrameMs);
    // The timer is also the connection's context, so the callback can't outlive it.
    QObject::connect(&m_refreshFrame, &QTimer::timeout, &m_refreshFrame, [this] { showFrame(); });
    markBoundWidget(m_widget, m_shownValue);
}

ParameterBinding::~ParameterBinding()
{
    // Notifiers the widget has already deleted read as null here.
    for (const auto& notifier : m_undoNotifiers)
        delete notifier.data();
}

bool ParameterBinding::isBound() const
{
    return m_proxy.m_memapi != nullptr && m_proxy.memAPIReady();
}

int ParameterBinding::value() const
{
    // An unbound widget reads 0, which can't be told from a parameter that holds 0; ask isBound()
    // where that matters.
    if (!isBound())
        return 0;
    return m_proxy.m_memapi->MAPI_getIndParam(m_proxy.element, m_proxy.param, m_proxy.channel, false,
                                              nullptr);
}

int ParameterBinding::minimum() const
{
    // While a value is being shown, the range comes from the facts apply() has just read, which
    // saves a call; otherwise the memory API is asked.
    if (const TParamFacts* shown = shownFact(TParamFacts::kRange))
        return shown->minimum;
    return isBound() ? m_proxy.m_memapi->MAPI_getIndParamMin(m_proxy.element, m_proxy.param, m_proxy.channel)
                     : 0;
}

int ParameterBinding::maximum() const
{
    if (const TParamFacts* shown = shownFact(TParamFacts::kRange))
        return shown->maximum;
    return isBound() ? m_proxy.m_memapi->MAPI_getIndParamMax(m_proxy.element, m_proxy.param, m_proxy.channel)
                     : 0;
}

const TParamFacts* ParameterBinding::shownFact(unsigned fact) const
{
    // Facts count only while apply() is showing a value, and only those whose bit says they were
    // read.
    return m_showing && m_shownFacts && (m_shownFacts->read & fact) != 0 ? &*m_shownFacts : nullptr;
}

bool ParameterBinding::holds(int value) const
{
    // The remembered value answers only for the same memory API and address, with no posted event
    // and no frame waiting; otherwise the parameter is read again, as a newer value may be on its
    // way.
    const bool known = m_known && m_known->memapi == m_proxy.m_memapi && m_known->element == m_proxy.element &&
                       m_known->param == m_proxy.param && m_known->channel == m_proxy.channel &&
                       m_proxy.m_pendingEvents.load() == 0 && !m_refreshFrame.isActive();
    return (known ? m_known->value : this->value()) == value;
}

void ParameterBinding::know(int value)
{
    m_known = Known{m_proxy.m_memapi, m_proxy.element, m_proxy.param, m_proxy.channel, value};
}

QString ParameterBinding::displayString(int value, int table) const
{
    // While a value is being shown, the last text asked for is kept, so the handler and describe()
    // share one call for the same value and table.
    if (m_showing && m_shownText && m_shownText->value == value && m_shownText->table == table)
        return m_shownText->text;
    QString text;
    if (isBound())
        m_proxy.m_memapi->MAPI_getDisplayStringForValue(m_proxy.channel, table, &text, nullptr, value, 0,
                                                        m_proxy.element, m_proxy.param);
    if (m_showing)
        m_shownText = ShownText{value, table, text};
    return text;
}

std::optional<int> ParameterBinding::curvePosition(int value, int span) const
{
    // The memory API takes the track's span in and gives the position out.
    int converted = span;
    // Without a successful conversion the result is none, so the span is never mistaken for a
    // position.
    if (isBound() && m_proxy.m_memapi->MAPI_faderConvertNonLinearToLinear(converted, m_proxy.element, m_proxy.param,
                                                                          value) == MemAPI_Success)
        return converted;
    return std::nullopt;
}

std::optional<int> ParameterBinding::curveValue(int position, int span) const
{
    int converted = span;
    if (isBound() && m_proxy.m_memapi->MAPI_faderConvertLinearToNonLinear(converted, m_proxy.element, m_proxy.param,
                                                                          position) == MemAPI_Success)
        return converted;
    return std::nullopt;
}

int ParameterBinding::valueOfNumber(double number, int table) const
{
    return isBound() ? m_proxy.m_memapi->MAPI_getIndFloatParam(table, static_cast<float>(number), 0) : 0;
}

void ParameterBinding::saveForUndo()
{
    if (isBound())
        m_proxy.m_memapi->MAPI_save4undo(&m_proxy);
}

std::optional<int> ParameterBinding::sliderMode() const
{
    return isBound() ? std::optional<int>(m_proxy.m_memapi->MAPI_sliderMode()) : std::nullopt;
}

int ParameterBinding::alternativeDefault() const
{
    if (!isBound())
        return 0;
    IMemAPI& memapi = *m_proxy.m_memapi;
    int status = 0;
    const int alternative =
        memapi.MAPI_getIndParamDefault(m_proxy.element, m_proxy.param, m_proxy.channel, true, &status);
    // Any status but 0 means that no alternative default was given, and the ordinary one stands
    // in.
    if (status == 0)
        return alternative;
    return memapi.MAPI_getIndParamDefault(m_proxy.element, m_proxy.param, m_proxy.channel, false, nullptr);
}

void ParameterBinding::process(const quint8* data, int operation, quint32 extra)
{
    // Off the main thread nothing of the widget or the binding's state is touched; the change is
    // only posted.
    if (!NS_Utilities_vst_kelta_keltb::mainThreadRunning()) {
        MAPI_postObserverEvent(m_proxy.m_memapi, &m_proxy);
        return;
    }
    if (!isBound())
        return;
    // Delivered from another thread (its post is still counted): gathered
    // into the frame's refresh.
    if (operation == kProcessModelChanged && extra == 0 && m_proxy.m_pendingEvents.load() > 0) {
        // A running timer is not restarted: a steady stream of changes is still shown once per
        // kRefreshFrameMs instead of being put off until it stops.
        if (!m_refreshFrame.isActive())
            m_refreshFrame.start();
        return;
    }
    apply(data, operation, extra);
}

void ParameterBinding::showFrame()
{
    // The binding may have gone since the timer was started.
    if (!isBound())
        return;
    IMemAPI& memapi = *m_proxy.m_memapi;
    memapi.MAPI_lock(true);
    // Null data is enough, as a model change never reads it. The lock spans the reads, the handler
    // and the description.
    apply(nullptr, kProcessModelChanged, 0);
    memapi.MAPI_lock(false);
}

void ParameterBinding::apply(const quint8* data, int operation, quint32 extra)
{
    m_proxy.setWidgetShowState(&m_widget);
    // The echo of the widget's own write: read before the handler, which may
    // write again. What the widget and its description show is read in one
    // go; the echo keeps the range and the name.
    const bool echo = m_writing && operation == kProcessModelChanged;
    TParamFacts facts;
    unsigned wanted = TParamFacts::kValue;
    // A copy needs the value alone, an echo the value and its text, and everything else all the
    // facts.
    if (operation != kProcessCopy)
        wanted |= echo ? unsigned(TParamFacts::kText) : unsigned(TParamFacts::kAll);
    m_proxy.m_memapi->MAPI_getIndParamFacts(m_proxy.element, m_proxy.param, m_proxy.channel, wanted, 0, facts);
    const int current = facts.value;
    know(current);
    if (echo)
        m_echoed = current;
    ValueUpdate update{current, operation, extra, echo};
    switch (operation) {
    case kProcessCopy:
        // A copy only writes to the stream: the handler is not called and the widget stays as it
        // is.
        writeCopy(data, current);
        return;
    case kProcessPaste:
        update.value = pastedValue(data, current);
        break;
    case kProcessReset:
        update.value = m_proxy.m_memapi->MAPI_getIndParamDefault(m_proxy.element, m_proxy.param,
                                                                 m_proxy.channel, false, nullptr);
        break;
    case kProcessAltReset:
        // Without a rule for it, the alternative reset does nothing.
        if (!m_altDefault)
            return;
        update.value = m_altDefault(current);
        break;
    case kProcessModelChanged:
        break;
    default:
        return;
    }
    m_shownText.reset();
    // Stored under table 0, the one describe() asks for.
    if ((facts.read & TParamFacts::kText) != 0)
        m_shownText = ShownText{current, 0, facts.text};
    // A reset or a paste writes through the handler: the name is asked again after it.
    if (operation != kProcessModelChanged)
        facts.read &= ~unsigned(TParamFacts::kName);
    // The handler may write, and that write's echo runs apply() inside this one. The outer facts
    // and flag are therefore set aside here and put back at the end.
    std::optional<TParamFacts> const outer = std::exchange(m_shownFacts, std::move(facts));
    const bool wasShowing = std::exchange(m_showing, true);
    {
        // write() refuses while this counter is not zero. The block ends the helper's life before
        // describe() runs.
        const TMemSilentHelper silence(m_proxy.m_silent, operation);
        m_handler(update);
    }
    // A reset or a paste wrote through the handler: its value is read afresh.
    describe(operation == kProcessModelChanged ? current : value(), echo);
    m_showing = wasShowing;
    m_shownFacts = outer;
    // The text may stem from this call or a nested one, so an enclosing apply() asks for it again.
    m_shownText.reset();
}

// Asked whenever a value was shown: an address may change its name with
// another (an effect parameter with the effect type).
void ParameterBinding::describe(int shown, bool keepName)
{
    QString parameterName;
    if (const TParamFacts* read = keepName ? nullptr : shownFact(TParamFacts::kName))
        parameterName = read->name;
    else if (!keepName)
        m_proxy.m_memapi->MAPI_getParamName(m_proxy.element, m_proxy.param, m_proxy.channel, parameterName,
                                            nullptr);
    // An empty name, as an echo leaves it, never replaces the accessible name the widget has.
    const bool renamed = !parameterName.isEmpty() && parameterName != m_widget.accessibleName();
    if (renamed)
        m_widget.setAccessibleName(parameterName);
    const QString text = displayString(shown, 0);
    // Nothing is announced when name and text are unchanged. The tooltip test lets a first value
    // with an empty text through, which would otherwise equal the initial empty text and never be
    // marked as shown.
    if (!renamed && text == m_shownValue->text && !m_widget.toolTip().isEmpty())
        return;
    *m_shownValue = ShownValueText{true, text};
    const QString name = boundWidgetName(m_widget);
    m_widget.setToolTip(name.isEmpty() ? text : name + QStringLiteral(": ") + text);
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent changed(&m_widget, text);
        QAccessible::updateAccessibility(&changed);
    }
}

void ParameterBinding::writeCopy(const quint8* data, int current)
{
    if (data == nullptr)
        return;
    QDataStream* stream = streamOf(data);
    // A copy rule replaces the proxy's own record; the undo list's records follow in both cases.
    if (m_copyRule)
        m_copyRule(*stream);
    else
        TParamInfoWriter(m_proxy, current, stream, -1);
    writeUndoRecords(*stream);
}

void ParameterBinding::writeUndoRecords(QDataStream& stream) const
{
    for (const auto& notifier : m_undoNotifiers) {
        if (notifier != nullptr && notifier->m_bound && notifier->memAPIReady())
            TParamInfoWriter(*notifier, notifier->getValue(), &stream, -1);
    }
}

// A record copied from this parameter always applies; one of another
// parameter only where the memory API calls the two identical.
int ParameterBinding::pastedValue(const quint8* data, int current) const
{
    // Without a record, or with one that doesn't fit, the handler still runs, with the value the
    // parameter already has.
    if (data == nullptr)
        return current;
    const TParamInfoReader record(streamOf(data));
    if (record.param == m_proxy.param ||
        m_proxy.m_memapi->MAPI_identicalElements(m_proxy.element, m_proxy.param, record.param, nullptr) != 0)
        return record.value;
    return current;
}

void ParameterBinding::registerObserver()
{
    if (!isBound())
        return;
    // Raised while registering, so that a handler called from within can't write to the parameter.
    ++m_proxy.m_silent;
    m_proxy.m_memapi->MAPI_registerObserver(&m_proxy, m_proxy.observerIdOfAddress(), nullptr);
    --m_proxy.m_silent;
}

void ParameterBinding::refresh()
{
    // The extra of 1 keeps this out of the frame's gathering: on the main thread a refresh is
    // applied at once, even with posts outstanding.
    process(nullptr, kProcessModelChanged, 1);
}

bool ParameterBinding::write(int value)
{
    // False means that nothing was sent; true says only that the value was handed over, not that
    // the parameter took it.
    if (!isBound() || m_proxy.m_silent != 0)
        return false;
    IMemAPI& memapi = *m_proxy.m_memapi;
    // The earlier flag is put back afterwards, so a write made by the handler during an echo
    // doesn't end the outer write's state. A change shown only after this call returns is no echo.
    const bool nested = std::exchange(m_writing, true);
    // Stays empty unless an echo arrives during this write.
    m_echoed.reset();
    // Until its echo shows it, what the parameter holds after the write is not known.
    m_known.reset();
    memapi.MAPI_setIndParam(m_proxy.element, m_proxy.param, m_proxy.channel, value,
                            memapi.MAPI_dirtyAllFlags(), IMemAPI::kPostDefault);
    m_writing = nested;
    return true;
}

void ParameterBinding::beginGesture()
{
    // Counted even when no image is taken, so that each end matches its begin. For begin, begin,
    // end, end the depth runs 1, 2, 1, 0: the image is taken at the first and compared at the
    // last.
    if (m_gestureDepth++ > 0 || !isBound() || !m_proxy.isUndoEnable())
        return;
    m_beforeImage = imageOf(m_proxy);
}

void ParameterBinding::endGesture()
{
    // An end without a begin is ignored and the depth never goes below 0. There is no image if the
    // gesture began unbound or without undo.
    if (m_gestureDepth == 0 || --m_gestureDepth > 0 || m_beforeImage == nullptr)
        return;
    std::unique_ptr<QBuffer> before = std::move(m_beforeImage);
    // Equal bytes mean that the gesture changed nothing in the end, and no undo step is made.
    if (!isBound() || imageOf(m_proxy)->data() == before->data())
        return;
    // The memory API owns a record it takes; one without undo leaves it to us.
    QBuffer* record = before.release();
    if (m_proxy.m_memapi->MAPI_pushUndoObject(record) == MemAPI_NotImplemented)
        delete record;
}

void ParameterBinding::setUndoNamedAddressList(const QString& list)
{
    m_undoList = list;
    // The old notifiers go first, so an empty list leaves none.
    for (const auto& notifier : m_undoNotifiers)
        delete notifier.data();
    m_undoNotifiers.clear();
    if (list.isEmpty())
        return;
    for (const QString& part : list.split(QLatin1Char(';'))) {
        // The widget is the parent and may delete the notifier before the binding does, hence the
        // null checks wherever the list is read. The list's order is the order of the records in a
        // copy.
        auto* notifier = new CSimpleNotifier(&m_widget, nullptr);
        notifier->setNamedAddress(part);
        m_undoNotifiers.append(notifier);
    }
}

} // namespace Widgets_vst_kelta_keltb
