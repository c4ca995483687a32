/*
 * Lets a test build a tree of devices and values which the plug-in then explores through interface
 * queries. The test creates a MixerHost, makes devices and values through it, links them by
 * filling classes, children and values, and passes on context(). The function tables read those
 * same public fields at each call, so a later change by the test shows at the plug-in's next look.
 * A value set with notify goes from Value to its host's changed(), which calls the dependents
 * registered through the update handler.
 */
#pragma once

#include "vst/abi/DeviceInterfaces.h"
#include "vst/abi/Object.h"
#include "vst/abi/Results.h"
#include "vst/abi/ServiceInterfaces.h"
#include "vst/plugin/tests/HostTexts.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

// A host's device model as hosts of the integration family offer it: the
// host context leads to the class registry, which answers the device list
// and the update handler; devices with named values and children, and
// connectors. Texts are UTF-16 or, for an 8-bit host, chars under the
// 8-bit ids. The host owns every device and value it makes; its update
// handler keeps the dependencies and tells them about changes.
namespace HostMixerFakes {

using VstAbi_vst_kelta_keltb::Face;
using VstAbi_vst_kelta_keltb::Object;
namespace Abi = VstAbi_vst_kelta_keltb;

class MixerHost;

// The integer and the text are independent: setting the integer leaves the text as it was, so a
// test that needs them to agree must change both.
class Value final : public Object {
public:
    std::int64_t integer = 0;
    std::string text;
    v3_funknown** face() { return pointer<v3_funknown>(m_value); }

private:
    // With the constructor private, values are made through MixerHost::value(), which also records
    // them for release.
    friend class MixerHost;
    Value(MixerHost& host, bool unicode) : m_host(host), m_unicode(unicode), m_value(makeFace(&kTable)) {}
    Face* faceFor(const v3_tuid iid) override
    {
        // Lists either the wide or the 8-bit id, never both, so a plug-in that asks in the wrong
        // width doesn't get this face.
        return find({{v3_funknown_iid, &m_value},
                     {(m_unicode ? Abi::kValueIid : Abi::kValue8BitIid).bytes(), &m_value}},
                    iid);
    }
    static Value& self(void* s) { return Object::of<Value>(s); }
    v3_result setInteger(std::int64_t value, std::int32_t notify);

    // A plain reference that doesn't keep the host alive: the host must still exist when a value
    // is set with notify.
    MixerHost& m_host;
    bool m_unicode;
    Face m_value;
    static const Abi::ValueTable kTable;
};

inline const Abi::ValueTable Value::kTable{
    Object::kUnknown,
    [](void* s) { return self(s).integer; },
    [](void* s, std::int64_t value, std::int32_t notify) { return self(s).setInteger(value, notify); },
    [](void* s, void* text, std::int32_t units) {
        HostTexts::write(self(s).text, text, units, self(s).m_unicode);
        return Abi::Result::kOk;
    },
};

class Device final : public Object {
public:
    std::string type;
    // The device doesn't own what it points to, here or in children; the host releases those
    // objects.
    std::map<std::string, Value*> values;
    std::vector<Device*> children;
    // What the device's connector is connected to (a track's device face).
    v3_funknown** connectedTo = nullptr;
    v3_funknown** face() { return pointer<v3_funknown>(m_device); }

private:
    friend class MixerHost;
    // The width is fixed when the device is made and decides both the id it answers to and how its
    // type text is written.
    explicit Device(bool unicode) : m_unicode(unicode), m_device(makeFace(&kTable)), m_connector(makeFace(&kConnectorTable)) {}
    Face* faceFor(const v3_tuid iid) override
    {
        // The connector is another face of the device, so querying a device leads to its
        // connector.
        return find({{v3_funknown_iid, &m_device},
                     {(m_unicode ? Abi::kDeviceIid : Abi::kDevice8BitIid).bytes(), &m_device},
                     {Abi::kConnectorIid.bytes(), &m_connector}},
                    iid);
    }
    static Device& self(void* s) { return Object::of<Device>(s); }
    // Adds the reference that goes with a pointer handed to the plug-in, which has to release it.
    static v3_funknown** shared(Object* object, v3_funknown** face)
    {
        if (object == nullptr)
            return nullptr;
        object->addRef();
        return face;
    }

    bool m_unicode;
    Face m_device;
    Face m_connector;
    static const Abi::DeviceTable kTable;
    static const Abi::ConnectorTable kConnectorTable;
};

class MixerHost final : public Object {
public:
    static MixerHost* create(bool unicode = true) { return new MixerHost(unicode); }
    v3_funknown** context() { return pointer<v3_funknown>(m_context); }

    // The new device can't be reached by the plug-in until the test puts it into classes or into
    // another device's children. Its type is just the text it reports and doesn't enter it in a
    // class.
    Device* device(const std::string& type)
    {
        auto* const made = new Device(m_unicode);
        made->type = type;
        // The host keeps the reference the object was created with and gives it up in its
        // destructor.
        m_owned.push_back(made);
        return made;
    }
    Value* value(Device* owner, const std::string& name, std::int64_t integer, const std::string& text = {})
    {
        auto* const made = new Value(*this, m_unicode);
        made->integer = integer;
        made->text = text;
        // A second value of the same name takes the first one's place in the map; the first still
        // belongs to the host and is released with it.
        owner->values[name] = made;
        m_owned.push_back(made);
        return made;
    }
    // The device list's devices of a class, by index.
    std::map<std::string, std::vector<Device*>> classes;

