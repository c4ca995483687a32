#include "framework/utilities/Language.h"

#include <atomic>

namespace NS_Utilities_vst_kelta_keltb {

namespace {

std::atomic<bool> s_isLanguageJp{false};

} // namespace

bool isLanguageJp()
{
    return s_isLanguageJp.load();
}

void setIsLanguageJp(bool on)
{
    s_isLanguageJp.store(on);
}

} // namespace NS_Utilities_vst_kelta_keltb
