#include "vst/host/AttributeList.h"

#include "vst/abi/Results.h"

#include <algorithm>
#include <cstring>

namespace VstHost_vst_kelta_keltb {

namespace Result = VstAbi_vst_kelta_keltb::Result;

namespace {

AttributeList& self(void* s)
{
    return Object::of<AttributeList>(s);
}

const v3_attribute_list_cpp kTable{
    Object::kUnknown,
    {
        [](void* s, const char* id, std::int64_t v) { return self(s).setInt(id, v); },
        [](void* s, const char* id, std::int64_t* v) { return self(s).getInt(id, v); },
        [](void* s, const char* id, double v) { return self(s).setFloat(id, v); },
        [](void* s, const char* id, double* v) { return self(s).getFloat(id, v); },
        [](void* s, const char* id, const std::int16_t* t) { return self(s).setString(id, t); },
        [](void* s, const char* id, std::int16_t* t, std::uint32_t n) { return self(s).getString(id, t, n); },
        [](void* s, const char* id, const void* d, std::uint32_t n) { return self(s).setBinary(id, d, n); },
        [](void* s, const char* id, const void** d, std::uint32_t* n) { return self(s).getBinary(id, d, n); },
    }};

} // namespace

AttributeList::AttributeList() : m_face(makeFace(&kTable)) {}

Face* AttributeList::faceFor(const v3_tuid iid)
{
    return find({{v3_attribute_list_iid, &m_face}, {v3_funknown_iid, &m_face}}, iid);
}

template <class T>
const T* AttributeList::value(const char* id) const
{
    if (id == nullptr)
        return nullptr;
    auto const found = m_values.find(id);
    return found == m_values.end() ? nullptr : std::get_if<T>(&found->second);
}

v3_result AttributeList::setInt(const char* id, std::int64_t value)
{
    if (id == nullptr)
        return Result::kInvalidArgument;
    m_values[id] = value;
    return Result::kOk;
}

v3_result AttributeList::getInt(const char* id, std::int64_t* out) const
{
    const auto* found = value<std::int64_t>(id);
    if (found == nullptr || out == nullptr)
        return Result::kFalse;
    *out = *found;
    return Result::kOk;
}

v3_result AttributeList::setFloat(const char* id, double value)
{
    if (id == nullptr)
        return Result::kInvalidArgument;
    m_values[id] = value;
    return Result::kOk;
}

v3_result AttributeList::getFloat(const char* id, double* out) const
{
    const auto* found = value<double>(id);
    if (found == nullptr || out == nullptr)
        return Result::kFalse;
    *out = *found;
    return Result::kOk;
}

v3_result AttributeList::setString(const char* id, const std::int16_t* text)
{
    if (id == nullptr || text == nullptr)
        return Result::kInvalidArgument;
    std::u16string copy;
    for (const std::int16_t* unit = text; *unit != 0; ++unit)
        copy.push_back(static_cast<char16_t>(*unit));
    m_values[id] = std::move(copy);
    return Result::kOk;
}

v3_result AttributeList::getString(const char* id, std::int16_t* text, std::uint32_t size) const
{
    const auto* found = value<std::u16string>(id);
    std::uint32_t const units = size / sizeof(std::int16_t);
    if (found == nullptr || text == nullptr || units == 0)
        return Result::kFalse;
    std::size_t const length = std::min<std::size_t>(found->size(), units - 1);
    for (std::size_t i = 0; i < length; ++i)
        text[i] = static_cast<std::int16_t>((*found)[i]);
    text[length] = 0;
    return Result::kOk;
}

v3_result AttributeList::setBinary(const char* id, const void* data, std::uint32_t size)
{
    if (id == nullptr || (data == nullptr && size > 0))
        return Result::kInvalidArgument;
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    m_values[id] = std::vector<std::uint8_t>(bytes, bytes + size);
    return Result::kOk;
}

v3_result AttributeList::getBinary(const char* id, const void** data, std::uint32_t* size) const
{
    const auto* found = value<std::vector<std::uint8_t>>(id);
    if (found == nullptr || data == nullptr || size == nullptr)
        return Result::kFalse;
    *data = found->data();
    *size = static_cast<std::uint32_t>(found->size());
    return Result::kOk;
}

} // namespace VstHost_vst_kelta_keltb
