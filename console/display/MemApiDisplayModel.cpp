/*
 * Answers the display texts' questions from a live memory API. Current values and effect type
 * names come from the API and its assistant, while the type index test and the generic text are
 * delegated to the two functions handed to the constructor. The memory API is held by reference
 * and must outlive this object.
 */
#include "console/display/MemApiDisplayModel.h"

#include "framework/memapi/MemAPILockGuard.h"
#include "framework/memapi/MemAPIResults.h"
#include "framework/modelservice/ModelServiceAssistant.h"
#include "framework/modelservice/ModelServiceIMemAPI.h"

#include <QString>

#include <string>

namespace ConsoleDisplay_vst_kelta_keltb {

using MemAPI_vst_kelta_keltb::MemAPI_Failure;
using MemAPI_vst_kelta_keltb::MemAPILockGuard;
using MemAPI_vst_kelta_keltb::MemAPI_Success;
using ModelService_vst_kelta_keltb::ModelServiceAssistant;
using ModelService_vst_kelta_keltb::ModelServiceIMemAPI;
using MemAPI_vst_kelta_keltb::TMemLeaf;

MemApiDisplayModel::MemApiDisplayModel(const ModelServiceIMemAPI& memoryApi, TypeIndexTest isTypeIndex,
                                       GenericText genericText)
    : m_memoryApi(memoryApi), m_isTypeIndex(std::move(isTypeIndex)), m_genericText(std::move(genericText))
{
}

int MemApiDisplayModel::current(short element, short param, short channel) const
{
    return m_memoryApi.MAPI_getIndParam(element, param, channel, false);
}

bool MemApiDisplayModel::isEffectTypeIndex(short element, short param, short channel) const
{
    // Without a test function no address counts as a type index; calling an empty std::function
    // would throw.
    return m_isTypeIndex && m_isTypeIndex(element, param, channel);
}

int MemApiDisplayModel::effectTypeText(short element, short param, short channel, int value, QString* text) const
{
    // Held until return, so the leaf lookup, the range check and the name lookup run under one
    // lock.
    MemAPILockGuard const lock(m_memoryApi);
    TMemLeaf const leaf = m_memoryApi.leafFromAddress(element, param, channel);
    ModelServiceAssistant* assistant = m_memoryApi.assistant();
    if (leaf.part == nullptr || text == nullptr || assistant == nullptr)
        return MemAPI_Failure;
    // The range comes from the type index's own leaf and is checked while value is still signed,
    // before the cast below.
    if (value < assistant->getMinimum(leaf) || value > assistant->getMaximum(leaf))
        return MemAPI_Failure;
    std::string name;
    // Type names belong to the block as a whole, hence the same part with 0xFFFFFFFF instead of a
    // parameter index. A value in range but without a name shows as its number.
    bool const named = assistant->getNameFromValue(TMemLeaf{leaf.part, 0xFFFFFFFF}, static_cast<unsigned long>(value), name);
    *text = named ? QString::fromLatin1(name.c_str()) : QString::number(value);
    return MemAPI_Success;
}

int MemApiDisplayModel::genericText(short channel, int first, QString* text, QPixmap* pixmap, int value,
                                    int second, short element, short param) const
{
    // Called without a check for emptiness, so the constructor needs a callable function here.
    return m_genericText(channel, first, text, pixmap, value, second, element, param);
}

} // namespace ConsoleDisplay_vst_kelta_keltb
