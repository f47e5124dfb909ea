#pragma once

#include "mvc/online/mvc/client/interfaces/logic/LogicBase.h"

namespace common::logic {

// Takes the common real-play offer's place and handles none of its actions, so its periodic
// popup never shows; the layer's idle dialog chain offers real play instead.
class BrivaneRealPlayLogic : public online::mvc::client::interfaces::logic::LogicBase {
public:
    using LogicBase::LogicBase;
};

} // namespace common::logic
