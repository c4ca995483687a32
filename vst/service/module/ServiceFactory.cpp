/*
 * Describes the module's two classes to the host and creates them on request. The host reads the
 * class count, asks for each record by index in one of three formats, and passes a class id back
 * to createInstance. All of these calls arrive through one function table that forwards to the
 * factory's methods. The loader given to the factory is passed on to the services it makes.
 */
#include "vst/service/module/ServiceFactory.h"

#include "vst/abi/Results.h"
#include "vst/abi/ServiceInterfaces.h"
#include "vst/abi/Utf16.h"
#include "vst/service/module/EditorService.h"

#include <array>

namespace VstService_vst_kelta_keltb {

namespace Result = VstAbi_vst_kelta_keltb::Result;
namespace Utf16 = VstAbi_vst_kelta_keltb::Utf16;

namespace {

// One row feeds all three record formats; a format without a version field leaves the version out.
struct ClassRecord {
    const Tuid* id;
    const char* category;
    const char* name;
    // Empty for the getter, whose record is of the first kind only.
    const char* version;
};

// The position in this array is the index the host uses, and the count it is told comes from the
// array's size. A new row also needs its own branch in createInstance.
const std::array<ClassRecord, 2> kClasses{{
    {&kServiceClassId, "Service", "Orvane KELTA/KELTB Editor VST Assistant", "1.6.6"},
    {&kServiceGetterClassId, "--------", "Orvane Patch Harbor", ""},
}};

// The sign is tested before the cast to an unsigned type: with two rows, 0 and 1 give a row, while
// -1 and 2 give null.
const ClassRecord* record(std::int32_t index)
{
    return index >= 0 && index < static_cast<std::int32_t>(kClasses.size())
               ? &kClasses[static_cast<std::size_t>(index)]
               : nullptr;
}

// A class record of any of the three kinds, emptied and given the fields
// they share; the record's row, or null for an index past the classes.
template <class Info> const ClassRecord* startRecord(std::int32_t index, Info* info)
{
    // A null record pointer is answered like a bad index, so the callers need only one test before
    // they write their own fields.
    const ClassRecord* c = record(index);
    if (c == nullptr || info == nullptr)
        return nullptr;
    *info = {};
    c->id->copyTo(info->class_id);
    info->cardinality = 1;
    Utf16::copyAscii(c->category, info->category);
    return c;
}

ServiceFactory& self(void* s)
{
    return Object::of<ServiceFactory>(s);
}

// The tables of the three factory versions follow one another, each extending the one before, so a
// caller that knows only the first version can use the same pointer. The last entry accepts the
// host's context and drops it, since nothing here uses it.
const v3_plugin_factory_cpp kTable{
    {[](void* s, const v3_tuid iid, void** out) { return self(s).queryInterface(iid, out); },
     [](void* s) { return self(s).addRef(); }, [](void* s) { return self(s).release(); }},
    {[](void* s, v3_factory_info* info) { return self(s).factoryInfo(info); },
     [](void*) -> std::int32_t { return static_cast<std::int32_t>(kClasses.size()); },
     [](void* s, std::int32_t index, v3_class_info* info) { return self(s).classInfo(index, info); },
     [](void* s, const v3_tuid cid, const v3_tuid iid, void** out) {
         return self(s).createInstance(cid, iid, out);
     }},
    {[](void* s, std::int32_t index, v3_class_info_2* info) { return self(s).classInfo2(index, info); }},
    {[](void* s, std::int32_t index, v3_class_info_3* info) { return self(s).classInfo3(index, info); },
     [](void*, v3_funknown**) { return Result::kOk; }}};

// A new object's interface iid for the caller, the creator's reference given up.
v3_result handOut(Object* made, const v3_tuid iid, void** out)
{
    // The creator holds one reference and a successful query adds the caller's. Releasing the
    // creator's then leaves the caller as sole owner, or destroys the object at once if the query
    // failed. The release must come second, or the object would be gone before it was asked.
    const v3_result result = made->queryInterface(iid, out);
    made->release();
    return result;
}

} // namespace

ServiceFactory::ServiceFactory(BridgeLoader load) : m_load(std::move(load)), m_face(makeFace(&kTable)) {}

Face* ServiceFactory::faceFor(const v3_tuid iid)
{
    // Every factory version is answered with the same face, as its table holds the entries of all
    // of them.
    return find({{v3_funknown_iid, &m_face},
                 {v3_plugin_factory_iid, &m_face},
                 {v3_plugin_factory_2_iid, &m_face},
                 {v3_plugin_factory_3_iid, &m_face}},
                iid);
}

v3_result ServiceFactory::factoryInfo(v3_factory_info* info) const
{
    if (info == nullptr)
        return Result::kInvalidArgument;
    *info = {};
    Utf16::copyAscii("Orvane Corporation", info->vendor);
    return Result::kOk;
}

v3_result ServiceFactory::classInfo(std::int32_t index, v3_class_info* info) const
{
    const ClassRecord* c = startRecord(index, info);
    if (c == nullptr)
        return Result::kInvalidArgument;
    // The first format has no version field, so the name is all that remains to fill.
    Utf16::copyAscii(c->name, info->name);
    return Result::kOk;
}

v3_result ServiceFactory::classInfo2(std::int32_t index, v3_class_info_2* info) const
{
    const ClassRecord* c = startRecord(index, info);
    if (c == nullptr)
        return Result::kInvalidArgument;
    Utf16::copyAscii(c->name, info->name);
    Utf16::copyAscii(c->version, info->version);
    return Result::kOk;
}

v3_result ServiceFactory::classInfo3(std::int32_t index, v3_class_info_3* info) const
{
    const ClassRecord* c = startRecord(index, info);
    if (c == nullptr)
        return Result::kInvalidArgument;
    // In the third format name and version are UTF-16, so they are converted, while the category
    // stays in single bytes and was filled by startRecord.
    Utf16::fromUtf8(c->name, info->name);
    Utf16::fromUtf8(c->version, info->version);
    return Result::kOk;
}

v3_result ServiceFactory::createInstance(const v3_tuid classId, const v3_tuid iid, void** out)
{
    // The out pointer is tested on its own first, so that it can be cleared before any other
    // failure and the caller never reads a stale object.
    if (out == nullptr)
        return Result::kInvalidArgument;
    *out = nullptr;
    if (classId == nullptr || iid == nullptr)
        return Result::kInvalidArgument;
    // The service gets a copy of the loader, so the factory can make another one later. Creating
    // it loads no library yet; that waits for the first registration.
    if (kServiceClassId.matches(classId))
        return handOut(EditorService::create(m_load), iid, out);
    if (kServiceGetterClassId.matches(classId))
        return handOut(ServiceGetter::create(), iid, out);
    // An unknown class id ends here, with the out pointer still null.
    return Result::kNoInterface;
}

} // namespace VstService_vst_kelta_keltb
