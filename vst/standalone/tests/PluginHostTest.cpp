#include "vst/standalone/PluginHost.h"

#include <gtest/gtest.h>

using namespace VstStandalone_vst_kelta_keltb;

TEST(PluginHostTest, ABundleThatIsNoEditorPlugInGivesNoHostAndSaysWhy)
{
    const std::pair<std::string, std::string> cases[] = {
        {"/nonexistent/KELTA_KELTB.vst3", "/nonexistent/KELTA_KELTB.vst3"},
        {SERVICE_BUNDLE, "no class of category Audio Module Class"},
        {STAND_IN_BUNDLE, "no X11 editor view"},
    };
    for (const auto& [bundle, reason] : cases) {
        SCOPED_TRACE(bundle);
        std::string error;
        EXPECT_FALSE(PluginHost::open(bundle, error));
        EXPECT_NE(error.find(reason), std::string::npos) << error;
    }
}
