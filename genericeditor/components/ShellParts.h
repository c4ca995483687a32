#pragma once

#include "framework/memapi/ComInterfaces.h"

#include <QString>
#include <QUuid>

#include <functional>
#include <memory>

namespace MemAPI_vst_kelta_keltb {
class IMemAPI;
class IPrefsQuery;
class TMIDIProxyInOut;
} // namespace MemAPI_vst_kelta_keltb

namespace GenericEditor_vst_kelta_keltb {

class PreferencesDocument;

// The preferences as the document uses them: the interface handed to the
// memory API, the reset to defaults of each connection, and the MIDI ports
// they name (input and output).
class ShellPreferences {
public:
    virtual ~ShellPreferences() = default;
    virtual MemAPI_vst_kelta_keltb::IPrefsQuery& query() = 0;
    virtual void setDefaults() = 0;
    virtual QUuid portId(bool output) const = 0;
};

// One MIDI port proxy as the document uses it. setMemAPI(null) returns once
// a delivery to the previous memory API under way has ended.
class ShellMidiPort {
public:
    virtual ~ShellMidiPort() = default;
    virtual MemAPI_vst_kelta_keltb::TMIDIProxyInOut& proxy() = 0;
    virtual void setMemAPI(MemAPI_vst_kelta_keltb::IMemAPI* memapi) = 0;
    virtual void updatePortInformation() = 0;
    // Hands received bytes on as the proxy's input does.
    virtual int read(int length, const void* data, bool first, bool channel) = 0;
    virtual bool receivesChannelMessages() const = 0;
};

// What a document is made of beside itself: the module folder (its
// "Plugins/" holds the add-ons), the instrument's memory-API factory (one
// reference for the caller), the preferences of the document that makes
// them (made before it has a memory API) and the proxy of a port index. A
// part the function of which is empty is left out.
struct DocumentParts {
    QString moduleFolder;
    std::function<MemAPI_vst_kelta_keltb::IUnknown*()> instrumentFactory;
    std::function<std::unique_ptr<ShellPreferences>(const PreferencesDocument& document)> preferences;
    std::function<std::unique_ptr<ShellMidiPort>(int index)> midiPort;
};

} // namespace GenericEditor_vst_kelta_keltb
