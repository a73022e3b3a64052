// Forbidden: sound and haptics, played from every gameplay folder, never see the gameplay layer.
#include "flow/GameManager.h"
