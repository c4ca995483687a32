/*
 * Holds a three-byte block address and compares it in full or by two of its bytes. The overloads
 * taking an Address pass its stored bytes to the three-byte overloads, so overriding those in a
 * derived class changes both forms.
 */
#pragma once

#include "orv_bda_export.h"

namespace BDA_vst_kelta_keltb {

// A three-byte bulk block address: high, mid, low.
class ORV_BDA_EXPORT Address {
public:
    Address() = default;
    Address(unsigned char hi, unsigned char mid, unsigned char lo) : m_hi(hi), m_mid(mid), m_lo(lo) {}
    virtual ~Address() = default;

    Address(const Address&) = default;
    Address& operator=(const Address&) = default;

    virtual unsigned char getHi() const { return m_hi; }
    virtual unsigned char getMid() const { return m_mid; }
    virtual unsigned char getLo() const { return m_lo; }
    // Returns a plain Address by value, without anything a derived class adds.
    virtual Address getAddress() const { return Address(m_hi, m_mid, m_lo); }
    virtual void setAddress(unsigned char hi, unsigned char mid, unsigned char lo)
    {
        m_hi = hi;
        m_mid = mid;
        m_lo = lo;
    }
    virtual void setAddress(const Address& address) { setAddress(address.m_hi, address.m_mid, address.m_lo); }
    virtual bool isSameAddress(const Address& other) const { return isSameAddress(other.m_hi, other.m_mid, other.m_lo); }
    virtual bool isSameAddress(unsigned char hi, unsigned char mid, unsigned char lo) const
    {
        return m_hi == hi && m_mid == mid && m_lo == lo;
    }
    // The middle byte is ignored: 1, 2, 3 and 1, 9, 3 both match hi 1 and lo 3.
    virtual bool isSameAddressHiLo(unsigned char hi, unsigned char lo) const { return m_hi == hi && m_lo == lo; }
    virtual bool isSameAddressMidLo(unsigned char mid, unsigned char lo) const { return m_mid == mid && m_lo == lo; }

private:
    unsigned char m_hi = 0;
    unsigned char m_mid = 0;
    unsigned char m_lo = 0;
};

} // namespace BDA_vst_kelta_keltb
