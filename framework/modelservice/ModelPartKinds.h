#pragma once

#include "modelservice_export.h"

#include <array>
#include <atomic>
#include <cstdint>

namespace ModelSrv_vst_kelta_keltb {
class ModelPart;
}

namespace ModelService_vst_kelta_keltb {

// The kinds of model part whose values the model service reads and writes.
enum class ModelPartKind : std::uint8_t {
    Other,
    // ModelLeavesBase<unsigned char / unsigned short> that is no ModelParameters
    Array8,
    Array16,
    // ModelParameters<unsigned char / unsigned short>
    Specified8,
    Specified16,
    // ModelLeafBase<unsigned char / unsigned short>
    Single8,
    Single16,
    // ModelUpdateManager<ModelPart, char*>
    Text,
};

// Tells a model part's kind, found once for each dynamic type and then
// remembered, so that a part's value is reached without a dynamic_cast,
// which across libraries compares the names of the types. Each remembered
// type is one word (the type's identity with its kind in the low bits),
// written and read atomically: any thread may ask; a type that meets
// another in its slot is found again the slow way.
class MODELSERVICE_EXPORT ModelPartKinds {
public:
    ModelPartKind of(ModelSrv_vst_kelta_keltb::ModelPart* part) const;

private:
    static constexpr std::size_t kSlots = 256;
    mutable std::array<std::atomic<std::uintptr_t>, kSlots> m_slots{};
};

} // namespace ModelService_vst_kelta_keltb
