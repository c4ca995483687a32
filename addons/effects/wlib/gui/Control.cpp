/*
 * Turns wheel, key and default-value input into broadcasts of a new normalized value, and converts
 * between normalized values, WLIB values, positions and text. Input handlers do not store the
 * value themselves: it changes when SetValue is called, which asks for a redraw. Range, resolution
 * and default are copied from the storage by UpdateParameterInfo, while conversions may ask the
 * storage afresh on each call.
 */
#include "addons/effects/wlib/gui/Control.h"

#include "addons/effects/wlib/storage/ParameterStorage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace WLib_vst_kelta_keltb {

namespace {

// A result of 0 means that the key does not step the value. End and Home rely on the clamp in
// KeyDown: 65535 steps overshoot an ordinary range and land on its end.
long stepsOfKey(long virtualKey)
{
    switch (virtualKey) {
    case kKVP_KeyEnd:
        return 65535;
    case kKVP_KeyHome:
        return -65535;
    case kKVP_KeyPageDown:
        return -10;
    case kKVP_KeyPageUp:
        return 10;
    case kKVP_KeyLeft:
    case kKVP_KeyDown:
        return -1;
    case kKVP_KeyUp:
    case kKVP_KeyRight:
        return 1;
    default:
        return 0;
    }
}

} // namespace

// Narrow ranges need several pixels per step: at 0.125 a range of 8 takes 64 pixels from end to
// end, and so do 16 at 0.25 and 32 at 0.5. Wider ranges move one step per pixel.
float LinearIncrementSpeedOfRange(float range)
{
    if (range <= 8.0f)
        return 0.125f;
    if (range <= 16.0f)
        return 0.25f;
    if (range <= 32.0f)
        return 0.5f;
    return 1.0f;
}

WControl::WControl(WGuiEditor* editor, const WRect& frame, long tag) : WPane(editor)
{
    WPane::SetSize(frame);
    SetTag(tag);
}

bool WControl::storageCoversTag() const
{
    return m_storage != nullptr && GetTag() >= 0 && GetTag() < m_storage->GetNumParameters();
}

bool WControl::MouseWheel(WEvent*, const WPoint&, long delta, unsigned long)
{
    float const next = clampUnit(IncrementNormalizedValue(GetValue(), delta));
    // At an end of the range the clamp gives back the same value, so nothing is broadcast and the
    // event counts as not handled.
    if (next == GetValue())
        return false;
    Broadcast(next);
    return true;
}

bool WControl::KeyDown(WEvent*, char, long, long virtualKey, unsigned long)
{
    long const steps = stepsOfKey(virtualKey);
    if (steps == 0)
        return false;
    float const next = clampUnit(IncrementNormalizedValue(GetValue(), steps));
    if (next == GetValue())
        return false;
    Broadcast(next);
    return true;
}

bool WControl::KeyRepeat(WEvent* event, char key, long modifiers, long virtualKey, unsigned long time)
{
    return KeyDown(event, key, modifiers, virtualKey, time);
}

void WControl::SetParameterStorage(const WParameterStorageBase* storage)
{
    m_storage = storage;
    if (storage != nullptr)
        UpdateParameterInfo(-1);
}

void WControl::UpdateParameterInfo(long index)
{
    // An index of -1 stands for all parameters; another index matters just to the control with
    // that tag.
    if (m_storage == nullptr || (index != -1 && index != GetTag()) || !storageCoversTag())
        return;
    long const tag = GetTag();
    SetResolution(m_storage->GetResolution(tag));
    SetWLibMinValue(m_storage->GetWLibMinValue(tag));
    SetWLibMaxValue(m_storage->GetWLibMaxValue(tag));
    SetDefaultValue(m_storage->GetNormalizedDefaultValue(tag));
    SetValue(m_storage->GetNormalizedValue(tag));
    // SetValue asks for no redraw when the value is equal, yet a new range or resolution can
    // change what is shown.
    WantUpdate(true);
}

void WControl::SetValue(float value)
{
    if (value == m_value)
        return;
    m_value = value;
    WantUpdate(true);
}

void WControl::SetValueByTag(long tag, float value)
{
    if (tag == GetTag())
        SetValue(value);
}

bool WControl::DoMouseDown_SetDefault(WEvent* event, const WPoint& point, long buttons, long modifiers,
                                      unsigned long time)
{
    if (!IsShow() || !GetMouseEnabled())
        return false;
    return local(event, point, [&](const WPoint& p) { return MouseDown_SetDefault(event, p, buttons, modifiers, time); });
}

