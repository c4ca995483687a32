/*
 * Writes one voice's favourite mark into the additional model as four separate parameter values.
 */
#include "console/names/ModelFavoriteMirror.h"

#include "model/cma/trees/AdditionalParameterModel.h"

namespace ConsoleNames_vst_kelta_keltb {

using namespace CMA_vst_kelta_keltb;

void ModelFavoriteMirror::write(uint8_t msb, uint8_t lsb, uint8_t program, uint8_t flag)
{
    auto& favorite = m_model.favorite.param8;
    favorite.set(msb, ADD::FavoriteParam8::BankSelectMsb, false);
    favorite.set(lsb, ADD::FavoriteParam8::BankSelectLsb, false);
    favorite.set(program, ADD::FavoriteParam8::ProgramNumber, false);
    // The flag has to come last: by then the three values before it already name the right voice.
    favorite.set(flag, ADD::FavoriteParam8::FavoriteFlag, true);
}

} // namespace ConsoleNames_vst_kelta_keltb
