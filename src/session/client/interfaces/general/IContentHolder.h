#pragma once

#include "platform/Object.h"

namespace client::interfaces::general {

// A root clip that the host makes the current content (currentContent of the settings). The
// services below the game framework reach the content inside it through this, since they cannot
// know the framework's own content contract.
class IContentHolder {
public:
    virtual ~IContentHolder() = default;

    // The content object; none for a placeholder clip.
    virtual platform::ObjectPtr heldContent() const = 0;
};

// Marks a content of the action/logic/view framework, whose popups take their texts from the
// framework's common texts. The framework's content contract extends it.
class IFrameworkContent {
public:
    virtual ~IFrameworkContent() = default;
};

} // namespace client::interfaces::general
