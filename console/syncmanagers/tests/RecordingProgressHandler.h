/*
 * Records what a progress handler is told, in order of arrival, so that a test can compare it
 * afterwards. One mutex guards both lists, because reports may arrive on another thread than the
 * one reading them.
 */
#pragma once

#include "framework/memapi/IMPClientProgressHandler.h"

#include <gtest/gtest.h>

#include <QString>

#include <mutex>
#include <utility>
#include <vector>

namespace SyncManagerTest {

// The host's progress callback: every report and the final results.
class RecordingProgressHandler : public MemAPI_vst_kelta_keltb::IMPClientProgressHandler {
public:
    int progress(int value, int maximum, const char16_t* text) override
    {
        std::lock_guard lock(m_mutex);
        // A mismatch fails the test but does not return, so the report is still recorded.
        EXPECT_EQ(maximum, 100);
        // Copies the text, which must not be null, so the record does not depend on the caller's
        // buffer.
        m_reports.emplace_back(value, QString::fromStdU16String(text));
        return 0;
    }
    int finalResult(int reserved, int result) override
    {
        std::lock_guard lock(m_mutex);
        EXPECT_EQ(reserved, 0);
        m_finals.push_back(result);
        return 0;
    }
    std::vector<std::pair<int, QString>> reports() const
    {
        std::lock_guard lock(m_mutex);
        return m_reports;
    }
    std::vector<int> finals() const
    {
        std::lock_guard lock(m_mutex);
        return m_finals;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::pair<int, QString>> m_reports;
    std::vector<int> m_finals;
};

} // namespace SyncManagerTest
