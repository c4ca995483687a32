/*
 * Implements host-side interfaces in memory, so that a test can hand them to the plug-in and look
 * at what it did with them. Each class is an Object with one or more faces, and each face points
 * to a static function table; a table's lambda receives the interface pointer and gets back to its
 * object through self(). Calls from the plug-in end up in public vectors which the test reads, or,
 * for timers, fires from. The constructors are private, so objects come from create().
 */
#pragma once

#include "vst/abi/HostExtensions.h"
#include "vst/abi/Object.h"
#include "vst/abi/Ref.h"
#include "vst/abi/Tables.h"
#include "vst/abi/Utf16.h"

#include <string>
#include <vector>

// What a host offers a plug-in beside the host context, as the tests need it.
namespace HostFakes {

// Typed as v3_result because the lambdas below deduce their return type from it and must match the
// tables' function pointers.
inline constexpr v3_result kOk = V3_OK;

using VstAbi_vst_kelta_keltb::Face;
using VstAbi_vst_kelta_keltb::Object;

// The component handler: records the calls as "begin 37012000",
// "perform 37012000 0.5", "end 37012000", "restart 8".
class RecordingHandler final : public Object {
public:
    static RecordingHandler* create() { return new RecordingHandler; }
    v3_component_handler** handler() { return pointer<v3_component_handler>(m_face); }
    // Holds all four kinds of call in one list, so a test can compare their order too. Nothing
    // locks it: calls must come from one thread at a time.
    std::vector<std::string> calls;

private:
    RecordingHandler() : m_face(makeFace(&kTable)) {}
    Face* faceFor(const v3_tuid iid) override
    {
        // Both ids can share a face because the handler's table begins with the unknown functions.
        return find({{v3_component_handler_iid, &m_face}, {v3_funknown_iid, &m_face}}, iid);
    }
    static RecordingHandler& self(void* s) { return Object::of<RecordingHandler>(s); }
    static const VstAbi_vst_kelta_keltb::ComponentHandlerTable kTable;
    Face m_face;
};

inline const VstAbi_vst_kelta_keltb::ComponentHandlerTable RecordingHandler::kTable{
    Object::kUnknown,
    {
        [](void* s, v3_param_id id) {
            self(s).calls.push_back("begin " + std::to_string(id));
            return kOk;
        },
        [](void* s, v3_param_id id, double value) {
            char text[64];
            // The value has four decimals whatever it is: 0.5 is recorded as 0.5000, and values
            // that differ by less than the last decimal can give the same text.
            std::snprintf(text, sizeof text, "perform %u %.4f", id, value);
            self(s).calls.push_back(text);
            return kOk;
        },
        [](void* s, v3_param_id id) {
            self(s).calls.push_back("end " + std::to_string(id));
            return kOk;
        },
        [](void* s, std::int32_t flags) {
            self(s).calls.push_back("restart " + std::to_string(flags));
            return kOk;
        },
    }};

// The host's own application interface of the integration family.
class HostApplicationW final : public Object {
public:
    static HostApplicationW* create(std::string name, std::string version, bool unicode)
    {
        return new HostApplicationW(std::move(name), std::move(version), unicode);
    }
    // Handed out under the base type; the plug-in has to query for the application interface to
    // reach the name and version.
    v3_funknown** unknown() { return pointer<v3_funknown>(m_face); }

private:
    HostApplicationW(std::string name, std::string version, bool unicode)
        : m_name(std::move(name)), m_version(std::move(version)), m_unicode(unicode), m_face(makeFace(&kTable))
    {
    }
    Face* faceFor(const v3_tuid iid) override
    {
        return find({{VstAbi_vst_kelta_keltb::kHostApplicationWIid, &m_face}}, iid);
    }
    std::string m_name;
    std::string m_version;
    // Merely reported to the plug-in: the name and version are written as UTF-16 whether it is set
    // or not.
    bool m_unicode;
    static HostApplicationW& self(void* s) { return Object::of<HostApplicationW>(s); }
    static const VstAbi_vst_kelta_keltb::HostApplicationWTable kTable;
    Face m_face;
};

inline const VstAbi_vst_kelta_keltb::HostApplicationWTable HostApplicationW::kTable{
    Object::kUnknown,
    {
        [](void* s, v3_str_128 name) {
            // The stored text is UTF-8 and is converted anew at each call; 128 is the capacity of
            // a v3_str_128 in units.
            VstAbi_vst_kelta_keltb::Utf16::fromUtf8(self(s).m_name, name, 128);
            return kOk;
        },
        [](void* s, v3_str_128 version) {
            VstAbi_vst_kelta_keltb::Utf16::fromUtf8(self(s).m_version, version, 128);
            return kOk;
        },
        [](void* s) -> v3_bool { return self(s).m_unicode ? 1 : 0; },
    }};

// A plug frame with a run loop whose timers the test fires by hand.
class Frame final : public Object {
public:
    static Frame* create() { return new Frame; }
    v3_plugin_frame** frame() { return pointer<v3_plugin_frame>(m_frame); }
    // Fires every registered timer once.
    void fire()
    {
        // Registered intervals aren't kept, so one call stands for one tick of each timer, however
        // they were set up.
        for (v3_timer_handler** timer : timers)
            VstAbi_vst_kelta_keltb::tableOf<v3_timer_handler_cpp>(timer).timer.on_timer(timer);
    }
    // Bare pointers without a reference added, so a handler must stay alive until it is
    // unregistered. One registered twice is fired twice, and a single unregistering removes both
    // entries.
    std::vector<v3_timer_handler**> timers;
    // The sizes the view asked for, in order.
    std::vector<v3_view_rect> resizes;

private:
    Frame() : m_frame(makeFace(&kFrameTable)), m_loop(makeFace(&kLoopTable)) {}
    Face* faceFor(const v3_tuid iid) override
    {
        // The run loop is a second face of the same object, which the plug-in finds by querying
        // the frame.
        return find({{v3_plugin_frame_iid, &m_frame}, {v3_funknown_iid, &m_frame}, {v3_run_loop_iid, &m_loop}}, iid);
    }
    static Frame& self(void* s) { return Object::of<Frame>(s); }
    static inline const v3_plugin_frame_cpp kFrameTable{Object::kUnknown,
                                                        {[](void* s, v3_plugin_view**, v3_view_rect* rect) {
                                                            // Copies the size and leaves the view alone: no call
                                                            // goes back to it, so a test that wants the new size
                                                            // applied must do that itself.
                                                            self(s).resizes.push_back(*rect);
                                                            return kOk;
                                                        }}};
    static const v3_run_loop_cpp kLoopTable;
    Face m_frame;
    Face m_loop;
};

// Event handlers are accepted and forgotten, so nothing here ever calls them; timers are the part
// a test can drive.
inline const v3_run_loop_cpp Frame::kLoopTable{
    Object::kUnknown,
    {
        [](void*, v3_event_handler**, int) { return kOk; },
        [](void*, v3_event_handler**) { return kOk; },
        [](void* s, v3_timer_handler** timer, std::uint64_t) {
            self(s).timers.push_back(timer);
            return kOk;
        },
        [](void* s, v3_timer_handler** timer) {
            std::erase(self(s).timers, timer);
            return kOk;
        },
    }};

} // namespace HostFakes
