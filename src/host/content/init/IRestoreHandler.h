#pragma once

#include "session/client/interfaces/general/model/InitDataModel.h"

#include <vector>

namespace content::init {

// Decides, on the game session's first accepted Init answer, whether an unfinished game is
// restored before the game loads.
class IRestoreHandler {
public:
    virtual ~IRestoreHandler() = default;
    // True when restoring one of them has begun (its own Init answer follows); false when there
    // is nothing to restore.
    virtual bool
    checkRestore(const std::vector<client::interfaces::general::model::RestoreDataModelPtr>& restoreList) = 0;
};

} // namespace content::init
