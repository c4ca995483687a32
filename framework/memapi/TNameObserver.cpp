/*
 * Keeps a cached name in step with a run of model parameters, in both directions. Inwards,
 * process() merely counts a report and posts one event; on the GUI thread emitChanges_bridge()
 * leads to emitChanges(), which reads the parameters into the cache and emits it. Outwards,
 * setName() fills the cache first, packs the text into the parameters and then emits. The counter
 * m_pendingEmit joins the posting paths: whoever raises it from 0 posts, so a burst of reports
 * costs one update.
 */
#include "framework/memapi/TNameObserver.h"

#include "framework/appserver/CAppServer.h"
#include "framework/memapi/MemAPIResults.h"
#include "framework/memapi/MemAPITask.h"
#include "framework/utilities/GuiThread.h"

#include <QLineEdit>

namespace MemAPI_vst_kelta_keltb {

using NS_Utilities_vst_kelta_keltb::mainThreadRunning;
using QtOptServer_vst_kelta_keltb::CAppServer;
using QtOptServer_vst_kelta_keltb::TMarshallEvent;

namespace {

constexpr int CharactersPerParam = 4;

int paramsOfName(bool shortName)
{
    return shortName ? 1 : 4;
}

// Four characters of a name parameter, up to the first 0 byte.
QString charactersOf(int value)
{
    QString text;
    // Goes from the most significant byte down: 0x41420000 gives "AB", since the byte at shift 8
    // is 0 and ends the loop. Blanks are ordinary characters here and stay in the text.
    for (int shift = 24; shift >= 0; shift -= 8) {
        auto const c = static_cast<unsigned char>(static_cast<unsigned int>(value) >> shift);
        if (c == 0)
            break;
        text.append(QChar(c));
    }
    return text;
}

// Connects when both ends exist: line edits without the editor's own signals take part too.
void connectPresent(QObject* sender, const char* signal, QObject* receiver, const char* slot)
{
    // The leading digit is Qt's own mark, 2 for a signal and 1 for a slot. QObject::connect()
    // needs it, while the meta-object lookup needs the bare signature, hence the + 1.
    if (sender->metaObject()->indexOfSignal(QMetaObject::normalizedSignature(signal + 1)) >= 0 &&
        receiver->metaObject()->indexOfMethod(QMetaObject::normalizedSignature(slot + 1)) >= 0)
        QObject::connect(sender, signal, receiver, slot);
}

} // namespace

// Character positions become parameter counts by whole division: first 0 and count 16 give index 0
// and 4 parameters, count 4 gives 1.
TNameObserver_vst_kelta_keltb::TNameObserver_vst_kelta_keltb(QObject* parent, QString namedAddress, int first,
                                                             int count)
    : QObject(parent), m_firstIndex(static_cast<unsigned char>(first / CharactersPerParam)),
      m_nameParams(static_cast<unsigned char>(count / CharactersPerParam))
{
    setNamedAddress(namedAddress);
}

TNameObserver_vst_kelta_keltb* TNameObserver_vst_kelta_keltb::CreateAndConnect(QObject* lineEdit,
                                                                               const QString& namedAddress,
                                                                               bool longName)
{
    if (lineEdit == nullptr)
        return nullptr;
    // The line edit becomes the QObject parent, so it deletes the observer with itself, and
    // setNameFromParent() finds it again through parent().
    auto* observer = new TNameObserver(lineEdit, namedAddress, 0, longName ? 16 : 4);
    const char* accept = longName ? "1setLongNameFromParent()" : "1setShortNameFromParent()";
    connectPresent(lineEdit, "2returnPressed()", observer, accept);
    connectPresent(lineEdit, "2acceptEdit()", observer, accept);
    // An aborted edit goes through process(), which posts even when the model's name equals the
    // cache. doReloadValues() would post nothing then, and the discarded text would stay in the
    // line edit.
    connectPresent(lineEdit, "2abortEdit()", observer, "1reloadValues()");
    connectPresent(observer, "2nameChange(const QString&)", lineEdit, "1setText(const QString&)");
    return observer;
}

void TNameObserver_vst_kelta_keltb::connectMemAPI()
{
    if (!mainThreadRunning() || !memAPIReady() || m_memapi == nullptr || !m_bound)
        return;
    for (int p = param; p < param + m_nameParams; ++p)
        m_memapi->MAPI_registerObserver(this, observerId(element, p, channel), nullptr);
    // A changed name already posts here and raises the counter to 1, so the increment below posts
    // nothing more. With an unchanged name the increment below posts, so a new connection gets its
    // update either way.
    doReloadValues(false);
    if (m_pendingEmit++ == 0)
        postUpdate();
}

void TNameObserver_vst_kelta_keltb::disconnectMemAPI()
{
    // The ids are computed from the current address, so this has to run before element, param or
    // channel change. m_bound is tested here and cleared afterwards, whether or not anything was
    // registered.
    if (memAPIReady() && m_bound && m_memapi != nullptr)
        for (int p = param; p < param + m_nameParams; ++p)
            m_memapi->MAPI_unregisterObserver(this, observerId(element, p, channel));
    m_bound = false;
}

void TNameObserver_vst_kelta_keltb::postUpdate() const
{
    CAppServer::post(new TMarshallEvent(const_cast<TNameObserver*>(this), emitChanges_bridge));
}

void TNameObserver_vst_kelta_keltb::process(const quint8*, int operation, quint32)
{
    if (operation != kProcessModelChanged || !memAPIReady() || m_memapi == nullptr)
        return;
    // The old value decides: of three reports before the GUI thread's next turn, the first sees 0
    // and posts, the others see 1 and 2.
    if (m_pendingEmit++ == 0)
        postUpdate();
}

void emitChanges_bridge(QObject* object)
{
    if (auto* observer = qobject_cast<TNameObserver*>(object))
        observer->emitChanges();
}

void TNameObserver_vst_kelta_keltb::emitChanges() const
{
    if (m_pendingEmit.load() < 1)
        return;
    // Cleared before reading, so that a report arriving during the read counts from 0 again and
    // posts a further update instead of being lost.
    m_pendingEmit = 0;
    readName();
    // Emitted even when readName() found no change; reloading after an aborted edit depends on it.
    emitName();
}

void TNameObserver_vst_kelta_keltb::emitName() const
{
    // The flag is true for a one-parameter name. The second signal carries the text alone, the
    // shape that setText(const QString&) can receive.
    emit nameChange(m_nameParams < 2, m_name);
    emit nameChange(m_name);
}

bool TNameObserver_vst_kelta_keltb::readName() const
{
    if (!mainThreadRunning() || m_memapi == nullptr || !memAPIReady())
        return false;
    QString text;
    for (int p = param; p < param + m_nameParams; ++p)
        text += charactersOf(m_memapi->MAPI_getIndParam(element, static_cast<short>(p), channel, false, nullptr));
    // False stands both for an unchanged name and for one that could not be read; the cache is
    // kept in both cases.
    if (text == m_name)
        return false;
    m_name = text;
    return true;
}

void TNameObserver_vst_kelta_keltb::doReloadValues(bool) const
{
    if (readName() && m_pendingEmit++ == 0)
        postUpdate();
}

void TNameObserver_vst_kelta_keltb::setName(bool shortName, const QString& text)
{
    // A short name is refused unless the observer covers exactly one parameter.
    if (shortName && m_nameParams != 1)
        return;
    if (text == m_name)
        return;
    m_name = text;
    if (m_memapi == nullptr) {
        emitName();
        return;
    }
    m_memapi->MAPI_lock(true);
    m_memapi->MAPI_suspendNotifications(true);
    quint32 packed = 0;
    int const characters = CharactersPerParam * paramsOfName(shortName);
    for (int i = 0; i < characters; ++i) {
        int const code = i < m_name.size() ? m_name.at(i).unicode() : ' ';
        // No reset is needed between parameters, as the unsigned product drops the bits above 32.
        // For "ABCDE" the first value is 0x41424344 and the second, after E and three blanks,
        // 0x45202020. A character stored as 0 ends its parameter's text when charactersOf() reads
        // it back.
        packed = packed * 256 + (code > 255 ? 0 : static_cast<quint32>(code));
        if ((i + 1) % CharactersPerParam == 0)
            m_memapi->MAPI_setIndParam(element, static_cast<short>(param + i / CharactersPerParam), channel,
                                       static_cast<int>(packed), m_memapi->MAPI_dirtyAllFlags(nullptr),
                                       IMemAPI::kPostDefault);
    }
    m_memapi->MAPI_suspendNotifications(false);
    // Notifications must flow again before the alert, which would otherwise reach nobody.
    // MAPI_blocked() answers MemAPI_Success while they are held, so an outer suspension still in
    // force skips the alert. Alerting the first parameter is enough for an observer of this name,
    // because its update reads all of its parameters.
    MemAPITask* task = m_memapi->MAPI_memApiTaskObject(nullptr);
    if (task != nullptr && m_memapi->MAPI_blocked() != MemAPI_Success)
        task->alertProxy(element, param, channel);
    m_memapi->MAPI_lock(false);
    emitName();
}

void TNameObserver_vst_kelta_keltb::setNameFromParent(bool shortName)
{
    auto* lineEdit = qobject_cast<QLineEdit*>(parent());
    if (lineEdit == nullptr)
        return;
    setName(shortName, lineEdit->text());
    lineEdit->clearFocus();
}

} // namespace MemAPI_vst_kelta_keltb
