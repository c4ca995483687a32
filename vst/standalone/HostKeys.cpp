/*
 * Translates Qt key and wheel events into the values the plug-in's view takes. The shared key
 * table is asked first, and only a key without a row is worked out from its own code.
 */
#include "vst/standalone/HostKeys.h"

#include "console/host/VstHostKeys.h"

namespace VstStandalone_vst_kelta_keltb {

namespace {

namespace Keys = VstHostKeys_vst_kelta_keltb;

// The last row of a Qt key: Qt's unknown key is virtual key 64.
const Keys::Row* rowOfQtKey(int qtKey)
{
    // Searched from the end so that the last of several rows for one key wins.
    for (auto row = Keys::kRows.rbegin(); row != Keys::kRows.rend(); ++row)
        if (row->qtKey == qtKey)
            return &*row;
    return nullptr;
}

} // namespace

HostKey hostKey(int qtKey, Qt::KeyboardModifiers modifiers)
{
    HostKey key;
    if (const Keys::Row* row = rowOfQtKey(qtKey)) {
        key.virtualKey = row->virtualKey;
        key.character = static_cast<char16_t>(row->character);
    } else {
        key.character = static_cast<char16_t>(qtKey & 0xFFFF);
        const char16_t c = key.character;
        // For example "A" is 65 and gives virtual key 145.
        if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z'))
            key.virtualKey = static_cast<std::int16_t>(c + Keys::kAsciiKeyOffset);
        else if (c == u' ')
            key.virtualKey = Keys::kSpaceKey;
    }
    // The bits add up: Shift with Control gives 1 | 4 = 5.
    for (const auto& [bit, modifier] : Keys::kModifiers)
        if (modifiers.testFlag(modifier))
            key.modifiers = static_cast<std::int16_t>(key.modifiers | bit);
    return key;
}

float wheelDistance(int angleDelta)
{
    // Integer division drops part notches: 240 gives 2, 119 and -119 give 0.
    return static_cast<float>(angleDelta / 120);
}

} // namespace VstStandalone_vst_kelta_keltb
