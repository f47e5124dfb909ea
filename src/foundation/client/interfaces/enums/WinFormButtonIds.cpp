/*
 * Gives out every button id in one array, copied from the constants on the first call and kept
 * afterwards.
 */
#include "foundation/client/interfaces/enums/WinFormButtonIds.h"

namespace client::interfaces::enums {

const std::array<std::string, 9>& WinFormButtonIds::all() {
    static const std::array<std::string, 9> ids{OK,     CANCEL,   CASHIER,       YES,          NO,
                                                RELOAD, TO_LOBBY, PLAY_FOR_REAL, CONTINUE_DEMO};
    return ids;
}

} // namespace client::interfaces::enums
