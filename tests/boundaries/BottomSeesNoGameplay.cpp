// Forbidden: the remote values, a bottom game subsystem, never see the gameplay layer.
#include "flow/GameManager.h"
