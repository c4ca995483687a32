#pragma once

#include "console_export.h"
#include "framework/memapi/IMemAPI.h"
#include "framework/modelservice/ModelServiceIMemAPI.h"

#include <QString>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace ConsoleAddresses_vst_kelta_keltb {
class InstrumentAddressTables;
}

namespace ConsoleHostParams_vst_kelta_keltb {

using MemAPI_vst_kelta_keltb::IMemAPI;
using MemAPI_vst_kelta_keltb::TMemLeaf;

// What the host mapping needs of the instrument memory API beside its tables.
class HostParameterPort {
public:
    virtual bool isVoiceMode() const = 0;
    // A multi or voice compare is running.
    virtual bool isComparing() const = 0;
    // Whether the plug-in side has registered its host connection.
    virtual bool hasHostConnection() const = 0;
    // The host connection's valueChangedNotification(id).
    virtual void valueChangedNotification(unsigned id) = 0;

protected:
    ~HostParameterPort() = default;
};

// The host's view of the instrument's parameters: ids of addresses and
// back, default, minimum, maximum and current values, writes and display
// texts of host parameters (model leaves) and host inside values; and the
// notice to the host of a changed value, left out for the host's own writes.
// Values, writes and texts are the model service's own, for the leaf and the
// marks of the id: a host parameter answers as the editor's address does.
//
// Every operation except the two id conversions runs inside the memory
// API's lock, held by the caller; the lookup cache lives under that lock.
class CONSOLE_EXPORT HostParameterMap {
public:
    HostParameterMap(ModelService_vst_kelta_keltb::ModelServiceIMemAPI_vst_kelta_keltb& service,
                     const ConsoleAddresses_vst_kelta_keltb::InstrumentAddressTables& tables,
                     HostParameterPort& port);

    // The id of an address; status 0 when it is a host parameter or host
    // inside value, MemAPI_Failure otherwise (written only when given).
    unsigned paramId(short element, short param, short channel, int* status) const;
    IMemAPI::TSingleAddress address(unsigned id, int* status) const;
    int defaultValue(unsigned id, int* status) const;
    int minimum(unsigned id, int* status) const;
    int maximum(unsigned id, int* status) const;
    int value(unsigned id, int* status) const;
    // 0, or MemAPI_Failure for an id that is neither kind and for a leaf
    // that the model service does not serve; the model itself limits or
    // corrects a leaf's value.
    int setValue(unsigned id, int value);
    // The text of a value: a leaf's name of the value, else its decimal
    // number; an inside value's text from its value-name function.
    // MemAPI_Failure for an id of neither kind and an inside value without
    // such a function.
    int displayText(unsigned id, QString* text, int value) const;
    // The texts of the values first..last (one each, in order) as displayText
    // gives them as Latin-1 bytes, empty where it fails: the leaf and its
    // marks are looked up once for the whole range.
    std::vector<std::string> displayTexts(unsigned id, int first, int last) const;
    // The leaf of a host parameter (the voice-mode storage in voice mode);
    // null part and index -1 for other ids.
    TMemLeaf leafFromParamID(unsigned id) const;
    // The leaf of an id depends on the mode: called at start-up and at every mode change.
    void invalidateCache();

    // Tells the host of a changed value of an address that it knows, unless
    // no host is connected, a compare runs or the host is writing on this thread.
    void vstParameterValueChange(short element, short param, short channel) const;

private:
    // What names the values of a host parameter: its leaf, else its inside
    // address (null for an id of neither kind).
    struct TextSource {
        TMemLeaf leaf;
        bool indexUsed;
        const IMemAPI::TSingleBaseAddress* inside;
    };
    TextSource textSource(unsigned id) const;
    // The one rule for a value's text, as displayText states it; false where
    // displayText fails.
    bool valueText(const TextSource& source, int value, std::string& text) const;

    using Bound = ModelService_vst_kelta_keltb::ModelServiceIMemAPI_vst_kelta_keltb::Bound;
    int read(Bound bound, unsigned id, int* status) const;
    bool isKnown(unsigned id) const;

    ModelService_vst_kelta_keltb::ModelServiceIMemAPI_vst_kelta_keltb& m_service;
    const ConsoleAddresses_vst_kelta_keltb::InstrumentAddressTables& m_tables;
    HostParameterPort& m_port;
    mutable unsigned m_cachedId = 0;
    mutable TMemLeaf m_cachedLeaf{nullptr, static_cast<uint32_t>(-1)};
    std::atomic<std::thread::id> m_settingThread{};
};

} // namespace ConsoleHostParams_vst_kelta_keltb
