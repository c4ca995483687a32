// Reading and writing parameters, their texts, names and string values.
#include "framework/memapi/MemAPIResults.h"
#include "framework/modelservice/ModelServiceAssistant.h"
#include "framework/modelservice/ModelServiceIMemAPI.h"

#include <QDebug>

#include <optional>

namespace ModelService_vst_kelta_keltb {

using namespace MemAPI_vst_kelta_keltb;

namespace {

constexpr int FrequencyHz = 48000;

// The memory API passes its int values on sign-extended.
unsigned long signExtended(int value)
{
    // -1 becomes the largest unsigned long, whether that has 32 or 64 bits, so a receiver that
    // casts back to a signed type of that width gets -1 again.
    return static_cast<unsigned long>(static_cast<long>(value));
}

// Lets a value reader record a failure and leave in one statement. The 0 it returns is also a
// possible value, so a caller that passes no status cannot tell a failed read from a real zero.
int fail(int* status)
{
    setStatus(status, MemAPI_Failure);
    return 0;
}

} // namespace

// Null if the address has no inside value. The pointer leads into m_insideValues, so use it only
// while the lock is held and the entry stays in the map.
const ModelServiceIMemAPI_vst_kelta_keltb::InsideValue*
ModelServiceIMemAPI_vst_kelta_keltb::insideValue(short element, short param, short channel) const
{
    auto const found = m_insideValues.find(addressKey(element, param, channel));
    return found == m_insideValues.end() ? nullptr : &found->second;
}

bool ModelServiceIMemAPI_vst_kelta_keltb::isIndexUsed(short element, short param, short channel) const
{
    return m_table->isIndexUsed(element, param, channel);
}

bool ModelServiceIMemAPI_vst_kelta_keltb::isForceUpdate(short element, short param, short channel) const
{
    return m_table->isForceUpdate(element, param, channel);
}

// Asks the assistant for one bound of a model part. With indexUsed the caller deals in positions
// in a list of values instead of the values themselves, so all four bounds come back as positions:
// minimum 0, maximum count - 1, current and default converted at the end.
int ModelServiceIMemAPI_vst_kelta_keltb::readModelValue(Bound bound, const TMemLeaf& leaf, bool indexUsed,
                                                        int* status) const
{
    if (m_assistant == nullptr)
        return fail(status);
    int value = ModelServiceAssistant::Unserved;
    switch (bound) {
    case Bound::Current:
        value = m_assistant->getCurrent(leaf);
        break;
    case Bound::Default:
        value = m_assistant->getDefault(leaf);
        break;
    case Bound::Minimum:
        value = indexUsed ? 0 : m_assistant->getMinimum(leaf);
        break;
    case Bound::Maximum:
        if (!indexUsed) {
            value = m_assistant->getMaximum(leaf);
        } else {
            // A list of 5 values gives the maximum 4. A negative count is replaced by Unserved
            // before 1 is subtracted, because otherwise the failure check after the switch could
            // miss it.
            int const count = m_assistant->getIndexCount(leaf);
            value = count < 0 ? ModelServiceAssistant::Unserved : count - 1;
        }
        break;
    }
    // A part of a kind the assistant does not serve has no value.
    if (value == ModelServiceAssistant::Unserved)
        return fail(status);
    // The conversion comes after the failure check, since turning Unserved into an index would
    // hide the failure. Minimum and maximum are left out because they are already positions.
    if (indexUsed && (bound == Bound::Current || bound == Bound::Default))
        value = m_assistant->getIndexFromValue(leaf, signExtended(value));
    setStatus(status, MemAPI_Success);
    return value;
}

// The counterpart of readModelValue: an index is turned back into a model value before it is set.
// No range is checked here, and whatever setCurrent returns other than Unserved counts as success.
int ModelServiceIMemAPI_vst_kelta_keltb::writeModelValue(const TMemLeaf& leaf, int value, bool indexUsed, bool force)
{
    if (m_assistant == nullptr)
        return MemAPI_Failure;
    if (indexUsed)
        value = m_assistant->getValueFromIndex(leaf, signExtended(value));
    int const written = m_assistant->setCurrent(leaf, signExtended(value), force);
    return written == ModelServiceAssistant::Unserved ? MemAPI_Failure : MemAPI_Success;
}

int ModelServiceIMemAPI_vst_kelta_keltb::serviceValue(Bound bound, short element, short param, short channel,
                                                      int* status) const
{
    ScopedLock const lock(*this);
    return serviceValueHeld(bound, element, param, channel, status);
}

// Needs the lock held by the caller. The inside value is used only if the address has no model
// part; a part the assistant cannot serve fails and does not fall back to it. An address with
// neither fails too.
int ModelServiceIMemAPI_vst_kelta_keltb::serviceValueHeld(Bound bound, short element, short param, short channel,
                                                          int* status) const
{
    ServedAddress const served = servedAddressOf(element, param, channel);
    if (served.leaf.part != nullptr)
        return readModelValue(bound, served.leaf, served.indexUsed, status);
    InsideValue const* inside = insideValue(element, param, channel);
    if (inside == nullptr)
        return fail(status);
    setStatus(status, MemAPI_Success);
    switch (bound) {
    case Bound::Current:
        return inside->current;
    case Bound::Default:
        return inside->defaultValue;
    case Bound::Minimum:
        return inside->minimum;
    case Bound::Maximum:
        return inside->maximum;
    }
    return 0;
}

int ModelServiceIMemAPI_vst_kelta_keltb::MAPI_getIndParam(short element, short param, short channel,
                                                          bool useDefault, int* status) const
{
    return serviceValue(useDefault ? Bound::Default : Bound::Current, element, param, channel, status);
}

int ModelServiceIMemAPI_vst_kelta_keltb::MAPI_getIndParamDefault(short element, short param, short channel, bool,
                                                                 int* status) const
{
    return serviceValue(Bound::Default, element, param, channel, status);
}

int ModelServiceIMemAPI_vst_kelta_keltb::MAPI_getIndParamMin(short element, short param, short channel,
                                                             int* status) const
{
    return serviceValue(Bound::Minimum, element, param, channel, status);
}

int ModelServiceIMemAPI_vst_kelta_keltb::MAPI_getIndParamMax(short element, short param, short channel,
                                                             int* status) const
{
    return serviceValue(Bound::Maximum, element, param, channel, status);
}

// The flags and the post action are ignored: a write takes the same path through setServiceValue
// whatever the caller passes for them.
int ModelServiceIMemAPI_vst_kelta_keltb::MAPI_setIndParam(short element, short param, short channel, int value,
                                                          unsigned int, EPostAction)
{
    return setServiceValue(element, param, channel, value);
}

// Writes to the model part if the address has one, otherwise to the inside value. Only the inside
// value is limited to its range here; a model value goes to the assistant as given, or converted
// from an index.
int ModelServiceIMemAPI_vst_kelta_keltb::setServiceValue(short element, short param, short channel, int value)
{
    ScopedLock const lock(*this);
    ServedAddress const served = servedAddressOf(element, param, channel);
    if (served.leaf.part != nullptr)
        return writeModelValue(served.leaf, value, served.indexUsed, served.forceUpdate);
    auto const found = m_insideValues.find(addressKey(element, param, channel));
    if (found == m_insideValues.end())
        return MemAPI_Failure;
    InsideValue& inside = found->second;
    // With a range of 0 to 10, 15 becomes 10 and -3 becomes 0. The maximum is applied last, so it
    // wins if an entry has a minimum above its maximum.
    int const limited = std::min(std::max(value, inside.minimum), inside.maximum);
    // Nothing changes, so updateInside is not called and the write still succeeds. With 10 held in
    // a range of 0 to 10, a write of 15 ends here. The first test also accepts a held value that
    // lies outside the range.
    if (value == inside.current || limited == inside.current)
        return MemAPI_Success;
    inside.current = limited;
    updateInside(element, param, channel);
    return MemAPI_Success;
}

// Reads the current value without index conversion: where MAPI_getIndParam gives a position in the
// value list, this gives the model's own value. On failure, value keeps its old content.
int ModelServiceIMemAPI_vst_kelta_keltb::MAPI_getIndParamDirectMemAPI(int& value, short element, short param,
                                                                      short channel) const
{
    ScopedLock const lock(*this);
    TMemLeaf const leaf = modelLeafOf(element, param, channel);
    if (leaf.part != nullptr) {
        int status = MemAPI_Success;
        int const current = readModelValue(Bound::Current, leaf, false, &status);
        if (status == MemAPI_Success)
            value = current;
        return status;
    }
    InsideValue const* inside = insideValue(element, param, channel);
    if (inside == nullptr)
        return MemAPI_Failure;
    value = inside->current;
    return MemAPI_Success;
}

// A false result means that no name is available, either because there is no assistant or because
// it returned false; the callers then use the number.
bool ModelServiceIMemAPI_vst_kelta_keltb::modelValueName(const TMemLeaf& leaf, bool indexUsed, int value,
                                                         std::string& text) const
{
    if (m_assistant == nullptr)
        return false;
    return indexUsed ? m_assistant->getNameFromIndex(leaf, signExtended(value), text)
                     : m_assistant->getNameFromValue(leaf, signExtended(value), text);
}

int ModelServiceIMemAPI_vst_kelta_keltb::MAPI_getDisplayStringForValue(short channel, int, QString* text, QPixmap*,
                                                                       int value, int, short element,
                                                                       short param) const
{
    if (text == nullptr)
        return MemAPI_Failure;
    return serviceValueText(element, param, channel, value, *text);
}

// Turns the given value into text; the current value plays no part. A model address always
// succeeds, with the decimal number if there is no name. An inside value needs both its entry and
// a registered text function, and text is left untouched if either is missing.
int ModelServiceIMemAPI_vst_kelta_keltb::serviceValueText(short element, short param, short channel, int value,
                                                          QString& text) const
{
    // Nested in a facts read's hold (a bound widget's text) it takes the lock no more.
    MemAPIHold const hold = holdUnlessHeld();
    ServedAddress const served = servedAddressOf(element, param, channel);
    if (served.leaf.part != nullptr) {
        std::string name;
        bool const named = modelValueName(served.leaf, served.indexUsed, value, name);
        text = named ? QString::fromLatin1(name.c_str()) : QString::number(value, 10);
        return MemAPI_Success;
    }
    ModelServiceAddressTable::ValueText const toText = m_table->insideValueTexts(element, param);
    if (insideValue(element, param, channel) == nullptr || toText == nullptr)
        return MemAPI_Failure;
    text = QString::fromLatin1(toText(value).c_str());
    return MemAPI_Success;
}

// Works for model parts only; an inside value fails even if it has a text function. value is read
// as an index where the address uses indexes.
int ModelServiceIMemAPI_vst_kelta_keltb::MAPI_getRawStringForValue(short element, short param, short channel,
                                                                   int value, std::string* text) const
{
    ScopedLock const lock(*this);
    TMemLeaf const leaf = modelLeafOf(element, param, channel);
    if (text == nullptr || leaf.part == nullptr)
        return MemAPI_Failure;
    std::string name;
    *text = modelValueName(leaf, isIndexUsed(element, param, channel), value, name) ? name : std::to_string(value);
    return MemAPI_Success;
}

int ModelServiceIMemAPI_vst_kelta_keltb::MAPI_getParamName(short element, short param, short channel,
                                                           QString& name, bool* known) const
{
    ScopedLock const lock(*this);
    return paramNameHeld(element, param, channel, name, known);
}

// Needs the lock held. A name from the table takes precedence over the model's own. An inside
// value without such a name still succeeds but leaves name as the caller passed it.
int ModelServiceIMemAPI_vst_kelta_keltb::paramNameHeld(short element, short param, short channel, QString& name,
                                                       bool* known) const
{
    std::optional<const char*> const displayName = m_table->paramName(element, param);
    bool const renamed = displayName.has_value();
    TMemLeaf const leaf = modelLeafOf(element, param, channel);
    if (leaf.part != nullptr && m_assistant != nullptr) {
        std::string modelName;
        // Called even for a renamed parameter, because known is handed to the assistant; only
        // modelName is dropped then.
        m_assistant->getParamName(leaf, modelName, known);
        name = QString::fromLatin1(renamed ? *displayName : modelName.c_str());
        return MemAPI_Success;
    }
    // The test for a null part keeps a model address without an assistant out of this branch, so
    // that it ends as a failure with known set to false.
    if (leaf.part == nullptr && insideValue(element, param, channel) != nullptr) {
        if (renamed)
            name = QString::fromLatin1(*displayName);
        if (known != nullptr)
            *known = true;
        return MemAPI_Success;
    }
    if (known != nullptr)
        *known = false;
    return MemAPI_Failure;
}

// For callers that already hold the lock. Each Fact other than Minimum and Maximum reads the
// current value.
int ModelServiceIMemAPI_vst_kelta_keltb::factHeld(Fact fact, short element, short param, short channel,
                                                  int* status) const
{
    Bound const bound = fact == Fact::Minimum ? Bound::Minimum : fact == Fact::Maximum ? Bound::Maximum : Bound::Current;
    return serviceValueHeld(bound, element, param, channel, status);
}

int ModelServiceIMemAPI_vst_kelta_keltb::nameHeld(short element, short param, short channel, QString& name) const
{
    return paramNameHeld(element, param, channel, name, nullptr);
}

// Only model parts have a path, so an inside value fails.
int ModelServiceIMemAPI_vst_kelta_keltb::MAPI_getParamPath(short element, short param, short channel,
                                                           QString& path) const
{
    ScopedLock const lock(*this);
    TMemLeaf const leaf = modelLeafOf(element, param, channel);
    if (leaf.part == nullptr || m_assistant == nullptr)
        return MemAPI_Failure;
    std::string text;
    m_assistant->getParamPath(leaf.part, text);
    path = QString::fromLatin1(text.c_str());
    return MemAPI_Success;
}

// A true result also proves that the address has a part and that m_assistant is set, which the
// string reader and writer below rely on.
bool ModelServiceIMemAPI_vst_kelta_keltb::MAPI_isStringParam(short element, short param, short channel) const
{
    ScopedLock const lock(*this);
    TMemLeaf const leaf = modelLeafOf(element, param, channel);
    return leaf.part != nullptr && m_assistant != nullptr && m_assistant->isString(leaf);
}

int ModelServiceIMemAPI_vst_kelta_keltb::MAPI_getStringParam(short element, short param, short channel,
                                                             QString& text) const
{
    // Held over both the check and the read, so that no other holder of the lock can change the
    // address in between. MAPI_isStringParam takes the lock again, so it must be able to nest
    // within one thread.
    ScopedLock const lock(*this);
    if (!MAPI_isStringParam(element, param, channel))
        return MemAPI_Failure;
    std::string value;
    m_assistant->getString(modelLeafOf(element, param, channel), value);
    text = QString::fromLatin1(value.c_str());
    return MemAPI_Success;
}

int ModelServiceIMemAPI_vst_kelta_keltb::MAPI_setStringParam(short element, short param, short channel,
                                                             const QString& text)
{
    ScopedLock const lock(*this);
    if (!MAPI_isStringParam(element, param, channel))
        return MemAPI_Failure;
    std::string value = text.toStdString();
    m_assistant->setString(modelLeafOf(element, param, channel), value);
    return MemAPI_Success;
}

// The type already held by info.data decides what is read, so the caller must put a value of the
// wanted type there first; other types leave info unchanged. A failed read is not reported: it
// leaves an empty string or 0.
void ModelServiceIMemAPI_vst_kelta_keltb::getParamInfo(TParamInfo& info)
{
    switch (info.data.typeId()) {
    case QMetaType::QString: {
        QString text;
        MAPI_getStringParam(info.element, info.param, info.channel, text);
        info.data = text;
        break;
    }
    case QMetaType::Int:
    case QMetaType::UInt:
        info.value = MAPI_getIndParam(info.element, info.param, info.channel, false, nullptr);
        info.data = QVariant(static_cast<int>(info.value));
        break;
    default:
        break;
    }
}

void ModelServiceIMemAPI_vst_kelta_keltb::setParamInfo(const TParamInfo& info)
{
    switch (info.data.typeId()) {
    case QMetaType::QString:
        MAPI_setStringParam(info.element, info.param, info.channel, info.data.toString());
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
        MAPI_setIndParam(info.element, info.param, info.channel, info.value, MAPI_dirtyAllFlags(nullptr),
                         kPostDefault);
        break;
    default:
        break;
    }
}

int ModelServiceIMemAPI_vst_kelta_keltb::MAPI_totalRecall(void*, bool, unsigned int,
                                                          MemAPI_vst_kelta_keltb::IMPClientProgressHandler*, int*)
{
    return MemAPI_Failure;
}

int ModelServiceIMemAPI_vst_kelta_keltb::MAPI_pairCopy(short, int, int, bool)
{
    return MemAPI_Failure;
}

int ModelServiceIMemAPI_vst_kelta_keltb::MAPI_pairBreak(short, int, int)
{
    return MemAPI_Failure;
}

// Returns 0 without touching the buffer or the int behind the last pointer.
int ModelServiceIMemAPI_vst_kelta_keltb::MAPI_getLibData(bool, int, short, short, unsigned char*, int, int*) const
{
    return 0;
}

int ModelServiceIMemAPI_vst_kelta_keltb::MAPI_setLibData(int, short, short, const unsigned char*, int, bool)
{
    return 0;
}

int ModelServiceIMemAPI_vst_kelta_keltb::MAPI_getLibInfo(int, short, QObject**, TLibData*, bool,
                                                         unsigned char) const
{
    return MemAPI_Failure;
}

unsigned int ModelServiceIMemAPI_vst_kelta_keltb::MAPI_dirtyAllFlags(int* status) const
{
    setStatus(status, MemAPI_Success);
    return 0xFFFFFFFF;
}

// Unlike MAPI_smFlags, this reports failure along with its 0, so the 0 is not to be taken as an
// empty set of flags.
unsigned int ModelServiceIMemAPI_vst_kelta_keltb::MAPI_lcdFlags(int* status) const
{
    setStatus(status, MemAPI_Failure);
    return 0;
}

unsigned int ModelServiceIMemAPI_vst_kelta_keltb::MAPI_smFlags(int* status) const
{
    setStatus(status, MemAPI_Success);
    return 1;
}

int ModelServiceIMemAPI_vst_kelta_keltb::MAPI_writeMIDI(const void*, int) const
{
    return MemAPI_Failure;
}

int ModelServiceIMemAPI_vst_kelta_keltb::MAPI_readMIDI(const void*, int, bool, bool)
{
    return MemAPI_Failure;
}

int ModelServiceIMemAPI_vst_kelta_keltb::MAPI_getElementDirty(short, unsigned int)
{
    return 1; // not dirty: the model service keeps no dirty flags
}

int ModelServiceIMemAPI_vst_kelta_keltb::MAPI_getIndParamDirty(short, short, short, unsigned int, bool)
{
    qDebug("MAPI_getIndParamDirty : Not implement !!");
    return MemAPI_NotImplemented;
}

int ModelServiceIMemAPI_vst_kelta_keltb::MAPI_getIndFloatParam(int, float, int)
{
    return 0;
}

int ModelServiceIMemAPI_vst_kelta_keltb::MAPI_frequency(int* status) const
{
    setStatus(status, MemAPI_Success);
    return FrequencyHz;
}

// The value passed by reference is left unconverted, as it is in the reverse function, so check
// the result before using it.
int ModelServiceIMemAPI_vst_kelta_keltb::MAPI_faderConvertLinearToNonLinear(int&, short, short, int)
{
    return MemAPI_NotImplemented;
}

int ModelServiceIMemAPI_vst_kelta_keltb::MAPI_faderConvertNonLinearToLinear(int&, short, short, int)
{
    return MemAPI_NotImplemented;
}

void* ModelServiceIMemAPI_vst_kelta_keltb::MAPI_xtndInterface(int* status)
{
    setStatus(status, MemAPI_Failure);
    return nullptr;
}

int ModelServiceIMemAPI_vst_kelta_keltb::MAPI_translateSymbolicNames(TSymbolQuery*) const
{
    qDebug("MAPI_translateSymbolicNames : Not implement !!");
    return MemAPI_NotImplemented;
}

int ModelServiceIMemAPI_vst_kelta_keltb::MAPI_maxAllChannels(int* status) const
{
    setStatus(status, MemAPI_Success);
    return 0;
}

// Sends nothing and reports success, so a caller goes on as usual.
int ModelServiceIMemAPI_vst_kelta_keltb::MAPI_postParamChangeMIDImsg(short, short, short, int) const
{
    return MemAPI_Success;
}

int ModelServiceIMemAPI_vst_kelta_keltb::MAPI_identicalElements(short, short, short, int* status) const
{
    setStatus(status, MemAPI_Success);
    return 0;
}

} // namespace ModelService_vst_kelta_keltb
