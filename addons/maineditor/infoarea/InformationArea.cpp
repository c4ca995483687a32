/*
 * Chooses and composes the text of the information label. In updateInfo() a running hold or a
 * missing panel blocks any write; after that a message wins over a registered help text, that over
 * the explanation composed from the bound parameters, and the idle text is left when none applies.
 * The public entry points change the stored state first and then let updateInfo() decide.
 * hideInfo() clears the message, both notifier lists and the current item, so callers that show
 * something new call it before they store the new state. The notifiers call back into updateInfo()
 * when a value changes, which composes the text again from current values.
 */
#include "addons/maineditor/infoarea/InformationArea.h"

#include "addons/maineditor/infoarea/InfoAreaWindow.h"

#include "console/addresses/AddressCatalogue.h"
#include "console/memapi/J7RIMemAPI.h"
#include "framework/memapi/CSimpleNotifier.h"

#include <QStringList>
#include <QTimerEvent>

#include <iterator>

namespace MainEditor_vst_kelta_keltb {

using MemAPI_vst_kelta_keltb::CSimpleNotifier;
using MemAPI_vst_kelta_keltb::IMemAPI;

namespace {

// The assignable knobs and switches by their own address, with the source
// value that names them in a controller set.
struct AssignableControl {
    short element;
    short param;
    int source;
};
constexpr AssignableControl assignableControls[] = {
    {19, 1, 10}, // kAssignableSwitchParam8/kSw1: "AF1"
    {19, 2, 11}, // kAssignableSwitchParam8/kSw2: "AF2"
    {37, 56, 7}, // kMultiPartParam8/kAssignableKnob1Value: "AS1"
    {37, 57, 8}, // kMultiPartParam8/kAssignableKnob2Value: "AS2"
};

// The six controller sets of the voice: set n has its source at 34 + 3n
// and its destination at 35 + 3n.
constexpr short VoiceCommonElement = ConsoleAddresses_vst_kelta_keltb::Block::VoiceCommonParam8::element;
constexpr int ControllerSetCount = 6;
// Sets count from 1: set 1 has its source at 37 and its destination at 38, set 6 has them at 52
// and 53.
constexpr short controllerSource(int set) { return short(34 + 3 * set); }
constexpr short controllerDestination(int set) { return short(35 + 3 * set); }

// A string-based slot name is resolved at run time, so renaming or removing the overload without
// arguments would still compile. That overload passes false, which keeps the notifiers as they
// are.
const char* const ValueChangedSlot = SLOT(updateInfo());
const QString Indent = QStringLiteral("  ");
const QString LineEnd = QStringLiteral("\n");

} // namespace

InformationArea::InformationArea(InfoAreaWindow& window, QObject* parent) : QObject(parent), m_window(window) {}

InformationArea::~InformationArea()
{
    // The hashes are destroyed before the QObject base would drop these connections. Cutting them
    // here keeps a late destroyed signal from running forget() on members that are gone.
    for (const QMetaObject::Connection& owner : std::as_const(m_helpTextOwners))
        disconnect(owner);
}

void InformationArea::show(const QString& text)
{
    m_window.setInfoText(text);
}

void InformationArea::showInfoParam(TMemProxy* proxy)
{
    // This has to come before setCurrentItem(), because it resets the current item to null. It
    // also clears an earlier message, which would otherwise win over the parameter.
    hideInfo();
    setCurrentItem(proxy);
    updateInfo(true);
}

void InformationArea::setCurrentItem(TMemProxy* proxy)
{
    m_currentItem = proxy;
    m_currentObject = dynamic_cast<QObject*>(proxy);
    // The QPointer turns null by itself when the widget dies. The flag tells that case from a
    // proxy that was never a QObject, whose pointer is null from the start and whose lifetime
    // can't be followed.
    m_currentIsObject = m_currentObject != nullptr;
}

void InformationArea::hideInfo()
{
    if (!m_message.isEmpty())
        m_message.clear();
    deleteNotifiers(m_paramNotifiers);
    deleteNotifiers(m_controllerNotifiers);
    // During a hold the label keeps the held text; the state is cleared all the same, and the
    // timer's end shows what is current by then.
    if (!m_hold.isActive() && m_window.hasInfoPanel())
        show(m_idleText);
    setCurrentItem(nullptr);
}

void InformationArea::showInfoMessage(const QString& message)
{
    hideInfo();
    m_message = message;
    updateInfo(false);
}

void InformationArea::setInfoHideMessage(const QString& message)
{
    m_idleText = message;
    // The new idle text is written at once only if nothing else occupies the label. A help text on
    // display counts as a message here, since updateInfo() copies it into m_message.
    if (m_window.hasInfoPanel() && !m_hold.isActive() && m_message.isEmpty() && m_paramNotifiers.isEmpty())
        show(m_idleText);
}

void InformationArea::appendInfoMessageList(TMemProxy* proxy, const QString& text)
{
    if (proxy == nullptr)
        return;
    m_helpTexts.insert(proxy, text);
    // One connection per proxy is enough, also when its text is replaced. A proxy that isn't a
    // QObject gets none, so its entry stays until removeInfoMessageList() is called.
    if (!m_helpTextOwners.contains(proxy))
        if (QObject* owner = dynamic_cast<QObject*>(proxy))
            m_helpTextOwners.insert(proxy,
                                    connect(owner, &QObject::destroyed, this, [this, proxy] { forget(proxy); }));
    if (proxy == m_currentItem) {
        // hideInfo() drops the copy of the old help text from m_message, which would otherwise be
        // shown again in place of the new one. It clears the current item too, so that is set
        // again.
        hideInfo();
        setCurrentItem(proxy);
        updateInfo(true);
    }
}

void InformationArea::removeInfoMessageList(TMemProxy* proxy)
{
    if (!m_helpTexts.contains(proxy))
        return;
    if (proxy == m_currentItem)
        hideInfo();
    m_helpTexts.remove(proxy);
    // For a proxy without a connection, take() yields an invalid one, and disconnecting that
    // merely returns false.
    disconnect(m_helpTextOwners.take(proxy));
}

// Runs while the proxy's object is being destroyed, so the pointer serves only for comparison and
// as a hash key and must not be dereferenced here.
void InformationArea::forget(TMemProxy* proxy)
{
    if (proxy == m_currentItem)
        hideInfo();
    m_helpTexts.remove(proxy);
    m_helpTextOwners.remove(proxy);
}

void InformationArea::explain(const QString& text)
{
    if (text.isEmpty())
        hideInfo();
    else
        showInfoMessage(text);
}

void InformationArea::hideInfoInside(const QObject* page)
{
    if (page == nullptr)
        return;
    // The walk starts at the explained object itself, so page being that object counts as inside.
    // A proxy that isn't a QObject has no parents to walk and never matches.
    for (QObject* object = m_currentObject; object != nullptr; object = object->parent())
        if (object == page) {
            hideInfo();
            return;
        }
}

void InformationArea::holdText(const QString& text, int milliseconds)
{
    if (m_window.hasInfoPanel())
        show(text);
    // Starting a running timer restarts it, so a second text gets its full time. The hold runs
    // even without a panel.
    m_hold.start(milliseconds, this);
}

void InformationArea::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_hold.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    // QBasicTimer repeats until stopped, and updateInfo() returns early while it is active, so the
    // stop has to come first.
    m_hold.stop();
    updateInfo(false);
}

