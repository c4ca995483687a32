// The application of the library's integration tests, on the X server that
// scripts/with-xvfb.sh starts.
#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

class LibraryIntegrationEnvironment : public testing::Environment {
public:
    void SetUp() override { m_application = std::make_unique<QApplication>(m_argc, m_argv); }
    void TearDown() override { m_application.reset(); }

private:
    int m_argc = 1;
    char m_name[20] = "library_integration";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QApplication> m_application;
};

[[maybe_unused]] testing::Environment* const libraryEnvironment =
    testing::AddGlobalTestEnvironment(new LibraryIntegrationEnvironment);

} // namespace
