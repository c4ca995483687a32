#pragma once

#include <QMetaMethod>
#include <QObject>

namespace Console_vst_kelta_keltb {

// Connects sender's signal to receiver's member given in Qt's encoded form
// (the slot or signal code, then the signature, as SLOT() and SIGNAL() make
// it). The signature is normalised, and the memory API's own types may be
// named with or without their namespace on either side: add-ons spell
// IMemAPI::TSingleBaseAddress where the Qt object declares its signal with
// the qualified name. False without sender, receiver or member, when the
// receiver has no such member or when its arguments do not fit the signal's.
// [the sender's and the receiver's thread]
bool connectEncodedMember(const QObject* sender, const QMetaMethod& signal, const QObject* receiver,
                          const char* member);

} // namespace Console_vst_kelta_keltb
