#pragma once

#include "addons/effects/wlib/gui/Broadcaster.h"
#include "addons/effects/wlib/gui/Pane.h"
#include "addons/effects/wlib/storage/ParameterDefines.h"

#include <algorithm>

namespace WLib_vst_kelta_keltb {

class WParameterStorageBase;

// A control's value held to the unit range 0 to 1.
inline float clampUnit(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

// A pane that shows one parameter's normalized value (its tag is the
// parameter's index in the storage) and tells its listeners when the user
// changes it: it broadcasts (tag, new value) and waits for the editor to set
// the value back. Conversions go through the control's own procedures when
// set, else through the storage when it covers the tag.
class WControl : public WPane, public WBroadcaster {
public:
    WControl(WGuiEditor* editor, const WRect& frame, long tag);

    bool MouseWheel(WEvent* event, const WPoint& point, long delta, unsigned long time) override;
    // End, Home, Page Down/Up and the arrows step the value.
    bool KeyDown(WEvent* event, char key, long modifiers, long virtualKey, unsigned long time) override;
    bool KeyRepeat(WEvent* event, char key, long modifiers, long virtualKey, unsigned long time) override;
    bool KeyUp(WEvent*, char, long, long, unsigned long) override { return false; }

    virtual void SetParameterStorage(const WParameterStorageBase* storage);
    virtual void UpdateParameterInfo(long index);
    // Stores and asks for a redraw on a change; broadcasts nothing.
    virtual void SetValue(float value);
    virtual float GetValue() const { return m_value; }
    virtual void SetValueByTag(long tag, float value);
    virtual bool DoMouseDown_SetDefault(WEvent* event, const WPoint& point, long buttons, long modifiers,
                                        unsigned long time);
    virtual bool MouseDown_SetDefault(WEvent* event, const WPoint& point, long buttons, long modifiers,
                                      unsigned long time);
    virtual void SetWLibValue(float value);
    virtual float GetWLibValue() const;
    virtual void SetBoolValue(bool value);
    virtual bool GetBoolValue() const;
    virtual void SetItemizedValue(long item);
    virtual long GetItemizedValue() const;
    virtual void SetDefaultValue(float value) { m_default = value; }
    virtual float GetDefaultValue() const { return m_default; }
    virtual void SetResolution(float resolution) { m_resolution = resolution; }
    virtual float GetResolution() const;
    virtual void SetWLibMinValue(float min) { m_min = min; }
    virtual float GetWLibMinValue() const { return m_min; }
    virtual void SetWLibMaxValue(float max) { m_max = max; }
    virtual float GetWLibMaxValue() const { return m_max; }
    virtual void SetConvProcTable(const KVP_ConvProcTable& table);
    virtual void SetTextConvProc(TextConvProc proc) { m_conv.text = proc; }
    virtual void SetNormalizedToWLibConvProc(NormalizedToWLibConvProc proc) { m_conv.normalizedToWLib = proc; }
    virtual void SetWLibToNormalizedConvProc(WLibToNormalizedConvProc proc) { m_conv.wlibToNormalized = proc; }
    virtual void UseSetDefault(bool use) { m_useSetDefault = use; }
    virtual bool IsSetDefault(long buttons) const;
    virtual void UseFineMode(bool use) { m_useFineMode = use; }
    virtual bool IsFineMode(long modifiers) const;
    virtual void NormalizedToDisplay(float value, char* text, long length) const;
    virtual void WLibToDisplay(float value, char* text, long length) const;
    virtual float NormalizedToWLib(float value) const;
    virtual float WLibToNormalized(float value) const;
    virtual float IncrementNormalizedValue(float value, long steps) const;

    const WParameterStorageBase* ParameterStorage() const { return m_storage; }
    // The position of a value (0 … positions − 1) and the value of a position.
    long PositionOf(float value) const;
    float ValueOfPosition(long position) const;
    // Broadcasts (tag, value).
    void Broadcast(float value) { BroadcastValueChanged(GetTag(), value); }

protected:
    // The value of a linear drag: steps = the accumulated pixels × steps per
    // pixel, taken from the start value and clamped. When the motion pushes
    // against an end, the start moves there, so reversing acts at once.
    float LinearDragValue(float& startValue, long& accumulator, float stepsPerPixel) const;

private:
    bool storageCoversTag() const;

    const WParameterStorageBase* m_storage = nullptr; // not owned
    float m_value = 0.0f;
    float m_default = 0.0f;
    float m_resolution = 0.0f;
    float m_min = 0.0f;
    float m_max = 1.0f;
    KVP_ConvProcTable m_conv{nullptr, nullptr, nullptr};
    bool m_useSetDefault = true;
    bool m_useFineMode = true;
};

// Steps per pixel of a linear drag over a WLIB range.
float LinearIncrementSpeedOfRange(float range);

} // namespace WLib_vst_kelta_keltb
