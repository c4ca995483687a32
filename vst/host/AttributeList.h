#pragma once

#include "vst/abi/Object.h"

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace VstHost_vst_kelta_keltb {

using VstAbi_vst_kelta_keltb::Face;
using VstAbi_vst_kelta_keltb::Object;

// The attributes of one message (v3_attribute_list): integers, floats,
// UTF-16 texts and byte blocks by name. A byte block that get_binary
// answers stays valid until the same name is set again or the list goes.
class AttributeList final : public Object {
public:
    static AttributeList* create() { return new AttributeList; }
    v3_attribute_list** list() { return pointer<v3_attribute_list>(m_face); }

    v3_result setInt(const char* id, std::int64_t value);
    v3_result getInt(const char* id, std::int64_t* value) const;
    v3_result setFloat(const char* id, double value);
    v3_result getFloat(const char* id, double* value) const;
    v3_result setString(const char* id, const std::int16_t* text);
    // Copies at most size bytes, zero-terminated within them.
    v3_result getString(const char* id, std::int16_t* text, std::uint32_t size) const;
    v3_result setBinary(const char* id, const void* data, std::uint32_t size);
    v3_result getBinary(const char* id, const void** data, std::uint32_t* size) const;

private:
    using Value = std::variant<std::int64_t, double, std::u16string, std::vector<std::uint8_t>>;
    AttributeList();
    Face* faceFor(const v3_tuid iid) override;
    template <class T>
    const T* value(const char* id) const;

    std::map<std::string, Value> m_values;
    Face m_face;
};

} // namespace VstHost_vst_kelta_keltb
