/*
 * Finds the category of an effect type by testing which kind of effect specification a parameter
 * block carries and searching that one.
 */
#include "console/names/EffectCategory.h"

#include "model/cma/trees/EffectSpecs.h"
#include "servers/modelsrv/ModelParameters.h"

namespace ConsoleNames_vst_kelta_keltb {

using namespace CMA_vst_kelta_keltb;

namespace {

template <typename Spec> bool categoryIn(ModelSrv_vst_kelta_keltb::ParameterSpecInterface<unsigned short>& spec, int type,
                                         unsigned short& category)
{
    // The result tells whether the kind matched, not whether a category was found.
    auto* effect = dynamic_cast<Spec*>(&spec);
    if (effect == nullptr)
        return false;
    category = effect->searchCategory(static_cast<uint16_t>(type));
    return true;
}

} // namespace

unsigned short effectCategoryOfType(void* modelPart, int type)
{
    // The pointer must have been made from a `ModelPart*`, as the cast from `void*` cannot check
    // it; null passes through as null.
    auto* block = dynamic_cast<ModelSrv_vst_kelta_keltb::ModelParameters<unsigned short>*>(
        static_cast<ModelSrv_vst_kelta_keltb::ModelPart*>(modelPart));
    unsigned short category = 0;
    // The chain stops at the first matching kind, even if its category is 0.
    if (block != nullptr && type >= 0)
        categoryIn<ReverbEffectSpec>(block->spec, type, category) ||
            categoryIn<ChorusEffectSpec>(block->spec, type, category) ||
            categoryIn<InsertionEffectSpec>(block->spec, type, category) ||
            categoryIn<MasterEffectSpec>(block->spec, type, category);
    return category;
}

} // namespace ConsoleNames_vst_kelta_keltb
