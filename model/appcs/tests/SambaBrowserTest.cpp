#include "model/appcs/SambaBrowser.h"
#include "model/appcs/tests/StationFixture.h"

namespace StationTest {

using Strings = std::vector<std::string>;

class SambaBrowserTest : public testing::Test {
protected:
    ScriptedRunner runner;
    SambaBrowser browser{runner};
};

TEST_F(SambaBrowserTest, HostListHoldsBrowsedHostsThenOtherLoggedInHosts)
{
    browser.addLoginEntry("zeta", "u", "p");
    browser.addLoginEntry("alpha", "u", "p");
    runner.answer(0, "10.0.0.2\n\nzeta");
    Strings hosts = {"old"};
    EXPECT_EQ(browser.getHostList(hosts), ContRes_Success);
    EXPECT_EQ(hosts, (Strings{"10.0.0.2", "zeta", "alpha"}));
    EXPECT_EQ(runner.commands[0].arguments, Strings{SambaBrowser::BrowseScript});

    runner.outcomes.push_back({false, 127, ""});
    hosts = {"old"};
    EXPECT_EQ(browser.getHostList(hosts), ContRes_Success);
    EXPECT_EQ(hosts, (Strings{"old", "alpha", "zeta"}));
}

TEST_F(SambaBrowserTest, SharesAreDiskLinesWithoutHiddenOnesAndThePasswordStaysOffTheCommandLine)
{
    runner.answer(0, "Disk music\nDisk admin$\nIPC ipc\nDisk my files\n");
    Strings shares;
    EXPECT_EQ(browser.getSharedDirectoryList("nas", "user", "pa\"ss", shares), ContRes_Success);
    EXPECT_EQ(shares, (Strings{"music", "my files"}));
    ASSERT_EQ(runner.commands.size(), 1u);
    EXPECT_EQ(runner.commands[0].arguments, (Strings{"net", "share", "-l", "-U", "user", "-S", "nas"}));
    EXPECT_EQ(runner.commands[0].environment, Strings{"PASSWD=pa\"ss"});
    EXPECT_EQ(browser.getLoginEntry("nas"), NetBrowser::LoginEntry("user", "pa\"ss"));
}

TEST_F(SambaBrowserTest, FailedLoginsAreForgottenAndNothingRunsWithoutCredentials)
{
    Strings shares;
    EXPECT_EQ(browser.getSharedDirectoryList("nas", nullptr, nullptr, shares), ContRes_LoginFailure);
    EXPECT_EQ(browser.getSharedDirectoryList(nullptr, "u", "p", shares), ContRes_LoginFailure);
    EXPECT_EQ(browser.getSharedDirectoryList("-oProxyCommand=x", "u", "p", shares), ContRes_InvalidParameter);
    EXPECT_EQ(browser.getSharedDirectoryList("nas host", "u", "p", shares), ContRes_InvalidParameter);
    EXPECT_TRUE(runner.commands.empty());

    runner.answer(0, "Disk a\nsession setup failed: NT_STATUS_LOGON_FAILURE\n");
    EXPECT_EQ(browser.getSharedDirectoryList("nas", "u", "wrong", shares), ContRes_LoginFailure);
    EXPECT_FALSE(browser.getLoginEntry("nas"));

    browser.addLoginEntry("nas", "u", "old");
    runner.answer(1, "");
    EXPECT_EQ(browser.getSharedDirectoryList("nas", nullptr, nullptr, shares), ContRes_LoginFailure);
    EXPECT_EQ(runner.commands.back().environment, Strings{"PASSWD=old"});
    EXPECT_FALSE(browser.getLoginEntry("nas"));
}

TEST_F(SambaBrowserTest, LoginEntriesKeepTheFirstPasswordWithinTheBudget)
{
    browser.addLoginEntry("h", "u", "first");
    browser.addLoginEntry("h", "u", "second");
    EXPECT_EQ(browser.getLoginEntry("h")->second, "first");

    const std::string filler(255 - browser.getLoginEntrysByteCount() - 1, 'x');
    browser.addLoginEntry("b", "", filler);
    EXPECT_EQ(browser.getLoginEntrysByteCount(), 255u);
    browser.addLoginEntry("c", "user", "pass");
    EXPECT_EQ(browser.getLoginEntrysByteCount(), 255u + 9);
    browser.addLoginEntry("d", "u", "p");
    EXPECT_FALSE(browser.getLoginEntry("d"));
}

} // namespace StationTest
