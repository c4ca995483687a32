#pragma once

#include "console_export.h"

#include <memory>
#include <optional>
#include <string>

namespace EvtSrv_vst_kelta_keltb {
class EventPortManager;
} // namespace EvtSrv_vst_kelta_keltb

namespace CMA_vst_kelta_keltb {
class ContentLayout;
class TemporaryCoreModel;
} // namespace CMA_vst_kelta_keltb

namespace ConsoleContent_vst_kelta_keltb {

// Voice contents as the voice jobs make a voice that has none stored: the
// voice of its type, the multi part's effects and EQ and the arpeggio at
// their initial values (multi initialised for the voice state), in the
// content layout of the parameter model's jobs. One scratch model set
// serves every image; not for concurrent use. Voices of one type differ
// only in their names, so a named voice of the type made last is renamed,
// not initialised again, and only its common block, which holds the name,
// is written over the last image.
class CONSOLE_EXPORT InitVoiceImages {
public:
    struct Image {
        std::string payload; // the content data without its header
        std::string contentName; // category code, ":" and the voice name
    };

    InitVoiceImages();
    ~InitVoiceImages();
    InitVoiceImages(const InitVoiceImages&) = delete;
    InitVoiceImages& operator=(const InitVoiceImages&) = delete;

    // An initial normal or drum voice; a non-empty `name` (20 characters at
    // most are kept) replaces the initial one.
    Image make(bool normal, const std::string& name = {});

private:
    std::unique_ptr<EvtSrv_vst_kelta_keltb::EventPortManager> m_manager;
    std::unique_ptr<CMA_vst_kelta_keltb::TemporaryCoreModel> m_model;
    // Whether the scratch voice holds the initial normal (true) or drum
    // voice, whatever its name; empty before the first image.
    std::optional<bool> m_initialised;
    // The content layout of that voice (its element count is the type's).
    std::unique_ptr<CMA_vst_kelta_keltb::ContentLayout> m_layout;
    // The last image's payload.
    std::string m_payload;
};

} // namespace ConsoleContent_vst_kelta_keltb
