/*
 * Answers the host's questions about which classes the plug-in offers, and makes objects of them.
 * A host call enters through one constant table of function pointers, whose entries turn the raw
 * pointer back into the factory and forward to its methods. The three class record queries share
 * one template that fills whichever record version is asked for. Creation compares the class id
 * with the two known ones and hands the new object out through its own queryInterface. The methods
 * keep nothing from one call to the next.
 */
#include "vst/plugin/Factory.h"

#include "vst/abi/Results.h"
#include "vst/abi/Utf16.h"
#include "vst/plugin/Controller.h"
#include "vst/plugin/PluginClasses.h"
#include "vst/plugin/Processor.h"

namespace VstPlugin_vst_kelta_keltb {

namespace Result = VstAbi_vst_kelta_keltb::Result;
namespace Utf16 = VstAbi_vst_kelta_keltb::Utf16;

namespace {

// The table's functions are plain function pointers without captures, so the factory has to be
// recovered from the pointer the host passes in.
Factory& self(void* s)
{
    return Object::of<Factory>(s);
}

// The base functions come first, then those of version 2, then version 3. A host that knows only
// an older version uses the front of the same table, so the order of the groups must stay. The
// last entry accepts the host context and ignores it.
const v3_plugin_factory_cpp kTable{
    Object::kUnknown,
    {
        [](void* s, v3_factory_info* info) { return self(s).factoryInfo(info); },
        [](void* s) { return self(s).classCount(); },
        [](void* s, std::int32_t index, v3_class_info* info) { return self(s).classInfo(index, info); },
        [](void* s, const v3_tuid cid, const v3_tuid iid, void** out) { return self(s).createInstance(cid, iid, out); },
    },
    {[](void* s, std::int32_t index, v3_class_info_2* info) { return self(s).classInfo2(index, info); }},
    {[](void* s, std::int32_t index, v3_class_info_3* info) { return self(s).classInfo3(index, info); },
     [](void*, v3_funknown**) { return Result::kOk; }},
};

// The two classes in registration order.
struct ClassRecord {
    const Tuid& id;
    const char* category;
    const char* name;
    std::uint32_t flags;
    const char* subCategories;
};
// The position here is the index the host asks for: 0 describes the processor, 1 the controller.
const ClassRecord kClasses[] = {
    {PluginClasses::kProcessorId, PluginClasses::kProcessorCategory, PluginClasses::kProcessorName,
     PluginClasses::kSimpleModeSupported, PluginClasses::kProcessorSubCategories},
    {PluginClasses::kControllerId, PluginClasses::kControllerCategory, PluginClasses::kControllerName, 0, ""},
};
// Must match the rows of kClasses: describe() checks the index against it alone, so a larger
// number would read past the array.
constexpr std::int32_t kClassCount = 2;

// Texts into the 8-bit or UTF-16 fields of the class records.
template <std::size_t N>
void setText(std::string_view text, char (&field)[N])
{
    Utf16::copyAscii(text, field);
}
// The type of the field picks the overload, so describe() can use the same statement for records
// with 8-bit and with UTF-16 texts. N is deduced from the array, which keeps the field's length
// known to the copy.
template <std::size_t N>
void setText(std::string_view text, std::int16_t (&field)[N])
{
    Utf16::fromUtf8(text, field);
}

// Fills one class record of any version; the fields past the name only
// for the versions that have them.
template <class Info>
v3_result describe(std::int32_t index, Info* info, bool extended)
{
    if (info == nullptr || index < 0 || index >= kClassCount)
        return Result::kInvalidArgument;
    ClassRecord const& record = kClasses[index];
    *info = {};
    // The record was cleared just before, so fields that are not filled below read as zero instead
    // of the host's old memory.
    record.id.copyTo(info->class_id);
    info->cardinality = PluginClasses::kManyInstances;
    Utf16::copyAscii(record.category, info->category);
    setText(record.name, info->name);
    // The oldest record has no class_flags; for it this block is not compiled at all. For the
    // others, extended decides at run time.
    if constexpr (requires { info->class_flags; }) {
        if (extended) {
            info->class_flags = record.flags;
            Utf16::copyAscii(record.subCategories, info->sub_categories);
            setText(PluginClasses::kVendor, info->vendor);
            setText(PluginClasses::kVersion, info->version);
            setText(PluginClasses::kSdkVersion, info->sdk_version);
        }
    }
    return Result::kOk;
}

// Hands out the interface iid of a new object and drops the creation reference.
v3_result handOut(Object& made, const v3_tuid iid, void** out)
{
    // A successful query gives the host a reference of its own, so the release leaves exactly that
    // one. After a refused query the release gives up the only reference, and the host gets the
    // refusal as the result.
    v3_result const result = made.queryInterface(iid, out);
    made.release();
    return result;
}

} // namespace

Factory::Factory(BridgeLoader& loader) : m_loader(loader), m_face(makeFace(&kTable)) {}

// All four ids lead to the same face, since its one table begins with the functions of each older
// version.
Face* Factory::faceFor(const v3_tuid iid)
{
    return find({{v3_plugin_factory_iid, &m_face},
                 {v3_plugin_factory_2_iid, &m_face},
                 {v3_plugin_factory_3_iid, &m_face},
                 {v3_funknown_iid, &m_face}},
                iid);
}

v3_result Factory::factoryInfo(v3_factory_info* info) const
{
    if (info == nullptr)
        return Result::kInvalidArgument;
    *info = {};
    Utf16::copyAscii(PluginClasses::kVendor, info->vendor);
    return Result::kOk;
}

std::int32_t Factory::classCount() const
{
    return kClassCount;
}

v3_result Factory::classInfo(std::int32_t index, v3_class_info* info) const
{
    return describe(index, info, false);
}

v3_result Factory::classInfo2(std::int32_t index, v3_class_info_2* info) const
{
    return describe(index, info, true);
}

v3_result Factory::classInfo3(std::int32_t index, v3_class_info_3* info) const
{
    return describe(index, info, true);
}

v3_result Factory::createInstance(const v3_tuid classId, const v3_tuid iid, void** out)
{
    if (out == nullptr)
        return Result::kInvalidArgument;
    *out = nullptr;
    // The out pointer is already null here, so an unknown class id leaves the host with null and
    // kNoInterface.
    if (PluginClasses::kProcessorId.matches(classId))
        return handOut(*Processor::create(m_loader), iid, out);
    if (PluginClasses::kControllerId.matches(classId))
        return handOut(*Controller::create(m_loader), iid, out);
    return Result::kNoInterface;
}

} // namespace VstPlugin_vst_kelta_keltb
