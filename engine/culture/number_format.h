#pragma once
// Numbers as text in the app's one fixed culture: "," groups thousands, "." is the decimal
// point, "-" the minus sign.
//
// Formats: "N<n>"/"n<n>" grouped with n decimals (2 when n is left out), "F<n>" fixed,
// "D<n>" whole numbers padded with zeros to n digits, "X<n>"/"x<n>" hexadecimal (negative
// whole numbers as their two's complement of the argument's width), "G<n>" or "" general,
// "R" shortest round trip; anything else is a custom pattern of "0" (digit or zero), "#"
// (digit if any), "." (decimal point), "," (grouping between digit places; scaling by 1000
// before the point or at the end), "%" (times 100), quoted or \-escaped literals, and up to
// three ";"-separated sections (positive; negative; zero). "#,#" shows zero as "".
//
// Real numbers are first taken to 15 significant digits (7 for float) and then rounded half
// away from zero, which is how the platform the game was written for formats them; rounding
// of values in code (Round) is half to even instead.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::Culture {

std::string FormatNumber(int value, std::string_view format = "");
std::string FormatNumber(int64_t value, std::string_view format = "");
std::string FormatNumber(float value, std::string_view format = "");
std::string FormatNumber(double value, std::string_view format = "");

// One argument of a composite format.
class FormatArg {
 public:
  FormatArg(int v) : v_(Whole{v, true}) {}               // NOLINT: arguments convert implicitly
  FormatArg(int64_t v) : v_(Whole{v, false}) {}          // NOLINT
  FormatArg(float v) : v_(Real{v, true}) {}              // NOLINT
  FormatArg(double v) : v_(Real{v, false}) {}            // NOLINT
  FormatArg(std::string_view v) : v_(std::string(v)) {}  // NOLINT
  FormatArg(const char* v) : v_(std::string(v)) {}       // NOLINT
  FormatArg(const std::string& v) : v_(v) {}             // NOLINT
  std::string Format(std::string_view format) const;

 private:
  struct Whole {
    int64_t v;
    bool is32;
  };
  struct Real {
    double v;
    bool isFloat;
  };
  std::variant<Whole, Real, std::string> v_;
};

// Composite formatting: "{0}", "{1:n0}", "{0,5}" (right-aligned in 5), "{0,-5}" (left);
// "{{" and "}}" are braces. A bad item or an index without an argument is kept as written
// and logged.
std::string Format(std::string_view composite, const std::vector<FormatArg>& args);
template <class... A>
std::string Format(std::string_view composite, const A&... args) {
  return Format(composite, std::vector<FormatArg>{FormatArg(args)...});
}

// Half to even, the platform's default rounding ("Round(2.5) is 2").
double Round(double value, int digits = 0);
int RoundToInt(double value);

// Whole numbers: blanks around, an optional sign, decimal digits; nothing on anything else
// or on overflow. Real numbers also take a decimal point, "," between thousands and an
// exponent ("1,234.5e3"); "NaN" and "Infinity" are read too.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace engine::Culture
