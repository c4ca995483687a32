#pragma once

#include "console/names/ContentCatalog.h"
#include "console_export.h"

namespace CMA_vst_kelta_keltb {
class AdditionalParameterModel;
}

namespace ConsoleNames_vst_kelta_keltb {

// Mirrors favourite marks into the additional model's favourite value:
// bank MSB, bank LSB and program set normally, then the flag set forced, so
// that the model's favourite updater sends the voice's favourite message.
class CONSOLE_EXPORT ModelFavoriteMirror : public FavoriteMirror {
public:
    explicit ModelFavoriteMirror(CMA_vst_kelta_keltb::AdditionalParameterModel& model) : m_model(model) {}

    void write(uint8_t msb, uint8_t lsb, uint8_t program, uint8_t flag) override;

private:
    CMA_vst_kelta_keltb::AdditionalParameterModel& m_model;
};

} // namespace ConsoleNames_vst_kelta_keltb
