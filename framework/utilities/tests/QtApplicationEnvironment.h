#pragma once

// One QApplication for a whole test program, made after the given
// environment variables are set.
#include <QApplication>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace UtilitiesTest {

class QtApplicationEnvironment : public testing::Environment {
public:
    using Variables = std::vector<std::pair<const char*, const char*>>;

    explicit QtApplicationEnvironment(Variables variables = {}) : m_variables(std::move(variables)) {}

    void SetUp() override
    {
        for (const auto& [name, value] : m_variables)
            qputenv(name, value);
        m_app = std::make_unique<QApplication>(m_argc, m_argv);
    }
    void TearDown() override { m_app.reset(); }

private:
    Variables m_variables;
    int m_argc = 1;
    char m_name[16] = "utilities_tests";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QApplication> m_app;
};

} // namespace UtilitiesTest
