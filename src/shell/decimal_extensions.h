#pragma once
// Decimal helpers (our decimals are doubles).

#include "src/slamvik.h"

namespace slamvik::DecimalExtensions {

// The value cut towards zero to `decimalPlaces` places: 1.239 gives 1.23 and -1.239 gives -1.23
// at two, and a value with no more places comes back as it is (3 at none is 3). A negative
// count throws std::invalid_argument "decimalPlaces must be greater than or equal to 0.".
double TruncateEx(double value, int decimalPlaces);

}  // namespace slamvik::DecimalExtensions
