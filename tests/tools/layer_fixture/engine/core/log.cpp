#include "engine/physics/detail/world.h"
