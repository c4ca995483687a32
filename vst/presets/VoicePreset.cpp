/*
 * Converts a voice preset to its controller state bytes and back. Writer and reader go through the
 * same checks of bank, number and user data, so a change to a bound takes effect in both
 * directions.
 */
#include "vst/presets/VoicePreset.h"

#include "vst/presets/LittleEndian.h"

namespace VstPresets_vst_kelta_keltb {

namespace {

bool namesVoice(const VoicePreset& preset)
{
    return preset.bank >= 0 && preset.bank < kPresetBanks && preset.number >= 0 &&
           preset.number < kVoicesPerBank;
}

// Data bytes are only accepted for a user bank: bank 0 with three bytes is refused, though bank 0
// is fine as a voice select.
bool userVoiceFits(const VoicePreset& preset)
{
    return isUserVoiceBank(preset.bank) && !preset.userVoice.empty() &&
           preset.userVoice.size() <= kMaxUserVoiceBytes;
}

} // namespace

bool isUserVoiceBank(int bank)
{
    return bank == 9 || bank == 10 || bank == 11 || bank == 15;
}

std::optional<std::string> writeControllerState(const VoicePreset& preset)
{
    const bool user = !preset.userVoice.empty();
    if (!namesVoice(preset) || (user && !userVoiceFits(preset)))
        return std::nullopt;
    std::string state;
    // Having data is what makes a preset kind 2. Bank 9, number 5 with three bytes gives the
    // fields 2, 9, 5, 3 and then the bytes, 19 in all.
    appendInt32(state, user ? kUserVoiceKind : kVoiceSelectKind);
    appendInt32(state, preset.bank);
    appendInt32(state, preset.number);
    if (user) {
        appendInt32(state, static_cast<std::int32_t>(preset.userVoice.size()));
        state.append(preset.userVoice.data(), preset.userVoice.size());
    }
    return state;
}

std::optional<VoicePreset> readControllerState(std::string_view state)
{
    LittleEndianReader fields(state);
    const auto kind = fields.int32();
    const auto bank = fields.int32();
    const auto number = fields.int32();
    // Each field takes four bytes, so when the third is there the first two are as well, and they
    // can be dereferenced.
    if (!number || (*kind != kVoiceSelectKind && *kind != kUserVoiceKind))
        return std::nullopt;
    VoicePreset preset{*bank, *number, {}};
    if (!namesVoice(preset))
        return std::nullopt;
    if (*kind == kVoiceSelectKind)
        return preset;

    const auto size = fields.int32();
    // The sign is tested before the cast, since a negative size would turn into a huge unsigned
    // one.
    if (!size || *size < 1 || static_cast<std::size_t>(*size) > kMaxUserVoiceBytes)
        return std::nullopt;
    const auto voice = fields.take(static_cast<std::size_t>(*size));
    if (!voice)
        return std::nullopt;
    preset.userVoice.assign(voice->begin(), voice->end());
    // Size and number have passed by now; what can still fail is the bank, as in kind 2 with bank
    // 0.
    if (!userVoiceFits(preset))
        return std::nullopt;
    return preset;
}

} // namespace VstPresets_vst_kelta_keltb
