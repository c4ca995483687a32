#pragma once

#include "addons/effects/wlib/storage/ParameterStorage.h"

#include <array>
#include <vector>

class J7RIMemAPI_vst_kelta_keltb;

namespace MemAPI_vst_kelta_keltb {
class TMemProxy_vst_kelta_keltb;
}

namespace WLib_vst_kelta_keltb {

// Which model slot (0 … 15) a W parameter stands for; −1 for one the effect
// keeps alone. A table ends with a row of W index −2.
struct KVP_J7RIndexInfo {
    long kvpIndex;
    int32_t j7rIndex;
};

// The Qt resource path of a picture id. A table ends at id 0 or a null name.
struct KVP_J7RBitmapInfo {
    long resourceId;
    const char* pixmapName;
};

inline constexpr int kJ7RSlotCount = 16;

// Whether a model slot is one of the sixteen.
inline constexpr bool validJ7RSlot(int slot)
{
    return slot >= 0 && slot < kJ7RSlotCount;
}

// An effect's parameters bound to sixteen parameters of one effect block
// of the instrument's model: one memory proxy per slot, the ranges of the
// bound parameters taken from the memory API and their values shown in the
// instrument's own texts. Until the memory API and a slot's proxy are set,
// the parameter keeps its definition's range and the storage's own text.
// GUI thread only.
class WJ7RParameterStorage : public WParameterStorageBase {
public:
    using TMemProxy = MemAPI_vst_kelta_keltb::TMemProxy_vst_kelta_keltb;

    void WLibToDisplay(long index, float value, char* buffer, long len) const override;

    virtual void SetMemAPI(J7RIMemAPI_vst_kelta_keltb* memapi) { m_memapi = memapi; }
    virtual void SetIndexInfoList(const KVP_J7RIndexInfo* table);
    virtual void SetBitmapInfoList(const KVP_J7RBitmapInfo* table);
    // Slots outside 0 … 15 store nothing.
    virtual void SetMemProxy(int slot, TMemProxy* proxy);
    // Takes the range of the slot's bound parameter from the memory API;
    // true when min, max or resolution changed. A range of one value, or a
    // slot without memory API, proxy or parameter, changes nothing.
    virtual bool UpdateJ7RParameterInfo(int slot);
    // The W index of the first row of the slot, or −2.
    virtual long J7RIndexToKVPIndex(int slot) const;
    // The slot of the first row of the W index, or −1.
    virtual int KVPIndexToJ7RIndex(long index) const;
    // Null for an id the table does not list.
    virtual const char* KVPResourceIDToJ7RPixmapName(long resourceId) const;
    virtual TMemProxy* GetMemProxyByKVPIndex(long index) const { return GetMemProxyByJ7RIndex(KVPIndexToJ7RIndex(index)); }
    virtual TMemProxy* GetMemProxyByJ7RIndex(int slot) const;

    J7RIMemAPI_vst_kelta_keltb* MemAPI() const { return m_memapi; }

private:
    J7RIMemAPI_vst_kelta_keltb* m_memapi = nullptr; // not owned
    std::vector<KVP_J7RIndexInfo> m_indexList;
    std::vector<KVP_J7RBitmapInfo> m_bitmapList;
    std::array<TMemProxy*, kJ7RSlotCount> m_proxies{}; // not owned
};

} // namespace WLib_vst_kelta_keltb
