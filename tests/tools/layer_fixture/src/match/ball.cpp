#include "src/menu/screen.h"
#include "src/profile/record.h"