void InformationArea::deleteNotifiers(QList<CSimpleNotifier*>& notifiers)
{
    qDeleteAll(notifiers);
    notifiers.clear();
}

// With updateParam true the notifiers are rebuilt for the current item. Value changes pass false,
// so the notifier that is just reporting isn't deleted during its own call.
void InformationArea::updateInfo(bool updateParam)
{
    if (m_hold.isActive() || !m_window.hasInfoPanel())
        return;
    // A widget destroyed while explained takes its explanation with it.
    if (m_currentItem != nullptr && m_currentIsObject && m_currentObject.isNull())
        m_currentItem = nullptr;
    if (!m_message.isEmpty()) {
        show(m_message);
        return;
    }
    if (m_currentItem == nullptr) {
        show(m_idleText);
        return;
    }
    const auto help = m_helpTexts.constFind(m_currentItem);
    if (help != m_helpTexts.constEnd()) {
        // From here on the help text is treated as a message. The return skips rebuildNotifiers(),
        // so value changes don't touch a help text.
        m_message = *help;
        show(m_message);
        return;
    }
    if (updateParam)
        rebuildNotifiers();
    if (m_paramNotifiers.isEmpty()) {
        show(m_idleText);
        return;
    }
    show(explanation());
}

void InformationArea::rebuildNotifiers()
{
    // The current item must not be null here; updateInfo() has returned before in that case. Both
    // lists are emptied before the memory API is tested, so without it no old notifiers remain.
    J7RIMemAPI_vst_kelta_keltb* memapi = m_window.memapi();
    deleteNotifiers(m_paramNotifiers);
    deleteNotifiers(m_controllerNotifiers);
    if (memapi == nullptr)
        return;
    for (const IMemAPI::TSingleAddress* address : m_currentItem->getAddressList())
        m_paramNotifiers.append(CSimpleNotifier::Create(*memapi, this, address, address->channel, ValueChangedSlot));
    if (assignableSource() == 0)
        return;
    const int channel = controllerChannel();
    // Two kinds times six sets make twelve notifiers, with names from kControllerSet1Source to
    // kControllerSet6Destination.
    for (const char* kind : {"Source", "Destination"})
        for (int set = 1; set <= ControllerSetCount; ++set)
            m_controllerNotifiers.append(CSimpleNotifier::Create(
                *memapi, this, QStringLiteral("FEkVoiceCommonParam8/kControllerSet%1%2").arg(set).arg(kind), channel,
                ValueChangedSlot));
}

