/*
 * Wraps the platform's text loader with handlers that log its notifications and measure speed from
 * the moment the load began. A progress event whose loaded bytes equal its total counts as a
 * finished load and feeds the process-wide totals; the completion event itself adds nothing to
 * them. Subscriptions are made afresh for each load and dropped on completion.
 */
#include "foundation/client/loading/DetailedLoader.h"

#include "foundation/logging/Logger.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/net/ErrorEvent.h"
#include "platform/net/HttpStatusEvent.h"
#include "platform/net/ProgressEvent.h"

#include <cmath>
#include <sstream>

namespace client::loading {

namespace {

const std::shared_ptr<logging::Logger>& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.loading.DetailedLoader");
    return instance;
}

// One object for all loaders, built on first use; totals() hands out this same object, so it
// changes as loads finish.
LoadStatistics& statistics() {
    static LoadStatistics totals;
    return totals;
}

// Default stream formatting keeps six significant digits without trailing zeros: 250 prints as
// 250, while 1234567 prints as 1.23457e+06.
std::string number(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

std::string describe(const platform::events::EventPtr& event) {
    return "[" + event->className() + " type=\"" + event->type() + "\"]";
}

} // namespace

DetailedLoader::DetailedLoader() : DetailedLoader(platform::loop::CurrentScheduler::get()) {}

DetailedLoader::DetailedLoader(platform::loop::Scheduler& scheduler)
    : TextLoader(scheduler), _scheduler(scheduler) {}

const LoadStatistics& DetailedLoader::totals() {
    return statistics();
}

void DetailedLoader::load(const platform::net::UrlRequest& request) {
    _request = request;
    _startTime = _scheduler.now();
    // Drops the handlers of an earlier load, which would otherwise log each notification twice
    // when the loader is used again.
    _handlers.clear();
    _handlers.add(*this, COMPLETE, [this](const auto& event) { completeHandler(event); });
    _handlers.add(*this, platform::net::HttpStatusEvent::HTTP_STATUS,
                  [this](const auto& event) { logged("httpStatusHandler", event); });
    _handlers.add(*this, platform::net::ErrorEvent::IO_ERROR,
                  [this](const auto& event) { logged("ioErrorHandler", event); });
    _handlers.add(*this, OPEN, [this](const auto& event) { logged("openHandler", event); });
    _handlers.add(*this, platform::net::ProgressEvent::PROGRESS,
                  [this](const auto& event) { progressHandler(event); });
    // Started after the handlers are in place, so that notifications sent during the start are
    // logged too.
    TextLoader::load(request);
}

void DetailedLoader::progressHandler(const platform::events::EventPtr& event) {
    auto progress = std::dynamic_pointer_cast<platform::net::ProgressEvent>(event);
    if (!progress) {
        return;
    }
    const double elapsed = _scheduler.now() - _startTime;
    // Bytes per millisecond equal thousands of bytes per second: 50000 bytes in 200 ms give 250.
    const double speed = LoadStatistics::speed(progress->bytesLoaded(), elapsed);
    if (progress->bytesLoaded() == progress->bytesTotal()) {
        auto& totals = statistics();
        totals.addCompletedLoad(progress->bytesLoaded(), elapsed);
        logger()->fine("load completed (REQ = " + _request.url + "). TotalBytesLoaded = " +
                       number(totals.BYTES_TOTAL) + ", AVG_SPEED = " + number(totals.AVG_SPEED) +
                       "kb/s, Total time used = " + number(std::round(totals.LOAD_TIME_TOTAL)) + "s");
    }
    logger()->finest("progressHandler (REQ = " + _request.url +
                     "): bytesLoaded=" + std::to_string(progress->bytesLoaded()) +
                     ", bytesTotal=" + std::to_string(progress->bytesTotal()) +
                     ", speed= " + number(std::round(speed)) + "kb/s");
}

void DetailedLoader::completeHandler(const platform::events::EventPtr& event) {
    logged("completeHandler", event);
    // Only completion unsubscribes; after an IO error the handlers stay until the next load.
    _handlers.clear();
}

void DetailedLoader::logged(const char* handler, const platform::events::EventPtr& event) {
    logger()->finest(std::string(handler) + ": " + describe(event));
}

} // namespace client::loading
