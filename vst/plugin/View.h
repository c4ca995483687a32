#pragma once

#include "vst/abi/Object.h"
#include "vst/abi/Ref.h"

namespace VstPlugin_vst_kelta_keltb {

class Controller;
using VstAbi_vst_kelta_keltb::Face;
using VstAbi_vst_kelta_keltb::Object;
using VstAbi_vst_kelta_keltb::Ref;

// The editor view: the bridge embeds the editor in the host's X11 window,
// its layout of 1014 by 679 at the scale it is drawn at, whatever that
// window measures as the view is attached, and the view's size is that in
// the host's pixels (the screen's; it cannot be resized: a size constraint
// answers it, onSize takes only it). A host that scales its views gives its
// factor through the content scale interface: the editor follows it where it
// is above the desktop's scale, and an attached view asks its frame for the
// new size. While attached, the view's timer on the
// host's run loop (when the frame offers one) runs the controller's host
// calls every 50 ms. Host thread only; it keeps its controller alive.
class View final : public Object {
public:
    static constexpr const char* kPlatformType = "X11EmbedWindowID";
    static constexpr std::uint64_t kTickMilliseconds = 50;
    // The host's scale factors the view takes; others are refused.
    static constexpr float kLeastContentScale = 0.25f;
    static constexpr float kGreatestContentScale = 4.0f;

    static View* create(Controller& controller) { return new View(controller); }
    // An X server to show the editor on: without one no view is made.
    static bool displayAvailable();
    v3_plugin_view** view() { return pointer<v3_plugin_view>(m_view); }

    v3_result isPlatformTypeSupported(const char* type) const;
    v3_result attached(void* parent, const char* type);
    v3_result removed();
    v3_result onWheel(float distance);
    v3_result onKey(bool down, std::int16_t key, std::int16_t keyCode, std::int16_t modifiers);
    v3_result onFocus(bool state);
    v3_result size(v3_view_rect* rect) const;
    v3_result onSize(const v3_view_rect* rect) const;
    v3_result setFrame(v3_plugin_frame** frame);
    v3_result findParameter(std::int32_t x, std::int32_t y, v3_param_id* id);
    // The host's scale for its views (1 at 96 dots per inch).
    v3_result setContentScale(float factor);
    void tick();

    // A UTF-16 key as one 8-bit character; 0 for anything outside ASCII.
    static char keyCharacter(std::int16_t key);
    // Distances between -1 and 1 (not 0) become -1 or 1.
    static float wheelDistance(float distance);

private:
    explicit View(Controller& controller);
    ~View() override;
    Face* faceFor(const v3_tuid iid) override;
    void stopTimer();
    // The editor's size as the bridge tells it now.
    void readSize();

    Controller& m_controller;
    v3_view_rect m_rect{};
    Ref<v3_plugin_frame_cpp> m_frame;
    Ref<v3_run_loop_cpp> m_runLoop;
    Face m_view;
    Face m_finder;
    Face m_timer;
    Face m_scale;
    bool m_attached = false;
};

} // namespace VstPlugin_vst_kelta_keltb
