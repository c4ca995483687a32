/*
 * Answers a voice's type for choosing tables, with 0xFF when there is no voice to read.
 */
#include "model/cma/transmit/ModeSpecInterfaces.h"

#include "model/cma/trees/VoiceParameterModel.h"

namespace CMA_vst_kelta_keltb {

uint8_t voiceTypeOf(VoiceParameterModel* voice)
{
    if (voice == nullptr)
        return 0xFF;
    unsigned char type = 0;
    voice->common.type.get(type, false);
    return type;
}

} // namespace CMA_vst_kelta_keltb