    // Tells the object's dependents, as the host does after a change.
    void changed(v3_funknown** object, std::int32_t message = 1)
    {
        // Works on a copy because a dependent may register or cancel from inside its update, which
        // would invalidate the iterators of the live list. Changes made meanwhile count from the
        // next round.
        const auto now = dependents;
        for (const auto& [watched, dependent] : now)
            if (watched == object)
                (*reinterpret_cast<const Abi::DependentTable* const*>(dependent))->update(dependent, object, message);
    }
    // Lets a test check that the plug-in registered for an object or has cancelled again.
    bool dependsOn(v3_funknown** object) const
    {
        for (const auto& entry : dependents)
            if (entry.first == object)
                return true;
        return false;
    }
    // Pairs of the watched object and its dependent, in order of registration and without
    // references added. Duplicates stay: a pair registered twice is told twice, and one cancelling
    // removes one of them.
    std::vector<std::pair<v3_funknown**, v3_funknown**>> dependents;
    // Whether the registry answers the device list and update handler.
    bool offersDevices = true;

private:
    explicit MixerHost(bool unicode)
        : m_unicode(unicode), m_context(makeFace(&kContextTable)), m_classes(makeFace(&kContextTable)),
          m_devices(makeFace(&kDevicesTable)), m_updates(makeFace(&kUpdatesTable))
    {
    }
    // Drops the host's single reference to each object; one that the plug-in still holds a
    // reference to outlives the host.
    ~MixerHost() override
    {
        for (Object* object : m_owned)
            object->release();
    }
    Face* faceFor(const v3_tuid iid) override
    {
        // Looked at on each query, so a test can switch it midway. The context still leads to the
        // class registry, and the lookup fails one step later, at the device list and update
        // handler.
        if (!offersDevices)
            return find({{v3_funknown_iid, &m_context}, {Abi::kHostClassesIid.bytes(), &m_classes}}, iid);
        return find({{v3_funknown_iid, &m_context},
                     {Abi::kHostClassesIid.bytes(), &m_classes},
                     {Abi::kDeviceListIid.bytes(), &m_devices},
                     {Abi::kUpdateHandlerIid.bytes(), &m_updates}},
                    iid);
    }
    static MixerHost& self(void* s) { return Object::of<MixerHost>(s); }

    bool m_unicode;
    std::vector<Object*> m_owned;
    Face m_context;
    Face m_classes;
    Face m_devices;
    Face m_updates;
    // The context and the class registry serve as places to query from, so the bare unknown
    // functions are enough for both.
    static inline const v3_funknown kContextTable = Object::kUnknown;
    static const Abi::DeviceListTable kDevicesTable;
    static const Abi::UpdateHandlerTable kUpdatesTable;
};

inline const Abi::DeviceListTable MixerHost::kDevicesTable{
    Object::kUnknown,
    [](void* s, const char* name, std::int32_t index) -> v3_funknown** {
        auto const found = self(s).classes.find(name);
        // An unknown class and an index out of range both give null, so a caller can count up
        // until the list ends: with two devices in a class, 0 and 1 give devices and 2 gives null.
        if (found == self(s).classes.end() || index < 0 || std::size_t(index) >= found->second.size())
            return nullptr;
        Device* const device = found->second[std::size_t(index)];
        // The caller receives a reference of its own, besides the one the host keeps.
        device->addRef();
        return device->face();
    },
};

inline const Abi::UpdateHandlerTable MixerHost::kUpdatesTable{
    Object::kUnknown,
    [](void* s, v3_funknown** object, v3_funknown** dependent) {
        self(s).dependents.emplace_back(object, dependent);
        return Abi::Result::kOk;
    },
    [](void* s, v3_funknown** object, v3_funknown** dependent) {
        auto& all = self(s).dependents;
        // Removes the first matching pair and leaves the loop at once, since erasing invalidates
        // the iterator. Cancelling a pair that isn't registered changes nothing and still answers
        // kOk.
        for (auto at = all.begin(); at != all.end(); ++at)
            if (at->first == object && at->second == dependent) {
                all.erase(at);
                break;
            }
        return Abi::Result::kOk;
    },
};

inline const Abi::DeviceTable Device::kTable{
    Object::kUnknown,
    [](void* s, void* text, std::int32_t units) {
        HostTexts::write(self(s).type, text, units, self(s).m_unicode);
        return Abi::Result::kOk;
    },
    [](void* s, const char* name) -> v3_funknown** {
        // Uses find rather than the subscript, which would add an empty entry for a name that
        // isn't there; a missing name gives null.
        auto const found = self(s).values.find(name);
        return found == self(s).values.end() ? nullptr : shared(found->second, found->second->face());
    },
    [](void* s) { return std::int32_t(self(s).children.size()); },
    [](void* s, std::int32_t index) -> v3_funknown** {
        if (index < 0 || std::size_t(index) >= self(s).children.size())
            return nullptr;
        Device* const child = self(s).children[std::size_t(index)];
        return shared(child, child->face());
    },
};
// Compares by pointer, so connectedTo must be the very face the plug-in passes in. The null check
// keeps an unconnected device, whose connectedTo is null, from matching a null argument.
inline const Abi::ConnectorTable Device::kConnectorTable{
    Object::kUnknown,
    [](void* s, v3_funknown** other) -> v3_bool { return other != nullptr && other == self(s).connectedTo; },
};

// Defined down here because it calls into MixerHost, which is merely declared where Value is.
inline v3_result Value::setInteger(std::int64_t value, std::int32_t notify)
{
    // Stored before the dependents are told, so one that reads the value inside its update gets
    // the new number. With notify at 0 the change is silent; otherwise they are told even if the
    // number is the same as before.
    integer = value;
    if (notify != 0)
        m_host.changed(face());
    return Abi::Result::kOk;
}

} // namespace HostMixerFakes
