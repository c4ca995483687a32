/*
 * Tells the plug-in which host it runs in, through a constant table whose name and version entries
 * copy fixed texts into the caller's buffers. The entries use no object state, so they ignore the
 * pointer they are called with.
 */
#include "vst/standalone/HostIdentity.h"

#include "vst/abi/HostExtensions.h"
#include "vst/abi/Results.h"
#include "vst/abi/Utf16.h"
#include "vst/standalone/HostPlaces.h"

namespace VstStandalone_vst_kelta_keltb {

namespace {

namespace Result = VstAbi_vst_kelta_keltb::Result;
using VstAbi_vst_kelta_keltb::Utf16::fromUtf8;

const VstAbi_vst_kelta_keltb::HostApplicationWTable kIdentityTable{
    VstAbi_vst_kelta_keltb::Object::kUnknown,
    {
        [](void*, v3_str_128 name) -> v3_result {
            // 128 is the whole length of a v3_str_128 in UTF-16 units.
            fromUtf8(kHostName, name, 128);
            return Result::kOk;
        },
        [](void*, v3_str_128 version) -> v3_result {
            fromUtf8(kHostVersion, version, 128);
            return Result::kOk;
        },
        [](void*) -> v3_bool { return 1; },
    }};

} // namespace

HostIdentity::HostIdentity() : m_face(makeFace(&kIdentityTable)) {}

VstAbi_vst_kelta_keltb::Face* HostIdentity::faceFor(const v3_tuid iid)
{
    return find({{VstAbi_vst_kelta_keltb::kHostApplicationWIid, &m_face}}, iid);
}

} // namespace VstStandalone_vst_kelta_keltb
