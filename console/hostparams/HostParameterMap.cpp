/*
 * Maps the host's flat parameter ids to instrument storage and passes reads, writes and texts on
 * to the model service. An id resolves first to a model leaf and, failing that, to an inside
 * address of the service itself; an id of neither kind fails. The last lookup is cached, and since
 * the leaf depends on voice mode, invalidateCache has to follow each mode change. Changes travel
 * the other way through vstParameterValueChange, which uses the thread mark set by setValue to
 * keep quiet about the host's own leaf writes.
 */
#include "console/hostparams/HostParameterMap.h"

#include "console/addresses/AddressSets.h"
#include "console/addresses/InstrumentAddressTables.h"
#include "framework/memapi/MemAPIResults.h"
#include "framework/modelservice/ModelServiceIMemAPI.h"

#include <cstring>
#include <string>

namespace ConsoleHostParams_vst_kelta_keltb {

using MemAPI_vst_kelta_keltb::MemAPI_Failure;
using MemAPI_vst_kelta_keltb::MemAPI_Success;
using ModelService_vst_kelta_keltb::ModelServiceIMemAPI;

namespace {

constexpr TMemLeaf noLeaf{nullptr, static_cast<uint32_t>(-1)};

void setStatus(int* status, int value)
{
    if (status != nullptr)
        *status = value;
}

} // namespace

HostParameterMap::HostParameterMap(ModelServiceIMemAPI& service,
                                   const ConsoleAddresses_vst_kelta_keltb::InstrumentAddressTables& tables,
                                   HostParameterPort& port)
    : m_service(service), m_tables(tables), m_port(port)
{
}

bool HostParameterMap::isKnown(unsigned id) const
{
    // Asks the tables directly and leaves the lookup cache alone, so neither the id conversions
    // nor the change notice touch it.
    return m_tables.hostLeaf(id) != nullptr || m_tables.hostInsideAddress(id) != nullptr;
}

unsigned HostParameterMap::paramId(short element, short param, short channel, int* status) const
{
    unsigned const id = ConsoleAddresses_vst_kelta_keltb::hostParameterId(element, param, channel);
    // The id is returned even for an unknown address; only the status tells the two apart.
    setStatus(status, isKnown(id) ? MemAPI_Success : MemAPI_Failure);
    return id;
}

IMemAPI::TSingleAddress HostParameterMap::address(unsigned id, int* status) const
{
    IMemAPI::TSingleAddress address;
    // Param and channel take three decimal digits each: 201005000 gives element 201, param 201005
    // % 1000 = 5 and channel 0.
    address.element = static_cast<int16_t>(id / 1000000u);
    address.param = static_cast<int16_t>(id / 1000u % 1000u);
    address.channel = static_cast<int16_t>(id % 1000u);
    setStatus(status, isKnown(id) ? MemAPI_Success : MemAPI_Failure);
    return address;
}

TMemLeaf HostParameterMap::leafFromParamID(unsigned id) const
{
    if (id == m_cachedId)
        return m_cachedLeaf;
    // The id is stored before the lookup, so a miss is cached too and repeated queries for an
    // unknown id skip this table search.
    m_cachedId = id;
    const TMemLeaf* leaf = m_tables.hostLeaf(id);
    if (leaf == nullptr) {
        m_cachedLeaf = noLeaf;
        return m_cachedLeaf;
    }
    m_cachedLeaf = *leaf;
    // The mode is asked only on a cache miss. A leaf without a voice-mode counterpart keeps its
    // normal storage in voice mode.
    if (m_port.isVoiceMode()) {
        if (std::optional<TMemLeaf> voiceMode = m_tables.voiceModeLeafOf(*leaf))
            m_cachedLeaf = *voiceMode;
    }
    return m_cachedLeaf;
}

void HostParameterMap::invalidateCache()
{
    // Id 0 with the empty leaf is also the state after construction; a lookup of 0 now answers
    // from the cache.
    m_cachedId = 0;
    m_cachedLeaf = noLeaf;
}

int HostParameterMap::read(Bound bound, unsigned id, int* status) const
{
    TMemLeaf const leaf = leafFromParamID(id);
    if (leaf.part != nullptr)
        return m_service.readModelValue(bound, leaf, m_tables.isHostIndexUsed(id), status);
    const IMemAPI::TSingleBaseAddress* inside = m_tables.hostInsideAddress(id);
    if (inside == nullptr) {
        setStatus(status, MemAPI_Failure);
        return 0;
    }
    setStatus(status, MemAPI_Success);
    // The model service's own value, not the instrument's; 0 when it has no such value.
    return m_service.serviceValue(bound, inside->element, inside->param, inside->channel, nullptr);
}

int HostParameterMap::defaultValue(unsigned id, int* status) const
{
    return read(Bound::Default, id, status);
}

int HostParameterMap::minimum(unsigned id, int* status) const
{
    return read(Bound::Minimum, id, status);
}

int HostParameterMap::maximum(unsigned id, int* status) const
{
    return read(Bound::Maximum, id, status);
}

int HostParameterMap::value(unsigned id, int* status) const
{
    return read(Bound::Current, id, status);
}

int HostParameterMap::setValue(unsigned id, int value)
{
    TMemLeaf const leaf = leafFromParamID(id);
    if (leaf.part != nullptr) {
        // Changes made on this thread during the write are the host's own.
        m_settingThread = std::this_thread::get_id();
        int const result =
            m_service.writeModelValue(leaf, value, m_tables.isHostIndexUsed(id), m_tables.isHostForceUpdate(id));
        // A default thread id equals no running thread, so later changes on this thread are
        // announced again.
        m_settingThread = std::thread::id();
        return result;
    }
    // Inside values are written without the thread mark, so a notice raised by this write still
    // goes to the host.
    const IMemAPI::TSingleBaseAddress* inside = m_tables.hostInsideAddress(id);
    if (inside == nullptr)
        return MemAPI_Failure;
    // The model service limits an inside value to its range and announces a change only.
    return m_service.setServiceValue(inside->element, inside->param, inside->channel, value);
}

HostParameterMap::TextSource HostParameterMap::textSource(unsigned id) const
{
    TMemLeaf const leaf = leafFromParamID(id);
    if (leaf.part != nullptr)
        return {leaf, m_tables.isHostIndexUsed(id), nullptr};
    // The leaf is the empty one here, which sends valueText to the inside address.
    return {leaf, false, m_tables.hostInsideAddress(id)};
}

bool HostParameterMap::valueText(const TextSource& source, int value, std::string& text) const
{
    if (source.leaf.part != nullptr) {
        // A leaf's name is Latin-1 up to its first NUL; a value without a
        // name is its decimal number.
        if (m_service.modelValueName(source.leaf, source.indexUsed, value, text))
            text.resize(std::strlen(text.c_str()));
        else
            text = std::to_string(value);
        return true;
    }
    // Only an inside value with a value-name function has a text.
    QString named;
    if (source.inside == nullptr ||
        m_service.serviceValueText(source.inside->element, source.inside->param, source.inside->channel, value,
                                   named) != MemAPI_Success)
        return false;
    text = named.toLatin1().toStdString();
    return true;
}

int HostParameterMap::displayText(unsigned id, QString* text, int value) const
{
    std::string made;
    // The null check comes first, and on failure the caller's string stays as it was.
    if (text == nullptr || !valueText(textSource(id), value, made))
        return MemAPI_Failure;
    *text = QString::fromLatin1(made.data(), static_cast<qsizetype>(made.size()));
    return MemAPI_Success;
}

std::vector<std::string> HostParameterMap::displayTexts(unsigned id, int first, int last) const
{
    std::vector<std::string> texts;
    if (last < first)
        return texts;
    // Sized up front: first 4 and last 5 give two texts, and index i holds the text of first + i.
    texts.resize(std::size_t(last - first) + 1);
    TextSource const source = textSource(id);
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (!valueText(source, first + int(i), texts[i]))
            texts[i].clear();
    return texts;
}

void HostParameterMap::vstParameterValueChange(short element, short param, short channel) const
{
    // The setting thread is atomic because a change may arrive on another thread while the host
    // writes; only a change on the writing thread itself is held back.
    if (!m_port.hasHostConnection() || m_port.isComparing() || m_settingThread.load() == std::this_thread::get_id())
        return;
    int status = MemAPI_Failure;
    unsigned const id = paramId(element, param, channel, &status);
    if (status == MemAPI_Success)
        m_port.valueChangedNotification(id);
}

} // namespace ConsoleHostParams_vst_kelta_keltb
