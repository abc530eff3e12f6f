// An upward include and one without its link.
#include "src/profile/record.h"
