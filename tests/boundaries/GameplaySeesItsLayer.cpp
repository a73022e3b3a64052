// Allowed: a gameplay subsystem sees the whole gameplay layer and the bottom subsystems.
#include "flow/GameManager.h"
#include "remote/ABTestHandler.h"
#include "ui/UI.h"