int InformationArea::assignableSource() const
{
    if (m_currentItem == nullptr)
        return 0;
    for (const AssignableControl& control : assignableControls)
        if (m_currentItem->element == control.element && m_currentItem->param == control.param)
            return control.source;
    // 0 can mean no match because the table holds only the sources 7, 8, 10 and 11.
    return 0;
}

int InformationArea::controllerChannel() const
{
    return m_window.isVoiceMode() ? 0 : m_window.currentPart();
}

QString InformationArea::explanation() const
{
    J7RIMemAPI_vst_kelta_keltb* memapi = m_window.memapi();
    if (memapi == nullptr)
        return m_idleText;
    QString text;
    QString previousPath;
    for (const CSimpleNotifier* notifier : m_paramNotifiers) {
        const short e = notifier->element, p = notifier->param, c = notifier->channel;
        QString path;
        memapi->MAPI_getParamPath(e, p, c, path);
        // Neighbouring parameters with the same path share one path line: two of them give path,
        // name, value, name, value.
        if (path != previousPath && !path.isEmpty())
            text += path + LineEnd;
        previousPath = path;
        QString name;
        memapi->MAPI_getParamName(e, p, c, name, nullptr);
        if (!name.isEmpty())
            text += name + LineEnd;
        QString value;
        memapi->MAPI_getDisplayStringForValue(c, 0, &value, nullptr, memapi->MAPI_getIndParam(e, p, c, false), 0, e,
                                              p);
        text += Indent + value + LineEnd;
    }
    if (const int source = assignableSource()) {
        QStringList targets;
        for (int set = 1; set <= ControllerSetCount; ++set)
            appendAssignableMessage(targets, VoiceCommonElement, controllerSource(set), controllerDestination(set),
                                    source);
        if (!targets.isEmpty()) {
            text += QStringLiteral("Target");
            for (int i = 0; i < targets.size(); ++i) {
                // Two targets go on a line, and each even index starts a new one, the first
                // directly after the heading. Three targets give lines of two and one.
                if (i % 2 == 0)
                    text += LineEnd;
                text += Indent + targets[i];
            }
            text += LineEnd;
        }
    }
    return text;
}

void InformationArea::appendAssignableMessage(QStringList& targets, int element, int sourceParam,
                                              int destinationParam, int sourceValue) const
{
    // No null test is needed, since explanation() returns before this call when there is no memory
    // API.
    J7RIMemAPI_vst_kelta_keltb* memapi = m_window.memapi();
    const short c = short(controllerChannel());
    if (memapi->MAPI_getIndParam(short(element), short(sourceParam), c, false) != sourceValue)
        return;
    const int destination = memapi->MAPI_getIndParam(short(element), short(destinationParam), c, false);
    // A set without a positive destination is left out, as is one whose destination has no display
    // text.
    if (destination <= 0)
        return;
    QString text;
    if (memapi->MAPI_getDisplayStringForValue(c, 0, &text, nullptr, destination, 0, short(element),
                                              short(destinationParam)) == 0 &&
        !text.isEmpty())
        targets.append(text);
}

} // namespace MainEditor_vst_kelta_keltb
