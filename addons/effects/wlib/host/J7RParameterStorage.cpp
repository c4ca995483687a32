/*
 * Links an effect's W parameters to model slots through a table of index pairs, and takes ranges
 * and value texts from the memory API through one proxy per slot. Lookups scan the table from the
 * top, so the first matching row counts. The table, the memory API and the proxy must be set
 * before UpdateJ7RParameterInfo can take over a range.
 */
#include "addons/effects/wlib/host/J7RParameterStorage.h"

#include "console/memapi/J7RIMemAPI.h"

#include "framework/memapi/TMemProxy.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace WLib_vst_kelta_keltb {

namespace {

// len excludes the terminating null, so the buffer must hold len + 1 bytes. With len 4, "12.50" is
// cut to "12.5" plus the null.
void copyText(const char* text, char* buffer, long len)
{
    if (buffer == nullptr || len < 0)
        return;
    std::snprintf(buffer, static_cast<std::size_t>(len) + 1, "%s", text);
}

} // namespace

// Copies the rows up to the end mark, so the table need not outlive the call. A null table leaves
// the list empty.
void WJ7RParameterStorage::SetIndexInfoList(const KVP_J7RIndexInfo* table)
{
    m_indexList.clear();
    for (; table != nullptr && table->kvpIndex != -2; ++table)
        m_indexList.push_back(*table);
}

void WJ7RParameterStorage::SetBitmapInfoList(const KVP_J7RBitmapInfo* table)
{
    m_bitmapList.clear();
    for (; table != nullptr && table->resourceId != 0 && table->pixmapName != nullptr; ++table)
        m_bitmapList.push_back(*table);
}

void WJ7RParameterStorage::SetMemProxy(int slot, TMemProxy* proxy)
{
    if (validJ7RSlot(slot))
        m_proxies[slot] = proxy;
}

WJ7RParameterStorage::TMemProxy* WJ7RParameterStorage::GetMemProxyByJ7RIndex(int slot) const
{
    return validJ7RSlot(slot) ? m_proxies[slot] : nullptr;
}

long WJ7RParameterStorage::J7RIndexToKVPIndex(int slot) const
{
    for (const auto& row : m_indexList)
        if (row.j7rIndex == slot)
            return row.kvpIndex;
    return -2;
}

int WJ7RParameterStorage::KVPIndexToJ7RIndex(long index) const
{
    for (const auto& row : m_indexList)
        if (row.kvpIndex == index)
            return row.j7rIndex;
    return -1;
}

const char* WJ7RParameterStorage::KVPResourceIDToJ7RPixmapName(long resourceId) const
{
    for (const auto& row : m_bitmapList)
        if (row.resourceId == resourceId)
            return row.pixmapName;
    return nullptr;
}

bool WJ7RParameterStorage::UpdateJ7RParameterInfo(int slot)
{
    TMemProxy* proxy = GetMemProxyByJ7RIndex(slot);
    if (m_memapi == nullptr || proxy == nullptr)
        return false;
    const long index = J7RIndexToKVPIndex(slot);
    if (index < 0 || index >= GetNumParameters())
        return false;
    const auto min = float(m_memapi->MAPI_getIndParamMin(proxy->element, proxy->param, proxy->channel));
    const auto max = float(m_memapi->MAPI_getIndParamMax(proxy->element, proxy->param, proxy->channel));
    // A range of one value has no width to normalize over, so the former range stays.
    if (min == max)
        return false;
    // One step as a share of the number of values: 0 to 127 gives 1/128, or 0.0078125.
    const float resolution = 1.0f / (max - min + 1.0f);
    bool changed = false;
    if (GetWLibMinValue(index) != min) {
        SetWLibMinValue(index, min);
        changed = true;
    }
    if (GetWLibMaxValue(index) != max) {
        SetWLibMaxValue(index, max);
        changed = true;
    }
    if (GetResolution(index) != resolution) {
        SetResolution(index, resolution);
        changed = true;
    }
    return changed;
}

void WJ7RParameterStorage::WLibToDisplay(long index, float value, char* buffer, long len) const
{
    TMemProxy* proxy = GetMemProxyByKVPIndex(index);
    if (m_memapi == nullptr || proxy == nullptr) {
        WParameterStorageBase::WLibToDisplay(index, value, buffer, len);
        return;
    }
    // Drops the fraction: 63.9 is shown as 63.
    const int integer = static_cast<int>(value);
    std::string text;
    // 0 means that the memory API supplied a text; any other result falls back to the plain
    // number.
    if (m_memapi->MAPI_getRawStringForValue(proxy->element, proxy->param, proxy->channel, integer, &text) == 0) {
        copyText(text.c_str(), buffer, len);
        return;
    }
    copyText(std::to_string(integer).c_str(), buffer, len);
}

} // namespace WLib_vst_kelta_keltb
