#include "foundation/game/GameManager.h"
