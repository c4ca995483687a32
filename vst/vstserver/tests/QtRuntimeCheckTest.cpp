/*
 * Compares pairs of version texts through qtVersionFault, which gives no fault only for equal
 * ones, and checks that a fault names both versions on a single line.
 */
#include "vst/vstserver/QtRuntimeCheck.h"

#include <gtest/gtest.h>

#include <QtGlobal>

namespace {

using VstServer_vst_kelta_keltb::qtVersionFault;

TEST(QtRuntimeCheck, OnlyTheVersionBuiltAgainstPasses)
{
    struct Case {
        const char* running;
        const char* built;
        bool passes;
    };
    // "6.4.20" starts with "6.4.2", so comparing only the beginning would let it pass; an empty
    // running version is a fault as well.
    const Case cases[] = {
        {"6.4.2", "6.4.2", true},
        {"6.4.3", "6.4.2", false}, // a patch release may still change a private class
        {"6.5.0", "6.4.2", false},
        {"6.4.1", "6.4.2", false},
        {"6.4.20", "6.4.2", false},
        {"", "6.4.2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.running) + " against " + c.built);
        const auto fault = qtVersionFault(c.running, c.built);
        EXPECT_EQ(!fault.has_value(), c.passes);
        if (fault) {
            EXPECT_NE(fault->find(std::string("built with Qt ") + c.built), std::string::npos) << *fault;
            // The comma marks the end of the version, so a longer one such as "6.4.20" could not
            // satisfy a search for "6.4.2".
            EXPECT_NE(fault->find(std::string("runs Qt ") + c.running + ","), std::string::npos) << *fault;
            EXPECT_EQ(fault->find('\n'), std::string::npos) << "one line";
        }
    }
    // The tests run the Qt they were built with.
    EXPECT_EQ(VstServer_vst_kelta_keltb::runningQtFault(), std::nullopt) << qVersion();
}

} // namespace
