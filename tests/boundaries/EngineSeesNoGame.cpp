// Forbidden: no engine module sees a game folder.
#include "hero/Player.h"
