#pragma once

#include "genericeditor/prefs/PreferenceStream.h"
#include "genericeditor_export.h"

#include "framework/memapi/IPrefsQuery.h"

#include <QUuid>

#include <mutex>

namespace GenericEditor_vst_kelta_keltb {

class PreferencesDocument;

// The editor's preferences, one object per editor document: items by
// number (PreferenceItems.h), defaults that enter once the document has the
// instrument memory API, two sets of which one is current, the settings
// store and a host project's state. Items 5, 6, 7 and 13 live in the
// memory API while the document has one.
//
// Threads: any. The items are guarded by the object's own lock, the
// innermost of all; the memory API is called without it, so the memory
// API's lock may be held by the caller or not. The transport's threads read
// items (MIDI thru) without the memory API's lock. After a change of the
// current values (an item set, a host project's state read, the other set
// made current, a default entered) the instrument memory API hears of it,
// without the object's lock, and reads again what it keeps of them.
class GENERICEDITOR_EXPORT EditorIPrefsQuery : public MemAPI_vst_kelta_keltb::IPrefsQuery {
public:
    explicit EditorIPrefsQuery(const PreferencesDocument& document);
    virtual ~EditorIPrefsQuery();

    // The current set's value, else the default, else an invalid value.
    QVariant getProperty(int item) const override;
    void setProperty(int item, const QVariant& value) override;
    // The current set, less the items kept out, as a preference map; 0.
    int writeToStream(QDataStream& stream) override;
    // A preference map read whole and checked, then with the items kept out
    // set to their present values, becomes the current set; 0. Anything else
    // changes nothing and answers 0x80000008.
    int readFromStream(QDataStream& stream) override;
    // Takes the stored items: a number that is no number, or a text longer
    // than MaximumTextLength, leaves the item as it is.
    void getDefaultPreferences(QSettings& settings) override;
    void setDefaultPreferences(QSettings& settings) override;

    // The port to use for input (false) or output (true), by host kind and
    // connection type; null when the item holds no identity.
    QUuid getGUID(bool output) const;
    // The generic host's client information into *out, with a reference:
    // the host's answer; 0x80000008 for a null out or without a host.
    int getClientInfo(void** out) const;
    // Makes set 1 (true) or set 0 current.
    void setClient(bool second);
    // Enters the defaults not entered yet; nothing without the instrument
    // memory API. The document calls it again when it connects.
    void setDefaults();
    QVariant getDefault(int item) const;
    void setDefault(int item, const QVariant& value);
    bool propertyValueAvailable(int item, QVariant* value = nullptr) const;

    // Settings-store key of an item.
    static QString settingsKey(int item);
    // The longest stored text taken, a path's length: every saved document
    // carries the preferences.
    static constexpr qsizetype MaximumTextLength = 4096;

private:
    bool standalone() const;
    // Tells the document's instrument memory API that the values changed.
    void announceChange() const;
    PreferenceMap& current() { return m_sets[m_current]; }
    const PreferenceMap& current() const { return m_sets[m_current]; }

    const PreferencesDocument& m_document;
    mutable std::mutex m_mutex;
    PreferenceMap m_sets[2];
    int m_current = 0;
    PreferenceMap m_defaults;
};

} // namespace GenericEditor_vst_kelta_keltb
