/*
 * Answers display names for places in the model tree. The two block lookups share a helper that
 * finds the 8-bit or 16-bit form of the array behind an untyped leaf and runs one lambda on it;
 * the drum key lookup climbs from an element through its array to the voice; the path lookup works
 * on text alone. A lookup that answers false leaves `name` untouched.
 */
#include "console/display/AssistantNames.h"

#include "model/cma/trees/ModelParams.h"
#include "model/cma/trees/VoiceParameterModel.h"
#include "servers/modelsrv/ModelParameters.h"

#include <array>

namespace ConsoleDisplay_vst_kelta_keltb {

using namespace ModelSrv_vst_kelta_keltb;
using CMA_vst_kelta_keltb::ModelParams;
using CMA_vst_kelta_keltb::VoiceParameterModel;

namespace {

constexpr uint32_t kWholeBlock = 0xFFFFFFFF;
constexpr unsigned char kDrumVoice = 1;

// `part` must have been stored as a ModelPart pointer: the static_cast takes that as given, and
// dynamic_cast needs it to tell the widths apart.
template <template <typename> class Kind, typename Fn> bool onEitherWidth(void* part, Fn&& fn)
{
    auto* modelPart = static_cast<ModelPart*>(part);
    if (auto* narrow = dynamic_cast<Kind<unsigned char>*>(modelPart))
        return fn(narrow);
    if (auto* wide = dynamic_cast<Kind<unsigned short>*>(modelPart))
        return fn(wide);
    return false;
}

} // namespace

bool effectTypeName(const TMemLeaf& leaf, unsigned long value, std::string& name)
{
    if (leaf.part == nullptr || leaf.index != kWholeBlock)
        return false;
    return onEitherWidth<ModelParameters>(leaf.part, [&](auto* array) {
        const char* typeName = array->spec.typeName(static_cast<uint16_t>(value), 255);
        name = typeName == nullptr ? "" : typeName;
        return true;
    });
}

bool blockParamName(const TMemLeaf& leaf, std::string& name, bool* enabled)
{
    if (leaf.part == nullptr)
        return false;
    return onEitherWidth<ModelParams>(leaf.part, [&](auto* array) {
        auto const index = static_cast<uint16_t>(leaf.index);
        if (enabled != nullptr) {
            // Asking for `enabled` also moves the array's current index, before the spec is asked.
            array->currentIndex = index;
            *enabled = array->spec.isEnableUpdate(index);
        }
        // An index at or past the sum leaves `name` as it was, and the answer is still true.
        if (index < array->spec.parameterSum()) {
            const char* parameterName = array->spec.parameterName(index, 255);
            name = parameterName == nullptr ? "" : parameterName;
        }
        return true;
    });
}

bool drumKeyNodeName(void* node, std::string& name)
{
    auto* element = dynamic_cast<VoiceParameterModel::ElementNode*>(static_cast<ModelPart*>(node));
    if (element == nullptr)
        return false;
    auto* elements = dynamic_cast<VoiceParameterModel::ElementNodeArray*>(element->getParentNode());
    auto* voice = elements == nullptr ? nullptr : dynamic_cast<VoiceParameterModel*>(elements->getParentNode());
    if (voice == nullptr || voice->voiceType() != kDrumVoice)
        return false;
    constexpr std::array<const char*, 12> keys = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    for (uint16_t k = 0; k < elements->size(); ++k) {
        // The key is the element's place, found by address: place 13 gives 13 % 12 = 1 and 13 / 12
        // = 1, so "Drum Key C#1".
        if (&(*elements)[k] == element) {
            name = "Drum Key " + std::string(keys[k % keys.size()]) + std::to_string(k / keys.size());
            return true;
        }
    }
    return false;
}

std::string pathNodeName(const std::string& name)
{
    if (name == "param8" || name == "param16")
        return {};
    if (name == "common")
        return "Master";
    if (name == "insertion")
        return "Common";
    // Past this test the first character lies in 'a' to 'z', which the shift below relies on.
    if (name.starts_with("Fenlink") || name.empty() || name[0] < 'a' || name[0] > 'z')
        return name;
    std::string capital = name;
    capital[0] = static_cast<char>(capital[0] - 'a' + 'A');
    return capital;
}

} // namespace ConsoleDisplay_vst_kelta_keltb
