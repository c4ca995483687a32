#pragma once

// A plug frame whose run loop is GLib's default main context, as a host
// built on GLib offers it: each timer the plug-in registers is a timeout
// source there, fired by the host's loop on its main thread. Main thread
// only; the frame must outlive the views given it.
#include "vst/abi/Object.h"
#include "vst/abi/Tables.h"

#include <glib.h>

#include <map>
#include <set>

namespace VstHostCheck {

class GlibRunLoopFrame final : public VstAbi_vst_kelta_keltb::Object {
public:
    static GlibRunLoopFrame* create() { return new GlibRunLoopFrame; }
    v3_plugin_frame** frame() { return pointer<v3_plugin_frame>(m_frame); }
    // The sources of the timers registered now.
    std::set<guint> sources() const
    {
        std::set<guint> ids;
        for (const auto& [timer, id] : m_timers)
            ids.insert(id);
        return ids;
    }

private:
    using Face = VstAbi_vst_kelta_keltb::Face;

    GlibRunLoopFrame() : m_frame(makeFace(&kFrameTable)), m_loop(makeFace(&kLoopTable)) {}
    ~GlibRunLoopFrame() override
    {
        for (const auto& [timer, id] : m_timers)
            g_source_remove(id);
    }
    Face* faceFor(const v3_tuid iid) override
    {
        return find(
            {{v3_plugin_frame_iid, &m_frame}, {v3_funknown_iid, &m_frame}, {v3_run_loop_iid, &m_loop}}, iid);
    }
    static GlibRunLoopFrame& self(void* s) { return Object::of<GlibRunLoopFrame>(s); }

    static gboolean fire(gpointer timer)
    {
        auto** const handler = static_cast<v3_timer_handler**>(timer);
        VstAbi_vst_kelta_keltb::tableOf<v3_timer_handler_cpp>(handler).timer.on_timer(handler);
        return G_SOURCE_CONTINUE;
    }

    static inline const v3_plugin_frame_cpp kFrameTable{
        Object::kUnknown, {[](void*, v3_plugin_view**, v3_view_rect*) -> v3_result { return V3_OK; }}};
    static const v3_run_loop_cpp kLoopTable;

    Face m_frame;
    Face m_loop;
    std::map<v3_timer_handler**, guint> m_timers;
};

inline const v3_run_loop_cpp GlibRunLoopFrame::kLoopTable{
    Object::kUnknown,
    {
        [](void*, v3_event_handler**, int) -> v3_result { return V3_NOT_IMPLEMENTED; },
        [](void*, v3_event_handler**) -> v3_result { return V3_NOT_IMPLEMENTED; },
        [](void* s, v3_timer_handler** timer, std::uint64_t ms) -> v3_result {
            auto& timers = self(s).m_timers;
            if (timers.count(timer) != 0)
                return V3_INVALID_ARG;
            timers[timer] = g_timeout_add(guint(ms), fire, timer);
            return V3_OK;
        },
        [](void* s, v3_timer_handler** timer) -> v3_result {
            auto& timers = self(s).m_timers;
            const auto found = timers.find(timer);
            if (found == timers.end())
                return V3_INVALID_ARG;
            g_source_remove(found->second);
            timers.erase(found);
            return V3_OK;
        },
    }};

} // namespace VstHostCheck
