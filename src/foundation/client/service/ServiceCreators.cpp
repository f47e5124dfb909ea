/*
 * Holds the process's single set of creators, built on first use.
 */
#include "foundation/client/service/ServiceCreators.h"

namespace client::service {

ServiceCreators& ServiceCreators::instance() {
    static ServiceCreators creators;
    return creators;
}

} // namespace client::service
