/*
 * Checks that the parts of a network share survive the trip into one file name and back. generate
 * joins user, password, host and share behind the __smb marker with a separator letter, parse
 * splits such a name again, and to_dispstr and is_netpath work on whole paths that may hold one.
 */
#include "servers/contsrv/server/Netpath.h"

#include <gtest/gtest.h>

using namespace ContSrv_vst_kelta_keltb;

namespace {

TEST(NetpathTest, GeneratePicksTheFirstUnusedCapital)
{
    // generate appends to out, so the directory stays in front. The separator is the first capital
    // found in none of the parts: the lower-case parts here get A, and ABC below gets D.
    std::string out = "/net/";
    EXPECT_EQ(Netpath::generate("guest", "", "studio", "samples", out), 0);
    EXPECT_EQ(out, "/net/__smbAguestAAstudioAsamples");

    out.clear();
    EXPECT_EQ(Netpath::generate("ABC", "", "host", "share", out), 0);
    EXPECT_EQ(out, "__smbDABCDDhostDshare");

    // User and password together use up all 26 capitals, so no separator is left.
    out = "kept";
    EXPECT_EQ(Netpath::generate("ABCDEFGHIJKLM", "NOPQRSTUVWXYZ", "h", "s", out), -1);
    EXPECT_EQ(out, "kept");
}

TEST(NetpathTest, ParseGivesBackTheParts)
{
    const char* parts[][4] = {{"user", "pw", "host", "share"}, {"", "", "", ""}, {"ab", "", "A-host", "x"}};
    for (const auto& p : parts) {
        std::string name;
        ASSERT_EQ(Netpath::generate(p[0], p[1], p[2], p[3], name), 0);
        std::string user, password, host, share;
        ASSERT_EQ(Netpath::parse(name.c_str(), user, password, host, share), 0) << name;
        EXPECT_EQ(user, p[0]);
        EXPECT_EQ(password, p[1]);
        EXPECT_EQ(host, p[2]);
        EXPECT_EQ(share, p[3]);
    }
    std::string user, password, host, share;
    // The host is absent, so parse fails, yet user is already filled: the outputs count only after
    // a result of 0.
    EXPECT_EQ(Netpath::parse("__smbAuAp", user, password, host, share), -1);
    EXPECT_EQ(user, "u");
    EXPECT_EQ(Netpath::parse("__smb", user, password, host, share), -1);
    EXPECT_EQ(Netpath::parse(nullptr, user, password, host, share), -1);
    // The share takes the whole rest, later separators included.
    EXPECT_EQ(Netpath::parse("__smbAuApAhAs/A/b", user, password, host, share), 0);
    EXPECT_EQ(share, "s/A/b");
}

TEST(NetpathTest, DisplayFormAndRecognition)
{
    std::string out;
    EXPECT_EQ(Netpath::to_dispstr("/net/__smbAguestAAstudioAsamples", out), 0);
    EXPECT_EQ(out, "/net/studio_samples");
    out.clear();
    // An incomplete name is passed on as it is and still gives 0.
    EXPECT_EQ(Netpath::to_dispstr("/net/__smbAuAp", out), 0);
    EXPECT_EQ(out, "/net/__smbAuAp");
    out.clear();
    EXPECT_EQ(Netpath::to_dispstr("/plain", out), -1);
    EXPECT_EQ(out, "/plain");
    out = "x";
    EXPECT_EQ(Netpath::to_dispstr("", out), -1);
    EXPECT_EQ(out, "x");

    EXPECT_EQ(Netpath::is_netpath(nullptr), 0);
    EXPECT_EQ(Netpath::is_netpath("/a/__smbX"), 1);
    EXPECT_EQ(Netpath::is_netpath("/a/__sm"), 0);
}

} // namespace
