#pragma once

#include "main_editor_addon_export.h"
#include "widgets/frames/CBgFrame.h"

#include <array>

class CExpress;
class QFrame;

namespace MainEditor_vst_kelta_keltb {

// The vocoder's parameters of the part's voice insertion ("FE"): thirteen
// dials with texts and the ten band gains with a reset. The part page binds
// it, fills the titles and shows its content while a vocoder type is set.
class MAIN_EDITOR_ADDON_EXPORT EffectParamVocoder : public CBgFrame_vst_kelta_keltb {
    Q_OBJECT
public:
    // The numbers of the titled parameters ("kParameter" + number); there
    // is no parameter 9 on the panel.
    static constexpr std::array<int, 13> TitledParameters{1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14};

    EffectParamVocoder();

    QFrame* vocoderParam = nullptr;
    // Entry k titles parameter TitledParameters[k].
    std::array<CExpress*, 13> titles{};
};

} // namespace MainEditor_vst_kelta_keltb
