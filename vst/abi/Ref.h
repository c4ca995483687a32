#pragma once

#include "vst/abi/CApi.h"

#include <utility>

namespace VstAbi_vst_kelta_keltb {

// An owning reference to an object of the C interfaces, seen through the
// table type Table (a struct that starts with v3_funknown, such as
// v3_component_cpp). Calls read the table: ref->comp.get_state(ref.get(), s).
template <class Table>
class Ref {
public:
    Ref() = default;
    // Takes over a reference the caller owns.
    static Ref adopt(void* self) { return Ref(self); }
    // Adds a reference of its own.
    static Ref share(void* self)
    {
        if (self != nullptr)
            unknown(self).ref(self);
        return Ref(self);
    }
    Ref(Ref&& other) noexcept : m_self(std::exchange(other.m_self, nullptr)) {}
    Ref& operator=(Ref&& other) noexcept
    {
        Ref(std::move(other)).swap(*this);
        return *this;
    }
    Ref(const Ref& other) : m_self(share(other.m_self).detach()) {}
    Ref& operator=(const Ref& other)
    {
        Ref(other).swap(*this);
        return *this;
    }
    ~Ref() { reset(); }

    void reset()
    {
        if (void* const self = std::exchange(m_self, nullptr))
            unknown(self).unref(self);
    }
    void swap(Ref& other) noexcept { std::swap(m_self, other.m_self); }
    // Gives the reference up without releasing it.
    void* detach() { return std::exchange(m_self, nullptr); }

    void* get() const { return m_self; }
    explicit operator bool() const { return m_self != nullptr; }
    const Table* operator->() const { return *static_cast<const Table* const*>(m_self); }

    // The same object under another interface, or an empty reference.
    template <class Other>
    Ref<Other> query(const v3_tuid iid) const
    {
        void* out = nullptr;
        if (m_self == nullptr || unknown(m_self).query_interface(m_self, iid, &out) != V3_OK)
            return {};
        return Ref<Other>::adopt(out);
    }

private:
    explicit Ref(void* self) : m_self(self) {}
    static const v3_funknown& unknown(void* self) { return **static_cast<const v3_funknown* const*>(self); }

    void* m_self = nullptr;
};

} // namespace VstAbi_vst_kelta_keltb
