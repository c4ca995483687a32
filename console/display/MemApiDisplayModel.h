#pragma once

#include "console/display/DisplayStrings.h"
#include "console_export.h"

#include <functional>

namespace ModelService_vst_kelta_keltb {
class ModelServiceIMemAPI_vst_kelta_keltb;
}

namespace ConsoleDisplay_vst_kelta_keltb {

// The display texts' view of a model-service memory API: current values
// through MAPI_getIndParam, effect type names through the address's leaf
// and the assistant. What the memory API keeps elsewhere comes as functions:
// which addresses are effect type indexes, and the model service's own
// generic text (called without the instrument's override).
class CONSOLE_EXPORT MemApiDisplayModel : public DisplayModel {
public:
    using TypeIndexTest = std::function<bool(short element, short param, short channel)>;
    using GenericText = std::function<int(short channel, int first, QString* text, QPixmap* pixmap, int value,
                                          int second, short element, short param)>;

    MemApiDisplayModel(const ModelService_vst_kelta_keltb::ModelServiceIMemAPI_vst_kelta_keltb& memoryApi,
                       TypeIndexTest isTypeIndex, GenericText genericText);

    int current(short element, short param, short channel) const override;
    bool isEffectTypeIndex(short element, short param, short channel) const override;
    int effectTypeText(short element, short param, short channel, int value, QString* text) const override;
    int genericText(short channel, int first, QString* text, QPixmap* pixmap, int value, int second,
                    short element, short param) const override;

private:
    const ModelService_vst_kelta_keltb::ModelServiceIMemAPI_vst_kelta_keltb& m_memoryApi;
    TypeIndexTest m_isTypeIndex;
    GenericText m_genericText;
};

} // namespace ConsoleDisplay_vst_kelta_keltb
