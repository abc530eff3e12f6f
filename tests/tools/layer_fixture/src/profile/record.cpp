#include "src/shell/text.h"
