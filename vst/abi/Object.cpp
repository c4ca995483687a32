/*
 * Implements the query and reference counting that every interface table starts with: the thunks
 * turn an interface pointer back into its object, and a successful query adds the reference its
 * caller must release.
 */
#include "vst/abi/Object.h"

#include "vst/abi/Results.h"

namespace VstAbi_vst_kelta_keltb {

namespace {

v3_result V3_API queryThunk(void* self, const v3_tuid iid, void** out)
{
    return Object::of<Object>(self).queryInterface(iid, out);
}

std::uint32_t V3_API addRefThunk(void* self)
{
    return Object::of<Object>(self).addRef();
}

std::uint32_t V3_API releaseThunk(void* self)
{
    return Object::of<Object>(self).release();
}

} // namespace

const v3_funknown Object::kUnknown = {queryThunk, addRefThunk, releaseThunk};

std::uint32_t Object::addRef()
{
    return m_count.fetch_add(1, std::memory_order_relaxed) + 1;
}

std::uint32_t Object::release()
{
    // The ordering makes other threads' earlier writes visible to the thread that deletes. The
    // count is kept in a local, since the object may be gone at the return.
    std::uint32_t const left = m_count.fetch_sub(1, std::memory_order_acq_rel) - 1;
    if (left == 0)
        delete this;
    return left;
}

v3_result Object::queryInterface(const v3_tuid iid, void** out)
{
    if (out == nullptr)
        return Result::kInvalidArgument;
    // A null id is treated like an unknown one.
    Face* const face = iid != nullptr ? faceFor(iid) : nullptr;
    *out = face;
    if (face == nullptr)
        return Result::kNoInterface;
    addRef();
    return Result::kOk;
}

Face* Object::find(std::initializer_list<FaceEntry> faces, const v3_tuid iid)
{
    for (FaceEntry const& entry : faces)
        if (v3_tuid_match(entry.iid, iid))
            return entry.face;
    return nullptr;
}

} // namespace VstAbi_vst_kelta_keltb
