#pragma once

#include "support/RenderFixture.h"
#include "support/UiFixture.h"

namespace testing_support {

// A canvas in the real window, drawn by the render system's frame.
using UiRenderFixture = BasicUiFixture<RenderFixture>;

}  // namespace testing_support
