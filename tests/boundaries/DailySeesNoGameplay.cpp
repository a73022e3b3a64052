// Forbidden: the daily challenges, told of progress by every gameplay folder, never see the
// gameplay layer; the HUD's coins learn of a paid reward by an event.
#include "meta/CoinAnimation.h"
