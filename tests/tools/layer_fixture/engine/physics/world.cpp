#include "engine/physics/detail/world.h"

#include "engine/core/log.h"
