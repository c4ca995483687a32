#pragma once

#include "framework/memapi/ComInterfaces.h"
#include "framework/memapi/MemAPIResults.h"

#include <atomic>

namespace GenericEditor_vst_kelta_keltb {

using MemAPI_vst_kelta_keltb::CFUUIDBytes;
using MemAPI_vst_kelta_keltb::IUnknown;

// The reference count of a component, which an inner component aggregated
// into an outer one reads: while the outer one lives, the inner one's
// AddRef and Release are the outer one's.
class ComponentCount {
public:
    int count() const { return m_count.load(); }

protected:
    ComponentCount() = default;
    ~ComponentCount() = default;
    std::atomic<int> m_count{1};
};

// The common part of every component of the shell: one interface, a count
// that starts at 1 and may drop from any thread, and aggregation by an
// outer component (its IUnknown and its count). The last Release() calls
// destroy(), by default a plain delete.
template <class Interface> class Component : public Interface, public ComponentCount {
public:
    Component(const CFUUIDBytes& ownId, IUnknown* outer = nullptr, const ComponentCount* outerCount = nullptr)
        : m_ownId(ownId), m_outer(outer), m_outerCount(outerCount)
    {
    }
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    int QueryInterface(CFUUIDBytes iid, void** out) override
    {
        return m_outer != nullptr ? m_outer->QueryInterface(iid, out) : NonDelegatingQueryInterface(iid, out);
    }
    unsigned int AddRef() override
    {
        if (m_outer != nullptr)
            return m_outer->AddRef();
        return unsigned(m_count.fetch_add(1) + 1);
    }
    unsigned int Release() override
    {
        if (m_outer != nullptr && m_outerCount != nullptr && m_outerCount->count() != 0)
            return m_outer->Release();
        const int left = m_count.fetch_sub(1) - 1;
        if (left > 0)
            return unsigned(left);
        destroy();
        return 0;
    }
    // Answers IUnknown and the component's own interface, without coming
    // back to an outer component; null and MemAPI_NoInterface otherwise.
    virtual int NonDelegatingQueryInterface(CFUUIDBytes iid, void** out)
    {
        if (out == nullptr)
            return MemAPI_vst_kelta_keltb::MemAPI_NoInterface;
        if (iid == MemAPI_vst_kelta_keltb::IUnknownUUID || iid == m_ownId) {
            AddRef();
            *out = static_cast<Interface*>(this);
            return MemAPI_vst_kelta_keltb::MemAPI_Success;
        }
        *out = nullptr;
        return MemAPI_vst_kelta_keltb::MemAPI_NoInterface;
    }

protected:
    virtual ~Component() = default;
    virtual void destroy() { delete this; }
    IUnknown* outer() const { return m_outer; }

private:
    const CFUUIDBytes m_ownId;
    IUnknown* const m_outer;
    const ComponentCount* const m_outerCount;
};

} // namespace GenericEditor_vst_kelta_keltb
