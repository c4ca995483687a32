/*
 * Tests a recorder that is set up through environment variables, by making marks and reading the
 * report back. Every test creates its MeasureEnv before the recorder, so the recorder is destroyed
 * first and its last block can still be written to the temporary folder. ReportReader collects
 * what loadMeasureData hands over, block by block.
 */
#include "servers/utilsrv/Measure.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>
#include <string>
#include <utility>
#include <vector>

using namespace UtilSrv_vst_kelta_keltb;

namespace {

// The measurement variables for one test, and a report file of its own.
class MeasureEnv {
public:
    MeasureEnv(std::optional<std::string> size, std::optional<std::string> expand = std::nullopt)
    {
        // mkdtemp overwrites the six X's in place, so this must be a writable array and not a
        // pointer to a literal. The folder is new each time, so tests running side by side do not
        // share a report.
        char pattern[] = "/tmp/measure-test-XXXXXX";
        m_folder = mkdtemp(pattern);
        report = m_folder + "/report.dat";
        set("MEASURE_MEMORY_SIZE", size);
        set("MEASURE_MEMORY_EXPAND_SIZE", expand);
        set("MEASURE_REPORT_FILE", report);
        set("MEASURE_DEBUG", std::nullopt);
    }
    ~MeasureEnv()
    {
        // The variables end up unset, whatever they held before the test.
        for (const char* name :
             {"MEASURE_MEMORY_SIZE", "MEASURE_MEMORY_EXPAND_SIZE", "MEASURE_REPORT_FILE", "MEASURE_DEBUG"})
            unsetenv(name);
        std::filesystem::remove_all(m_folder);
    }
    static void set(const char* name, const std::optional<std::string>& value)
    {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }

    std::string report;

private:
    std::string m_folder;
};

// Keeps every block a report hands over.
class ReportReader : public Measure {
public:
    using Measure::Measure;
    void processMeasureData(long&, long&, long&, long& ticksPerSecond, std::vector<std::string>& labels,
                            std::vector<_MeasureInfo>& infos) override
    {
        // Labels are kept per block while the records are strung together in one list, so an index
        // into infos counts across blocks.
        blocks.push_back(labels);
        this->infos.insert(this->infos.end(), infos.begin(), infos.end());
        this->ticksPerSecond = ticksPerSecond;
    }
    std::vector<std::vector<std::string>> blocks;
    std::vector<_MeasureInfo> infos;
    long ticksPerSecond = 0;
};

bool exists(const std::string& path)
{
    return access(path.c_str(), F_OK) == 0;
}

} // namespace

TEST(Measure, WithoutASizeNothingIsRecordedOrWritten)
{
    MeasureEnv env(std::nullopt);
    testing::internal::CaptureStderr();
    {
        // The inner block destroys the recorder before stderr and the report are looked at, so
        // anything written at the end would be noticed too.
        Measure recorder;
        recorder.check(static_cast<_InfoType>(1), "mark");
        recorder.start();
        recorder.stop();
        EXPECT_FALSE(recorder.isRecording());
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(exists(env.report));
}

TEST(Measure, MarksGoToAReportThatReadsBackBlockByBlock)
{
    MeasureEnv env("4096");
    // Stands for the report of an earlier run, which creating the recorder must remove.
    std::ofstream(env.report) << "old";
    {
        Measure recorder;
        EXPECT_FALSE(exists(env.report)); // an old report goes at start
        recorder.check(static_cast<_InfoType>(1), "first");
        recorder.start();
        recorder.check(static_cast<_InfoType>(2), "second");
        recorder.stop();
        // Marks made after a dump go into the next block, so "third" is not added to the first
        // two.
        recorder.dump(); // block one
        recorder.check(static_cast<_InfoType>(3), "third");
    } // block two at the end
    ReportReader reader(env.report.c_str());
    reader.loadMeasureData();
    ASSERT_EQ(reader.blocks.size(), 2u);
    EXPECT_EQ(reader.blocks[0], (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(reader.blocks[1], std::vector<std::string>{"third"});
    // Block one holds two records, because start and stop add none; index 2 is therefore the first
    // record of block two.
    EXPECT_EQ(reader.infos[2].type, 3u);
    EXPECT_GT(reader.infos[0].seconds, 0u);
    EXPECT_EQ(reader.ticksPerSecond, sysconf(_SC_CLK_TCK));

    // A report cut inside a record: the complete blocks, then the message.
    std::filesystem::resize_file(env.report, std::filesystem::file_size(env.report) - 10);
    ReportReader cut(env.report.c_str());
    testing::internal::CaptureStderr();
    cut.loadMeasureData();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("data format error"), std::string::npos);
    EXPECT_EQ(cut.blocks.size(), 1u);
}

TEST(Measure, ARecordBeyondOneGrowthStepIsDroppedAndSmallerOnesStillFit)
{
    // Starts with 100 and may grow by 100 at a time. A label of 300 characters does not fit even
    // after one step, so it is dropped and not counted, and the recorder must still take the short
    // ones that follow.
    MeasureEnv env("100", "100");
    Measure recorder;
    recorder.check(static_cast<_InfoType>(1), std::string(300, 'x').c_str());
    EXPECT_EQ(recorder.getRecordCount(), 0u);
    recorder.check(static_cast<_InfoType>(1), "small");
    recorder.check(static_cast<_InfoType>(1), "grows");
    EXPECT_EQ(recorder.getRecordCount(), 2u);
}

TEST(Measure, StopWithoutStartIsReported)
{
    MeasureEnv env("4096");
    Measure recorder;
    testing::internal::CaptureStderr();
    // Without a start there is nothing for stop to pair with; it must say so and return.
    recorder.stop();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Measure::stop:: can't find SchedInfo."), std::string::npos);
}

TEST(Measure, ThreadsMayMarkTogether)
{
    // A small size with a small step makes the memory grow many times while the threads are
    // marking, which is when a record could get lost.
    MeasureEnv env("1024", "1024");
    Measure recorder;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&recorder] {
            for (int i = 0; i < 500; ++i) {
                recorder.start();
                recorder.check(static_cast<_InfoType>(1), "mark");
                recorder.stop();
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    // 4 threads times 500 marks; start and stop add nothing to the count.
    EXPECT_EQ(recorder.getRecordCount(), 2000u);
}
