#pragma once

#include "engine/scene/Component.h"

namespace Corvalis {

/// Tells whether the picture on its object is on screen.
class UpdateVisibility final : public Component {
public:
    bool Visible() const;
};

}  // namespace Corvalis
