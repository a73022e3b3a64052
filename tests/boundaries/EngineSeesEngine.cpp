// Allowed: the engine's modules include one another along their links.
#include "platform/scene/SceneManager.h"
