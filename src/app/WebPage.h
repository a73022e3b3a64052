#pragma once

#include <memory>

#include "app/GameRun.h"

namespace app {

// Hands a started run to the page: the browser's animation frames play its frames from now on,
// and the page's `webhero.dump()` reads its state. When the run is over (the bot's levels are
// played, or its frames) the page is told its exit code.
void PlayInPage(std::unique_ptr<PlayingRun> playing);

}  // namespace app
