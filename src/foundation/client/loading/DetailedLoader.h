#pragma once

#include "foundation/client/loading/LoadStatistics.h"
#include "platform/events/EventDispatcher.h"
#include "platform/load/TextLoader.h"
#include "platform/loop/Scheduler.h"

namespace client::loading {

// The platform's loader, logging every notification of a load and the load speed, with totals
// shared by all loads of the process. It changes nothing in how a load ends.
class DetailedLoader : public platform::load::TextLoader {
public:
    DetailedLoader();
    explicit DetailedLoader(platform::loop::Scheduler& scheduler);

    // Starts the load as the platform's loader does, after noting the request and the time.
    void load(const platform::net::UrlRequest& request);

    static const LoadStatistics& totals();
    std::string className() const override { return "DetailedLoader"; }

private:
    void progressHandler(const platform::events::EventPtr& event);
    void completeHandler(const platform::events::EventPtr& event);
    void logged(const char* handler, const platform::events::EventPtr& event);

    platform::loop::Scheduler& _scheduler;
    platform::net::UrlRequest _request;
    double _startTime = 0;
    platform::events::Subscriptions _handlers;
};

} // namespace client::loading
