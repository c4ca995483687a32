/*
 * Checks how a program's data folder is worked out from XDG_DATA_HOME and HOME. Every case sets or
 * unsets both variables for its own duration and puts them back, so the user's real environment
 * neither affects the results nor is changed.
 */
#include "servers/utilsrv/UserDataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

using namespace UtilSrv_vst_kelta_keltb;

namespace {

// Sets or unsets an environment variable for the test's time.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::optional<std::string>& value) : m_name(name)
    {
        // Copied before the variable is changed, because setenv and unsetenv may invalidate the
        // text getenv points to.
        if (const char* before = std::getenv(name))
            m_before = before;
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
    // A variable that did not exist before is removed again, not left empty.
    ~ScopedVariable() { m_before ? setenv(m_name, m_before->c_str(), 1) : unsetenv(m_name); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object, as a literal does.
    const char* m_name;
    std::optional<std::string> m_before;
};

struct FolderCase {
    std::optional<std::string> dataHome;
    std::optional<std::string> home;
    std::string expected;
};

} // namespace

TEST(UserDataFolder, FollowsTheBaseDirectoryRulesAndRefusesRelativePaths)
{
    // An empty or relative XDG_DATA_HOME counts as unset and HOME is used. Without an absolute
    // HOME either, the result is empty.
    const FolderCase cases[] = {
        {"/data", "/home/u", "/data/app"},
        {std::nullopt, "/home/u", "/home/u/.local/share/app"},
        {"", "/home/u", "/home/u/.local/share/app"},
        {"relative/data", "/home/u", "/home/u/.local/share/app"},
        {std::nullopt, "relative", ""},
        {std::nullopt, std::nullopt, ""},
    };
    for (const FolderCase& c : cases) {
        ScopedVariable dataHome("XDG_DATA_HOME", c.dataHome);
        ScopedVariable home("HOME", c.home);
        EXPECT_EQ(userDataFolder("app"), c.expected)
            << "XDG_DATA_HOME=" << c.dataHome.value_or("(unset)") << " HOME=" << c.home.value_or("(unset)");
    }
}