bool WControl::MouseDown_SetDefault(WEvent*, const WPoint&, long, long, unsigned long)
{
    Broadcast(m_default);
    return false;
}

void WControl::SetWLibValue(float value) { SetValue(WLibToNormalized(value)); }
float WControl::GetWLibValue() const { return NormalizedToWLib(m_value); }
void WControl::SetBoolValue(bool value) { SetValue(value ? 1.0f : 0.0f); }
bool WControl::GetBoolValue() const { return m_value >= 0.5f; }
void WControl::SetItemizedValue(long item) { SetValue(ValueOfPosition(item)); }
long WControl::GetItemizedValue() const { return PositionOf(m_value); }

// Cuts 0 to 1 into equal slices, one per position. With a resolution of 0.25 the last position is
// trunc(4 + 0.5 - 1) = 3, so 1.0, which divides to 4, is held to 3. The 0.5 absorbs float error:
// for a third, 1 / r can come out just below 3 and still gives 2.
long WControl::PositionOf(float value) const
{
    double const r = GetResolution();
    double const last = std::trunc(1.0 / r + 0.5 - 1.0);
    double const position = std::trunc(value / r);
    return static_cast<long>(position >= 0.0 ? std::min(position, last) : 0.0);
}

float WControl::ValueOfPosition(long position) const
{
    // The middle of the slice keeps rounding from tipping the value into a neighbour: position 2
    // at 0.25 gives 0.625, which PositionOf turns back into 2.
    return clampUnit(static_cast<float>((position + 0.5) * GetResolution()));
}

// Zero means that no resolution was set; 0.01 then stands in and keeps PositionOf from dividing by
// zero.
float WControl::GetResolution() const { return m_resolution == 0.0f ? 0.01f : m_resolution; }

void WControl::SetConvProcTable(const KVP_ConvProcTable& table)
{
    SetTextConvProc(table.text);
    SetNormalizedToWLibConvProc(table.normalizedToWLib);
    SetWLibToNormalizedConvProc(table.wlibToNormalized);
}

bool WControl::IsSetDefault(long buttons) const { return m_useSetDefault && (buttons & kKVP_DoubleClick); }
bool WControl::IsFineMode(long modifiers) const { return m_useFineMode && (modifiers & kKVP_Shift); }

void WControl::NormalizedToDisplay(float value, char* text, long length) const
{
    WLibToDisplay(NormalizedToWLib(value), text, length);
}

void WControl::WLibToDisplay(float value, char* text, long length) const
{
    if (m_conv.text != nullptr) {
        // The procedure is given no length, so it writes to a work buffer and the copy respects
        // the caller's. With neither a procedure nor a storage for the tag, text is left as it
        // was.
        char work[kKVP_TextBufferSize] = {};
        m_conv.text(value, work);
        work[kKVP_TextBufferSize - 1] = '\0';
        copyText(work, text, length);
    } else if (storageCoversTag()) {
        m_storage->WLibToDisplay(GetTag(), value, text, length);
    }
}

float WControl::NormalizedToWLib(float value) const
{
    if (m_conv.normalizedToWLib != nullptr)
        return m_conv.normalizedToWLib(value, m_min, m_max);
    return storageCoversTag() ? m_storage->NormalizedToWLib(GetTag(), value) : value;
}

float WControl::WLibToNormalized(float value) const
{
    if (m_conv.wlibToNormalized != nullptr)
        return m_conv.wlibToNormalized(value, m_min, m_max);
    return storageCoversTag() ? m_storage->WLibToNormalized(GetTag(), value) : value;
}

float WControl::IncrementNormalizedValue(float value, long steps) const
{
    if (storageCoversTag())
        return m_storage->IncrementNormalizedValue(GetTag(), value, steps);
    return WLibToNormalized(NormalizedToWLib(value) + static_cast<float>(steps));
}

float WControl::LinearDragValue(float& startValue, long& accumulator, float stepsPerPixel) const
{
    // The accumulator keeps whole pixels and the fraction is cut here, so slow motion adds up: at
    // 0.125 steps per pixel, 7 pixels give no step and 8 give one.
    long const steps = static_cast<long>(static_cast<float>(accumulator) * stepsPerPixel);
    float const v = clampUnit(IncrementNormalizedValue(startValue, steps));
    // The sign of the accumulator matters: at 0, a pull of 3 pixels upward still yields 0, and a
    // reset then would throw those pixels away before they made a step.
    if ((v <= 0.0f && accumulator < 0) || (v >= 1.0f && accumulator > 0)) {
        startValue = v;
        accumulator = 0;
    }
    return v;
}

} // namespace WLib_vst_kelta_keltb
