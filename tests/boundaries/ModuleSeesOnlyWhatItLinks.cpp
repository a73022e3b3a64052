// Forbidden: the engine core sits below the scene module and cannot see it.
#include "platform/scene/SceneManager.h"
