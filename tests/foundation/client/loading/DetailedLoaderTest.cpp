/*
 * Checks the byte and speed totals kept for finished loads, and a loader that logs each step of a
 * load, adds it to those totals and still reports completion to its owner. The loader test reads a
 * real temporary file and moves a manual scheduler forward to carry the load out.
 */
#include "foundation/client/loading/DetailedLoader.h"
#include "foundation/logging/Logger.h"
#include "foundation/logging/LoggingSupport.h"
#include "platform/loop/ManualScheduler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

using client::loading::DetailedLoader;
using client::loading::LoadStatistics;

// Speeds are bytes per millisecond, while the total time is in seconds: 10 + 100 ms give 0.11. The
// loads run at 1000 / 10 = 100 and 3000 / 100 = 30, with shares of 1/4 and 3/4 of the 4000 bytes,
// so the average is 25 + 22.5 = 47.5. A load that takes no time gives infinity, not an error.
TEST(LoadStatisticsTest, WeighsEachLoadsSpeedByItsShareOfTheBytes) {
    LoadStatistics totals;
    totals.addCompletedLoad(1000, 10);
    EXPECT_DOUBLE_EQ(totals.AVG_SPEED, 100);
    totals.addCompletedLoad(3000, 100);
    EXPECT_DOUBLE_EQ(totals.BYTES_TOTAL, 4000);
    EXPECT_DOUBLE_EQ(totals.LOAD_TIME_TOTAL, 0.11);
    EXPECT_DOUBLE_EQ(totals.AVG_SPEED, 100 * 0.25 + 30 * 0.75);
    EXPECT_TRUE(std::isinf(LoadStatistics::speed(5, 0)));
}

TEST(DetailedLoaderTest, LogsTheLoadAndStillEndsItForItsOwner) {
    const auto path = std::filesystem::temp_directory_path() / "velbrook-detailed-loader.txt";
    std::ofstream(path) << "twelve bytes";
    auto log = logging::Logger::getLogger("net.Lumora.online.client.loading.DetailedLoader");
    auto publisher = std::make_shared<logging::testing::RecordingPublisher>();
    // The level is opened fully so that the detailed messages reach the publisher.
    log->setLevel(&logging::Level::ALL);
    log->addPublisher(publisher);

    platform::loop::ManualScheduler scheduler;
    auto loader = std::make_shared<DetailedLoader>(scheduler);
    bool completed = false;
    loader->addEventListener(DetailedLoader::COMPLETE, [&](const auto&) { completed = true; });
    // The totals are shared by all loaders in the process, so the test compares the growth of 12
    // bytes and not an absolute value.
    const double before = DetailedLoader::totals().BYTES_TOTAL;
    loader->load(platform::net::UrlRequest(path.string()));
    scheduler.advance(5);
    // The logger outlives the test. The publisher and the file are removed before the checks,
    // because a failing ASSERT returns at once and would leave them behind.
    log->removePublisher(publisher);
    std::filesystem::remove(path);

    EXPECT_TRUE(completed);
    EXPECT_EQ(loader->data(), "twelve bytes");
    EXPECT_DOUBLE_EQ(DetailedLoader::totals().BYTES_TOTAL, before + 12);
    const auto& lines = publisher->received();
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines.front().starts_with("openHandler: [Event type=\"open\"]"));
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [&](const auto& line) {
                               return line.starts_with("load completed (REQ = " + path.string() +
                                                       "). TotalBytesLoaded = ");
                           }),
              lines.end());
    EXPECT_TRUE(lines.back().starts_with("completeHandler: "));
}
