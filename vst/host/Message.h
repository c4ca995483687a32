#pragma once

#include "vst/abi/Ref.h"
#include "vst/host/AttributeList.h"

#include <string>

namespace VstHost_vst_kelta_keltb {

// A message between the components of a plug-in (v3_message): an id and
// its own attribute list.
class Message final : public Object {
public:
    static Message* create() { return new Message; }
    v3_message** message() { return pointer<v3_message>(m_face); }

    const char* messageId() const { return m_id.c_str(); }
    void setMessageId(const char* id) { m_id = id != nullptr ? id : ""; }
    // The list; the caller gets no reference of its own and releases none.
    v3_attribute_list** attributes();

private:
    Message();
    Face* faceFor(const v3_tuid iid) override;

    std::string m_id;
    VstAbi_vst_kelta_keltb::Ref<v3_attribute_list_cpp> m_attributes;
    Face m_face;
};

} // namespace VstHost_vst_kelta_keltb
