#pragma once

// What a screen reader finds on an effect editor: the host widget's
// accessible interface lists the W controls it draws (shown, taking the
// mouse and bound to a parameter of the storage) as children of its own,
// each with the parameter's name as its name, the text the control shows
// for its value as its value, a role after its kind and its place on the
// screen. The children are looked up afresh on every question, so a
// control hidden, shown or gone is never answered for from a stale
// pointer. The factory stays installed while an editor of this library
// lives (the library may be unloaded after its last editor goes). GUI
// thread only.

namespace WLib_vst_kelta_keltb {

// Held by each host widget: the first installs the factory that gives
// every HvmEditor this interface, the last removes it.
class DrawnControlsAccess {
public:
    DrawnControlsAccess();
    ~DrawnControlsAccess();
    DrawnControlsAccess(const DrawnControlsAccess&) = delete;
    DrawnControlsAccess& operator=(const DrawnControlsAccess&) = delete;
};

} // namespace WLib_vst_kelta_keltb
