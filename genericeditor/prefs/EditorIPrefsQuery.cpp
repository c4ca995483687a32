/*
 * Keeps preference items in two switchable sets over one shared map of defaults, and passes a few
 * model items on to the memory API. A lookup tries the memory API for model items, then the
 * current set, then the defaults. Host project state replaces the current set as a whole, while
 * the settings store is read and written item by item through getProperty and setProperty. The
 * lock covers just the maps: calls to the memory API, including standalone() and announceChange(),
 * are made outside it.
 */
#include "genericeditor/prefs/EditorIPrefsQuery.h"

#include "genericeditor/prefs/PreferenceItems.h"
#include "genericeditor/prefs/PreferencesDocument.h"

#include "console/host/VstIVstConnect.h"
#include "console/memapi/J7RIMemAPI.h"

#include "framework/memapi/MemAPIResults.h"

#include <QDataStream>
#include <QSettings>

#include <algorithm>
#include <span>

namespace GenericEditor_vst_kelta_keltb {

namespace {

using MemAPI_vst_kelta_keltb::IMemAPI;

// Null for an item that is not kept in the memory API; otherwise a pointer into the constant
// table.
const ModelItem* modelItem(int item)
{
    const auto* found = std::find_if(modelItems.begin(), modelItems.end(),
                                     [item](const ModelItem& entry) { return entry.item == item; });
    return found != modelItems.end() ? found : nullptr;
}

template <typename Items>
bool listed(const Items& items, int item)
{
    return std::find(items.begin(), items.end(), item) != items.end();
}

bool isNumericItem(int item)
{
    return std::any_of(numericItems.begin(), numericItems.end(),
                       [item](const NumericItem& entry) { return entry.item == item; });
}

// Port items of both host kinds count as known, so the test does not depend on the host that is
// running now.
bool isKnownItem(int item)
{
    return isNumericItem(item) || item == PreferenceItem::MidiThru || listed(textItems, item) ||
           listed(standalonePortItems, item) || listed(otherHostPortItems, item);
}

const J7RIMemAPI* instrumentMemAPI(const PreferencesDocument& document)
{
    return J7RIMemAPI::of(document.memoryAPI());
}

} // namespace

// The document is kept by reference and already asked for its memory API here, so it must be able
// to answer during this construction and must outlive the object.
EditorIPrefsQuery::EditorIPrefsQuery(const PreferencesDocument& document) : m_document(document)
{
    setDefaults();
}

EditorIPrefsQuery::~EditorIPrefsQuery() = default;

QString EditorIPrefsQuery::settingsKey(int item)
{
    return QStringLiteral("/preferences/enum%1").arg(item);
}

bool EditorIPrefsQuery::standalone() const
{
    const J7RIMemAPI* instrument = instrumentMemAPI(m_document);
    // Without an instrument memory API the answer is false, so callers then use the items of the
    // other hosts.
    return instrument != nullptr &&
           instrument->MAPI_getVSTHostType() == VstIVstConnect_vst_kelta_keltb::kStandaloneHost;
}

// Call it with m_mutex released: the receiver may read items back, and the mutex is not recursive.
void EditorIPrefsQuery::announceChange() const
{
    if (J7RIMemAPI* instrument = J7RIMemAPI::of(m_document.memoryAPI()))
        instrument->preferencesChanged();
}

void EditorIPrefsQuery::setDefaults()
{
    if (instrumentMemAPI(m_document) == nullptr)
        return;
    const bool inStandalone = standalone();
    {
        std::lock_guard lock(m_mutex);
        // An existing default wins, which makes repeated calls harmless: after setDefault(531,
        // 88), a later call does not bring back the table's 100.
        const auto enter = [this](int item, const QVariant& value) {
            if (!m_defaults.contains(item))
                m_defaults.insert(item, value);
        };
        // Items 5, 6, 7 and 13 have no default in the table and are skipped; without a memory API
        // or a set value they read as an invalid QVariant.
        for (const NumericItem& entry : numericItems)
            if (entry.defaultValue)
                enter(entry.item, *entry.defaultValue);
        if (inStandalone)
            enter(PreferenceItem::MidiThru, midiThruDefault);
        for (int item : textItems)
            enter(item, QString());
        const QString noPort = QUuid().toString();
        enter(inStandalone ? PreferenceItem::StandaloneInputPort : PreferenceItem::InputPort, noPort);
        enter(inStandalone ? PreferenceItem::StandaloneOutputPort : PreferenceItem::OutputPort, noPort);
    }
    announceChange();
}

QVariant EditorIPrefsQuery::getDefault(int item) const
{
    std::lock_guard lock(m_mutex);
    return m_defaults.value(item);
}

void EditorIPrefsQuery::setDefault(int item, const QVariant& value)
{
    {
        std::lock_guard lock(m_mutex);
        m_defaults.insert(item, value);
    }
    announceChange();
}

bool EditorIPrefsQuery::propertyValueAvailable(int item, QVariant* value) const
{
    std::lock_guard lock(m_mutex);
    // Looks at the current set alone, so it can answer false for an item that getProperty still
    // answers from the defaults or the memory API.
    const auto found = current().constFind(item);
    if (found == current().constEnd())
        return false;
    if (value != nullptr)
        *value = found.value();
    return true;
}

QVariant EditorIPrefsQuery::getProperty(int item) const
{
    const ModelItem* model = modelItem(item);
    // A model item is answered before the lock is taken. Without a memory API it falls through to
    // the maps like other items.
    if (const IMemAPI* memapi = m_document.memoryAPI(); model != nullptr && memapi != nullptr)
        return memapi->MAPI_getIndParam(modelItemElement, model->param, 0, false);
    std::lock_guard lock(m_mutex);
    const auto found = current().constFind(item);
    return found != current().constEnd() ? found.value() : m_defaults.value(item);
}

void EditorIPrefsQuery::setProperty(int item, const QVariant& value)
{
    const ModelItem* model = modelItem(item);
    if (IMemAPI* memapi = m_document.memoryAPI(); model != nullptr && memapi != nullptr) {
        memapi->MAPI_setIndParam(modelItemElement, model->param, 0, value.toInt(),
                                 memapi->MAPI_dirtyAllFlags(), IMemAPI::kPostDefault);
        // The set holds no copy of a value written to the memory API, and no change is announced
        // for it.
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        current().insert(item, value);
    }
    announceChange();
}

QUuid EditorIPrefsQuery::getGUID(bool output) const
{
    namespace Item = PreferenceItem;
    int item = 0;
    if (standalone()) {
        // The standalone connection type is kept as text, and toInt() turns "2" into 2. Unset, it
        // gives 0 and selects the first pair of ports. In the standalone host, type 2 with output
        // true leads to item 583; in another host, type 1 with output false leads to item 8.
        const bool type2 = getProperty(Item::StandaloneConnectionType).toInt() == 2;
        item = type2 ? (output ? Item::StandaloneOutputPortType2 : Item::StandaloneInputPortType2)
                     : (output ? Item::StandaloneOutputPort : Item::StandaloneInputPort);
    } else {
        const bool type2 = getProperty(Item::ConnectionType).toInt() == 2;
        item = type2 ? (output ? Item::OutputPortType2 : Item::InputPortType2)
                     : (output ? Item::OutputPort : Item::InputPort);
    }
    return QUuid::fromString(getProperty(item).toString());
}

int EditorIPrefsQuery::getClientInfo(void** out) const
{
    if (out == nullptr)
        return MemAPI_vst_kelta_keltb::MemAPI_Failure;
    return m_document.hostClientInfo(out);
}

void EditorIPrefsQuery::setClient(bool second)
{
    {
        std::lock_guard lock(m_mutex);
        // Only the index changes: both sets keep their values, and the defaults serve both.
        m_current = second ? 1 : 0;
    }
    announceChange();
}

int EditorIPrefsQuery::writeToStream(QDataStream& stream)
{
    const bool inStandalone = standalone();
    PreferenceMap items;
    {
        std::lock_guard lock(m_mutex);
        // Working on a copy lets the items be removed without touching the live set and the stream
        // be written without the lock. Defaults that were not set explicitly are not part of it.
        items = current();
    }
    for (int item : keptOutOfDocument)
        items.remove(item);
    if (inStandalone)
        items.remove(PreferenceItem::MidiThru);
    writePreferenceMap(stream, items);
    return MemAPI_vst_kelta_keltb::MemAPI_Success;
}

int EditorIPrefsQuery::readFromStream(QDataStream& stream)
{
    // Reads into a separate map, so a failure leaves the current set as it was.
    std::optional<PreferenceMap> read = readPreferenceMap(stream, isKnownItem);
    if (!read)
        return MemAPI_vst_kelta_keltb::MemAPI_Failure;
    const bool inStandalone = standalone();
    {
        std::lock_guard lock(m_mutex);
        // Makes the loaded map agree with the present set for one item. If 531 is set to 88, 88
        // replaces the loaded value; if it is unset, the loaded value is dropped and the default
        // of 100 still applies.
        const auto keep = [&](int item) {
            const auto present = current().constFind(item);
            if (present != current().constEnd())
                read->insert(item, present.value());
            else
                read->remove(item);
        };
        for (int item : keptOutOfDocument)
            keep(item);
        if (inStandalone)
            keep(PreferenceItem::MidiThru);
        // Replaces rather than merges: an item missing from the stream loses its old value and
        // falls back to its default.
        current() = std::move(*read);
    }
    // Also announces the new values, so no separate announceChange() is needed.
    setDefaults();
    return MemAPI_vst_kelta_keltb::MemAPI_Success;
}

void EditorIPrefsQuery::getDefaultPreferences(QSettings& settings)
{
    // A stored value that is no number leaves the item as it is, and so does
    // a text longer than any path.
    const auto loadNumber = [&](int item) {
        // The present value serves as the fallback for a missing key as well as for an unreadable
        // one. It is then set explicitly, so a default in use becomes a value of the current set.
        const int present = getProperty(item).toInt();
        bool ok = false;
        const int value = settings.value(settingsKey(item), present).toInt(&ok);
        setProperty(item, ok ? value : present);
    };
    const auto loadText = [&](int item) {
        const QString present = getProperty(item).toString();
        const QString stored = settings.value(settingsKey(item), present).toString();
        // A text of 4,096 characters is taken, one of 4,097 is not.
        setProperty(item, stored.size() <= MaximumTextLength ? stored : present);
    };
    const bool inStandalone = standalone();
    for (const NumericItem& entry : numericItems)
        loadNumber(entry.item);
    if (inStandalone)
        loadNumber(PreferenceItem::MidiThru);
    for (int item : textItems)
        loadText(item);
    // The two lists differ in length and so in type; the spans give the conditional one common
    // type.
    for (int item : inStandalone ? std::span<const int>(standalonePortItems) : std::span<const int>(otherHostPortItems))
        loadText(item);
}

void EditorIPrefsQuery::setDefaultPreferences(QSettings& settings)
{
    const bool inStandalone = standalone();
    // Stores the effective value, whether it comes from the memory API, the set or the defaults;
    // an item with no value is stored as 0.
    for (const NumericItem& entry : numericItems)
        settings.setValue(settingsKey(entry.item), getProperty(entry.item).toInt());
    if (inStandalone)
        settings.setValue(settingsKey(PreferenceItem::MidiThru), getProperty(PreferenceItem::MidiThru).toInt());
    for (int item : textItems)
        settings.setValue(settingsKey(item), getProperty(item).toString());
    // Only the running host kind's port items are written, so the entries of the other kind stay
    // as they are in the store.
    for (int item : inStandalone ? std::span<const int>(standalonePortItems) : std::span<const int>(otherHostPortItems))
        settings.setValue(settingsKey(item), getProperty(item).toString());
}

} // namespace GenericEditor_vst_kelta_keltb
