#include "src/shell/decimal_extensions.h"

#include <cmath>
#include <stdexcept>

namespace slamvik {

// Taking half a unit off and rounding to the nearest, ties to even, would cut 3 to 2 and 1.3
// to 1.2 at one place; the cut is made on the scaled value instead.
double DecimalExtensions::TruncateEx(double value, int decimalPlaces) {
  if (decimalPlaces < 0) throw std::invalid_argument("decimalPlaces must be greater than or equal to 0.");
  if (!std::isfinite(value)) return value;
  const double scale = std::pow(10.0, decimalPlaces);
  const double scaled = value * scale;
  if (!std::isfinite(scaled)) return value;
  // 0.29 scales to 28.999999999999996: a value that lands a hair from a whole number is that
  // number, as the decimal it stands for would be.
  const double nearest = std::round(scaled);
  const double cut =
      std::fabs(scaled - nearest) <= 1e-9 * std::fmax(1.0, std::fabs(scaled)) ? nearest : std::trunc(scaled);
  return cut / scale;
}

}  // namespace slamvik
