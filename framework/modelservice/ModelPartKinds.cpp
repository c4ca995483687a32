/*
 * Sorts a model part into one of eight kinds with a chain of dynamic_casts and caches the answer
 * per dynamic type. of() picks a slot from the type_info address, compares the word stored there
 * and runs classify only on a mismatch, then overwrites the slot.
 */
#include "framework/modelservice/ModelPartKinds.h"

#include "servers/modelsrv/ModelLeaf.h"
#include "servers/modelsrv/ModelLeaves.h"
#include "servers/modelsrv/ModelParameters.h"

#include <typeinfo>

namespace ModelService_vst_kelta_keltb {

using namespace ModelSrv_vst_kelta_keltb;

namespace {

constexpr std::uintptr_t kKindBits = 7;
static_assert(alignof(std::type_info) > kKindBits, "a type's identity leaves the kind's bits free");
static_assert(static_cast<std::uintptr_t>(ModelPartKind::Text) <= kKindBits);

ModelPartKind classify(ModelPart* part)
{
    // The specified types come first: they also pass the array casts below, which would hide their
    // specification.
    if (dynamic_cast<ModelParameters<unsigned char>*>(part) != nullptr)
        return ModelPartKind::Specified8;
    if (dynamic_cast<ModelParameters<unsigned short>*>(part) != nullptr)
        return ModelPartKind::Specified16;
    if (dynamic_cast<ModelLeavesBase<unsigned char>*>(part) != nullptr)
        return ModelPartKind::Array8;
    if (dynamic_cast<ModelLeavesBase<unsigned short>*>(part) != nullptr)
        return ModelPartKind::Array16;
    if (dynamic_cast<ModelLeafBase<unsigned char>*>(part) != nullptr)
        return ModelPartKind::Single8;
    if (dynamic_cast<ModelLeafBase<unsigned short>*>(part) != nullptr)
        return ModelPartKind::Single16;
    if (dynamic_cast<ModelUpdateManager<ModelPart, char*>*>(part) != nullptr)
        return ModelPartKind::Text;
    return ModelPartKind::Other;
}

} // namespace

ModelPartKind ModelPartKinds::of(ModelPart* part) const
{
    // part must not be null: typeid of a null pointer's target throws std::bad_typeid.
    auto const type = reinterpret_cast<std::uintptr_t>(&typeid(*part));
    // Types whose type_info objects lie 4096 bytes apart share a slot, as 4096 >> 4 is 256.
    std::atomic<std::uintptr_t>& slot = m_slots[(type >> 4) % kSlots];
    std::uintptr_t const seen = slot.load(std::memory_order_relaxed);
    // An empty slot holds 0, which no type's address equals.
    if ((seen & ~kKindBits) == type)
        return static_cast<ModelPartKind>(seen & kKindBits);
    ModelPartKind const kind = classify(part);
    slot.store(type | static_cast<std::uintptr_t>(kind), std::memory_order_relaxed);
    return kind;
}

} // namespace ModelService_vst_kelta_keltb
