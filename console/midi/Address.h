#pragma once

#include "console/midi/BulkType.h"
#include "console/midi/SyncDirection.h"

namespace J7REditorMidi_vst_kelta_keltb {

// One instrument parameter address of three bytes: high, mid, low.
struct Address {
    unsigned char high = 0;
    unsigned char mid = 0;
    unsigned char low = 0;

    constexpr Address() = default;
    constexpr Address(unsigned char h, unsigned char m, unsigned char l) : high(h), mid(m), low(l) {}

    constexpr bool operator==(const Address&) const = default;
};

// An address and the bulk type of the list it belongs to (plain address by
// default).
class AddressHasBulktype {
public:
    constexpr AddressHasBulktype() = default;
    constexpr AddressHasBulktype(unsigned char high, unsigned char mid, unsigned char low,
                                 Bulk_vst_kelta_keltb::BulkType type)
        : m_address(high, mid, low), m_type(type)
    {
    }
    constexpr AddressHasBulktype(const Address& address, Bulk_vst_kelta_keltb::BulkType type)
        : m_address(address), m_type(type)
    {
    }

    constexpr Address getAddress() const { return m_address; }
    constexpr void setAddress(const Address& address) { m_address = address; }
    constexpr Bulk_vst_kelta_keltb::BulkType getBulkType() const { return m_type; }

    constexpr bool operator==(const AddressHasBulktype&) const = default;

private:
    Address m_address;
    Bulk_vst_kelta_keltb::BulkType m_type = Bulk_vst_kelta_keltb::kPlainAddress;
};

// One queued parameter request of a synchronisation: the address and the
// direction of its step.
struct SSendAdrs {
    Address address;
    SyncDirection direction = kComputerToInstrument;

    constexpr bool operator==(const SSendAdrs&) const = default;
};

} // namespace J7REditorMidi_vst_kelta_keltb
