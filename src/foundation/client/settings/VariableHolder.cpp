#include "foundation/client/settings/VariableHolder.h"

#include "foundation/client/util/Constants.h"
#include "foundation/logging/Logger.h"

#include <sstream>
#include <stdexcept>

namespace client::settings {

namespace {

const std::shared_ptr<logging::Logger>& logger() {
    static const auto instance = logging::Logger::getLogger("net.Lumora.online.client.VariableHolder");
    return instance;
}

bool instantiating = false;

std::string textOf(const void* factory) {
    if (!factory) {
        return "null";
    }
    std::ostringstream out;
    out << "[object IServiceFactory " << factory << "]";
    return out.str();
}

} // namespace

VariableHolder& VariableHolder::getInstance() {
    static VariableHolder& instance = []() -> VariableHolder& {
        instantiating = true;
        static VariableHolder holder;
        instantiating = false;
        return holder;
    }();
    return instance;
}

VariableHolder::VariableHolder() {
    if (!instantiating) {
        throw std::logic_error(
            "Error: Instantiation failed: Use VariableHolder.getInstance() instead of new.");
    }
}

VariableHolder::Point VariableHolder::getScaleFactors(double baseWidth, double baseHeight) const {
    return Point{util::Constants::STAGE_WIDTH * baseWidth / _contentSize.x,
                 util::Constants::STAGE_HEIGHT * baseHeight / _contentSize.y};
}

std::shared_ptr<VariableHolder::ServiceFactory> VariableHolder::getServiceFactory() const {
    logger()->fine("getServiceFactory invoked. factory = " + textOf(_serviceFactory.get()));
    return _serviceFactory;
}

void VariableHolder::setServiceFactory(std::shared_ptr<ServiceFactory> factory) {
    logger()->fine("setServiceFactory invoked. factory = " + textOf(factory.get()));
    _serviceFactory = std::move(factory);
}

} // namespace client::settings
