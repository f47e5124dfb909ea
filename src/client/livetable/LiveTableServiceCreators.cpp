/*
 * Stores in the shared creators object a callable that makes the betting service for a given
 * factory; no service is built until something calls it.
 */
#include "client/livetable/LiveTableServiceCreators.h"

#include "client/betting/BettingServices.h"
#include "client/service/ServiceCreators.h"

namespace client::livetable {

void LiveTableServiceCreators::provideToServiceFactories() {
    auto& creators = service::ServiceCreators::instance();
    creators.betting = [](const auto& factory) { return betting::BettingServices::create(factory); };
}

} // namespace client::livetable
