/*
 * Reads, writes and names single model values for a memory API that knows them only as an untyped
 * part and an index. Each call finds the part's concrete type, by dynamic_cast or through the
 * remembered kinds in m_kinds, and runs one generic lambda on the typed pointer, so the 8-bit and
 * 16-bit forms share their code. Numeric queries answer Unserved for a kind they don't handle.
 * Index-free queries of an array need select first, which writes the index into the part itself,
 * so even const calls here change the part. Changes travel the other way through one updater per
 * kind, which addUpdater subscribes to a part and deleteUpdater removes.
 */
#include "framework/modelservice/ModelServiceAssistant.h"

#include "framework/modelservice/ModelServiceAssistantUpdaters.h"
#include "servers/modelsrv/ModelLeaf.h"
#include "servers/modelsrv/ModelLeaves.h"
#include "servers/modelsrv/ModelParameters.h"

#include <cstring>
#include <limits>
#include <vector>

namespace ModelService_vst_kelta_keltb {

using namespace ModelSrv_vst_kelta_keltb;

namespace {

using StringPart = ModelUpdateManager<ModelPart, char*>;

// leaf.part must have been stored from a ModelPart pointer: a cast from void* adjusts nothing, so
// a pointer to another base of the same object would be misread.
ModelPart* partOf(const TMemLeaf& leaf)
{
    return static_cast<ModelPart*>(leaf.part);
}

template <typename T> ModelLeavesBase<T>* arrayOf(const TMemLeaf& leaf)
{
    return dynamic_cast<ModelLeavesBase<T>*>(partOf(leaf));
}

// Points the array's index-free queries at the leaf's element.
template <typename Array> Array* select(Array* array, const TMemLeaf& leaf)
{
    // The index stays in the part until the next select, so two queries of one array must not
    // overlap, even for different leaves.
    array->currentIndex = static_cast<uint16_t>(leaf.index);
    return array;
}

template <typename T> constexpr int widthMaximum()
{
    return std::numeric_limits<T>::max();
}

// The value limited to the width of T: below 0 (a negative int passed
// sign-extended) is 0, above the top is the top.
template <typename T> T limitToWidth(unsigned long value)
{
    // For an 8-bit part, -5 passed as unsigned long gives 0, 200 stays 200 and 300 gives 255. A
    // plain cast would turn 300 into 44.
    if (static_cast<long>(value) < 0)
        return 0;
    return value > static_cast<unsigned long>(widthMaximum<T>()) ? std::numeric_limits<T>::max()
                                                                 : static_cast<T>(value);
}

// Runs fn on the 8-bit or else the 16-bit form of a kind of part; fallback when it is neither.
template <template <typename> class Kind, typename Fn, typename Result>
Result onEitherWidth(const TMemLeaf& leaf, Result fallback, Fn&& fn)
{
    // A specified part also passes the cast to ModelLeavesBase, so with that Kind fn runs on
    // specified and plain arrays alike.
    if (auto* narrow = dynamic_cast<Kind<unsigned char>*>(partOf(leaf)))
        return fn(narrow);
    if (auto* wide = dynamic_cast<Kind<unsigned short>*>(partOf(leaf)))
        return fn(wide);
    return fallback;
}

template <typename T> int boundOfArray(ModelLeavesBase<T>* array, const TMemLeaf& leaf, bool upper)
{
    T value{};
    select(array, leaf);
    // An array that reports no bound gets that of its width: 0 at the bottom, 255 or 65535 at the
    // top.
    if (upper)
        return array->maximum(value) ? value : widthMaximum<T>();
    return array->minimum(value) ? value : 0;
}

int boundOfSingle(ModelLeafBase<unsigned char>* single, bool upper)
{
    unsigned char value = 0;
    if (upper)
        return single->maximum(value) ? value : widthMaximum<unsigned char>();
    return single->minimum(value) ? value : 0;
}

int boundOf(const TMemLeaf& leaf, bool upper)
{
    // Unserved doubles as the mark for "no array", which works only while it lies outside 0 to
    // 65535, the range of real bounds.
    int const ofArray = onEitherWidth<ModelLeavesBase>(leaf, ModelServiceAssistant::Unserved,
                                                       [&](auto* array) { return boundOfArray(array, leaf, upper); });
    if (ofArray != ModelServiceAssistant::Unserved)
        return ofArray;
    if (auto* single = dynamic_cast<ModelLeafBase<unsigned char>*>(partOf(leaf)))
        return boundOfSingle(single, upper);
    // Reached by texts and 16-bit single leaves, which have no bound here.
    return ModelServiceAssistant::Unserved;
}

// Runs fn on an array part (specified or not) of a known kind, as the
// array of its width; fallback for the other kinds.
template <typename Fn, typename Result>
Result onArrayOfKind(ModelPartKind kind, ModelPart* part, Result fallback, Fn&& fn)
{
    // The casts below are unchecked, so kind must be what m_kinds gave for this same part; a kind
    // taken from another part would be undefined behaviour.
    switch (kind) {
    case ModelPartKind::Array8:
    case ModelPartKind::Specified8:
        return fn(static_cast<ModelLeavesBase<unsigned char>*>(part));
    case ModelPartKind::Array16:
    case ModelPartKind::Specified16:
        return fn(static_cast<ModelLeavesBase<unsigned short>*>(part));
    default:
        return fallback;
    }
}

// Runs fn on a specified part of a known kind, as the parameters of its
// width; fallback for the other kinds.
template <typename Fn, typename Result>
Result onSpecifiedOfKind(ModelPartKind kind, ModelPart* part, Result fallback, Fn&& fn)
{
    // Plain arrays get the fallback here although onArrayOfKind takes them, because only
    // ModelParameters carries the spec that fn uses.
    if (kind == ModelPartKind::Specified8)
        return fn(static_cast<ModelParameters<unsigned char>*>(part));
    if (kind == ModelPartKind::Specified16)
        return fn(static_cast<ModelParameters<unsigned short>*>(part));
    return fallback;
}

// The element type of an array part (or of the array a specified part is).
template <typename T> T elementTypeOf(ModelLeavesBase<T>*);
// Overload resolution converts a derived pointer to its ModelLeavesBase, so
// ModelParameters<unsigned short> yields unsigned short. elementTypeOf is used only inside
// decltype and needs no body.
template <typename Array> using ElementOf = decltype(elementTypeOf(std::declval<Array*>()));

// Runs fn(part, buffer) for a string part with a zeroed buffer of the part's size.
template <typename Fn> void withTextBuffer(const TMemLeaf& leaf, Fn&& fn)
{
    // A null part or one of another type ends the call without running fn, so the caller's text
    // stays as it was.
    auto* part = leaf.part == nullptr ? nullptr : dynamic_cast<StringPart*>(partOf(leaf));
    if (part == nullptr)
        return;
    std::vector<char> buffer(part->getMemorySize(ModelPartIndex_All), 0);
    // fn can rely on at least one byte; setString subtracts 1 from the size, which would wrap
    // around on an empty buffer.
    if (!buffer.empty())
        fn(part, buffer);
}

} // namespace

// One updater of each kind serves all the parts of that kind, so subscribing a part allocates no
// updater.
ModelServiceAssistant_vst_kelta_keltb::ModelServiceAssistant_vst_kelta_keltb(
    ModelServiceIMemAPI_vst_kelta_keltb* memoryApi)
    : m_memoryApi(memoryApi), m_leafUINT8(std::make_unique<ModelServiceAssistantUpdaterLeafUINT8>(memoryApi)),
      m_leavesUINT8(std::make_unique<ModelServiceAssistantUpdaterLeavesUINT8>(memoryApi)),
      m_leafUINT16(std::make_unique<ModelServiceAssistantUpdaterLeafUINT16>(memoryApi)),
      m_leavesUINT16(std::make_unique<ModelServiceAssistantUpdaterLeavesUINT16>(memoryApi)),
      m_leafString(std::make_unique<ModelServiceAssistantUpdaterLeafString>(memoryApi))
{
}

// Defined here, where the updater types are complete, as deleting them through unique_ptr
// requires.
ModelServiceAssistant_vst_kelta_keltb::~ModelServiceAssistant_vst_kelta_keltb() = default;

void ModelServiceAssistant_vst_kelta_keltb::addUpdater(void* part)
{
    auto* modelPart = static_cast<ModelPart*>(part);
    if (modelPart == nullptr)
        return;
    // The first matching cast decides, and a specified part is subscribed as the array it is. A
    // part of no listed type is passed over silently.
    if (auto* array8 = dynamic_cast<ModelLeavesBase<unsigned char>*>(modelPart))
        array8->subscribe(m_leavesUINT8.get(), false, ModelPartIndex_All);
    else if (auto* array16 = dynamic_cast<ModelLeavesBase<unsigned short>*>(modelPart))
        array16->subscribe(m_leavesUINT16.get(), false, ModelPartIndex_All);
    else if (auto* single8 = dynamic_cast<ModelLeafBase<unsigned char>*>(modelPart))
        single8->subscribe(m_leafUINT8.get(), false, ModelPartIndex_All);
    else if (auto* single16 = dynamic_cast<ModelLeafBase<unsigned short>*>(modelPart))
        single16->subscribe(m_leafUINT16.get(), false, ModelPartIndex_All);
    else if (auto* text = dynamic_cast<StringPart*>(modelPart))
        text->subscribe(m_leafString.get(), false, ModelPartIndex_All);
}

void ModelServiceAssistant_vst_kelta_keltb::deleteUpdater(void* part)
{
    auto* modelPart = static_cast<ModelPart*>(part);
    // A null part needs no check: dynamic_cast of null gives null, so no branch is taken. Each
    // branch must name the updater that addUpdater subscribed for that type, or the subscription
    // would stay.
    if (auto* single8 = dynamic_cast<ModelLeafBase<unsigned char>*>(modelPart))
        single8->unsubscribe(m_leafUINT8.get(), false);
    else if (auto* array8 = dynamic_cast<ModelLeavesBase<unsigned char>*>(modelPart))
        array8->unsubscribe(m_leavesUINT8.get(), false);
    else if (auto* single16 = dynamic_cast<ModelLeafBase<unsigned short>*>(modelPart))
        single16->unsubscribe(m_leafUINT16.get(), false);
    else if (auto* array16 = dynamic_cast<ModelLeavesBase<unsigned short>*>(modelPart))
        array16->unsubscribe(m_leavesUINT16.get(), false);
    else if (auto* text = dynamic_cast<StringPart*>(modelPart))
        text->unsubscribe(m_leafString.get(), false);
}

int ModelServiceAssistant_vst_kelta_keltb::getDefault(const TMemLeaf& leaf) const
{
    if (leaf.part == nullptr)
        return Unserved;
    // Specified parts are asked first because they are arrays too and would otherwise get the
    // plain array's default of 0.
    int const specified = onEitherWidth<ModelParameters>(
        leaf, Unserved, [&](auto* array) { return static_cast<int>(select(array, leaf)->initial()); });
    if (specified != Unserved)
        return specified;
    bool const zeroByDefault = arrayOf<unsigned char>(leaf) != nullptr || arrayOf<unsigned short>(leaf) != nullptr ||
                               dynamic_cast<ModelLeafBase<unsigned char>*>(partOf(leaf)) != nullptr;
    // Plain arrays and 8-bit single leaves have no stated default and count as 0; texts and 16-bit
    // single leaves are Unserved.
    return zeroByDefault ? 0 : Unserved;
}

int ModelServiceAssistant_vst_kelta_keltb::getMinimum(const TMemLeaf& leaf) const
{
    return leaf.part == nullptr ? Unserved : boundOf(leaf, false);
}

int ModelServiceAssistant_vst_kelta_keltb::getMaximum(const TMemLeaf& leaf) const
{
    return leaf.part == nullptr ? Unserved : boundOf(leaf, true);
}

int ModelServiceAssistant_vst_kelta_keltb::getCurrent(const TMemLeaf& leaf) const
{
    if (leaf.part == nullptr)
        return Unserved;
    ModelPart* part = partOf(leaf);
    // The remembered kind replaces the chain of casts that the bound and default queries go
    // through.
    ModelPartKind const kind = m_kinds.of(part);
    if (kind == ModelPartKind::Single8) {
        // Starts at 0, so a get that writes nothing reads as 0 rather than as an undefined value.
        unsigned char value = 0;
        static_cast<ModelLeafBase<unsigned char>*>(part)->get(value, false);
        return value;
    }
    return onArrayOfKind(kind, part, Unserved, [&](auto* array) {
        ElementOf<std::remove_pointer_t<decltype(array)>> value{};
        // The index is given twice, through select and as an argument, so the array's own index
        // agrees with the element read.
        select(array, leaf)->get(value, static_cast<uint16_t>(leaf.index), false);
        return static_cast<int>(value);
    });
}

int ModelServiceAssistant_vst_kelta_keltb::setCurrent(const TMemLeaf& leaf, unsigned long value, bool force)
{
    if (leaf.part == nullptr)
        return Unserved;
    ModelPart* part = partOf(leaf);
    ModelPartKind const kind = m_kinds.of(part);
    if (kind == ModelPartKind::Single8) {
        static_cast<ModelLeafBase<unsigned char>*>(part)->set(limitToWidth<unsigned char>(value), force);
        // 0 says that the value was handed to the part, Unserved that the part's kind takes none.
        return 0;
    }
    return onArrayOfKind(kind, part, Unserved, [&](auto* array) {
        using T = ElementOf<std::remove_pointer_t<decltype(array)>>;
        // The value is limited only to the width of T, not to the leaf's minimum and maximum: with
        // a range of 0 to 100 in an 8-bit array, 300 goes to set as 255.
        select(array, leaf)->set(limitToWidth<T>(value), static_cast<uint16_t>(leaf.index), force);
        return 0;
    });
}

int ModelServiceAssistant_vst_kelta_keltb::getIndexCount(const TMemLeaf& leaf) const
{
    if (leaf.part == nullptr)
        return Unserved;
    // Only specified parts have an index count; plain arrays and single leaves are Unserved.
    return onEitherWidth<ModelParameters>(leaf, Unserved,
                                          [&](auto* array) { return static_cast<int>(select(array, leaf)->sum()); });
}

int ModelServiceAssistant_vst_kelta_keltb::getValueFromIndex(const TMemLeaf& leaf, unsigned long index) const
{
    if (leaf.part == nullptr)
        return static_cast<int>(index);
    // Without a specification, index and value are the same number: 7 gives 7. getIndexFromValue
    // falls back in the same way, so the two still undo each other for such parts.
    return onEitherWidth<ModelParameters>(leaf, static_cast<int>(index), [&](auto* array) {
        return static_cast<int>(select(array, leaf)->valueFromIndex(static_cast<uint32_t>(index)));
    });
}

int ModelServiceAssistant_vst_kelta_keltb::getIndexFromValue(const TMemLeaf& leaf, unsigned long value) const
{
    if (leaf.part == nullptr)
        return static_cast<int>(value);
    return onEitherWidth<ModelParameters>(leaf, static_cast<int>(value), [&](auto* array) {
        using T = ElementOf<std::remove_pointer_t<decltype(array)>>;
        return static_cast<int>(select(array, leaf)->indexFromValue(static_cast<T>(value)));
    });
}

bool ModelServiceAssistant_vst_kelta_keltb::getNameFromValue(const TMemLeaf& leaf, unsigned long value,
                                                            std::string& text) const
{
    if (leaf.part == nullptr)
        return false;
    // 1 named, 0 not named here (go on), -1 out of the parameter's range.
    ModelPartKind const kind = m_kinds.of(partOf(leaf));
    // Three results are needed because a value out of range must end the search, while a part
    // without names of its own may still be a text.
    int const named = onSpecifiedOfKind(kind, partOf(leaf), 0, [&](auto* array) {
        using T = ElementOf<std::remove_pointer_t<decltype(array)>>;
        uint16_t const index = static_cast<uint16_t>(leaf.index);
        // False here means that the parameter shows its plain number, so the lambda answers 0 and
        // text is left alone.
        if (!select(array, leaf)->spec.isNeedConvertName(index))
            return 0;
        T low{};
        T high{};
        // Compared as signed long, so a negative value passed sign-extended falls below low
        // instead of looking huge. The check must come before the cast to T: with a range of 0 to
        // 100 in 8 bits, 256 would become 0 and get the name of 0. It is skipped when the array
        // lacks either bound.
        if (array->minimum(low) && array->maximum(high) &&
            (static_cast<long>(value) < static_cast<long>(low) || static_cast<long>(value) > static_cast<long>(high)))
            return -1;
        char const* name = array->spec.nameFromValue(index, 255, StringFormat_Void, static_cast<T>(value));
        // Building a std::string from a null pointer is undefined, so a missing name becomes an
        // empty text and still counts as named.
        text = name == nullptr ? "" : name;
        return 1;
    });
    if (named != 0)
        return named > 0;
    // A text part is its own name: value is ignored and the current string returned.
    if (kind == ModelPartKind::Text) {
        getString(leaf, text);
        return true;
    }
    return false;
}

bool ModelServiceAssistant_vst_kelta_keltb::getNameFromIndex(const TMemLeaf& leaf, unsigned long position,
                                                            std::string& text) const
{
    if (leaf.part == nullptr)
        return false;
    // position counts along the parameter's list of values, while leaf.index picks the parameter
    // within the part; the two must not be swapped.
    return onSpecifiedOfKind(m_kinds.of(partOf(leaf)), partOf(leaf), false, [&](auto* array) {
        uint16_t const index = static_cast<uint16_t>(leaf.index);
        if (!select(array, leaf)->spec.isNeedConvertName(index))
            return false;
        char const* name =
            array->spec.nameFromIndex(index, 255, StringFormat_Void, static_cast<uint32_t>(position));
        text = name == nullptr ? "" : name;
        return true;
    });
}

void ModelServiceAssistant_vst_kelta_keltb::getParamName(const TMemLeaf& leaf, std::string& text, bool* known) const
{
    if (leaf.part == nullptr) {
        if (known != nullptr)
            *known = false;
        return;
    }
    // known tells only that the leaf has a part, not that a name was found.
    if (known != nullptr)
        *known = true;
    ModelPart* part = partOf(leaf);
    if (arrayOf<unsigned char>(leaf) != nullptr || arrayOf<unsigned short>(leaf) != nullptr) {
        std::vector<std::string> names;
        // When the names can't be had or the index lies past their end, text keeps what the caller
        // put in it.
        if (part->getElementNames(names) == ModelRes_Success && leaf.index < names.size())
            text = names[leaf.index];
        return;
    }
    // A part that is no array is the parameter itself, so its own name serves.
    text = part->getName() == nullptr ? "" : part->getName();
}

void ModelServiceAssistant_vst_kelta_keltb::getParamNodeName(void* node, std::string& text) const
{
    auto* part = static_cast<ModelPart*>(node);
    text = part == nullptr || part->getName() == nullptr ? "" : part->getName();
}

void ModelServiceAssistant_vst_kelta_keltb::getParamPath(void* part, std::string& text) const
{
    text.clear();
    auto* modelPart = static_cast<ModelPart*>(part);
    TMemLeaf const leaf{part, 0};
    bool const isArray = arrayOf<unsigned char>(leaf) != nullptr || arrayOf<unsigned short>(leaf) != nullptr;
    // An array is a group whose elements carry the parameter names, so the path includes it.
    // Another part is the parameter itself, and its path starts at the parent. The part must not
    // be null.
    for (ModelPart* node = isArray ? modelPart : modelPart->getParentNode(); node != nullptr;
         node = node->getParentNode()) {
        std::string name;
        getParamNodeName(node, name);
        // Walking upwards, each name goes in front: C below B below A gives "A - B - C". Unnamed
        // nodes are left out, which avoids empty places between separators.
        if (!name.empty())
            text = text.empty() ? name : name + " - " + text;
    }
}

bool ModelServiceAssistant_vst_kelta_keltb::isString(const TMemLeaf& leaf) const
{
    return leaf.part != nullptr && dynamic_cast<StringPart*>(partOf(leaf)) != nullptr;
}

void ModelServiceAssistant_vst_kelta_keltb::getString(const TMemLeaf& leaf, std::string& text) const
{
    withTextBuffer(leaf, [&](StringPart* part, std::vector<char>& buffer) {
        part->getFromServer(buffer.data(), ModelPartIndex_Void, part->getRoot(), false);
        // The length is bounded by the buffer, so a string that fills it without a terminator is
        // still read correctly.
        text.assign(buffer.data(), strnlen(buffer.data(), buffer.size()));
    });
}

void ModelServiceAssistant_vst_kelta_keltb::setString(const TMemLeaf& leaf, std::string& text)
{
    withTextBuffer(leaf, [&](StringPart* part, std::vector<char>& buffer) {
        // At most one byte less than the part's size is copied, so a 16-byte part takes 15
        // characters and the zeroed buffer keeps its terminator. A null character inside text ends
        // the copy earlier.
        std::size_t const length = strnlen(text.c_str(), std::min(text.size(), buffer.size() - 1));
        std::memcpy(buffer.data(), text.data(), length);
        part->setToServer(buffer.data(), ModelPartIndex_Void, part->getRoot(), false);
    });
}

} // namespace ModelService_vst_kelta_keltb
