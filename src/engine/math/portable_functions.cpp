// The C library's trigonometric, exponential and logarithmic functions round their last bit by the processor: arm64 and
// amd64 differ, and so do amd64 processors with and without fused multiply-adds. The game takes these from here
// instead, written in plain arithmetic that rounds the same everywhere, so that a level plays out the same on any of
// them. Each program links these in place of the library's (see the engine's CMakeLists.txt), and so do the
// libraries that it links, physics included.
//
// Each works in double precision on a reduced argument and rounds once to float, which keeps it within an ulp.

#include <array>
#include <cmath>
#include <cstddef>

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double halfPi = pi / 2;
// ln 2 and pi / 2 in parts whose products with a whole number of up to 20 bits are exact.
constexpr double ln2High = 6.93147180369123816490e-01;
constexpr double ln2Low = 1.90821492927058770002e-10;
constexpr double halfPi1 = 1.57079632673412561417e+00;
constexpr double halfPi2 = 6.07710050630396597660e-11;
constexpr double halfPi3 = 2.02226624879595063154e-21;

/// The coefficients of a power series, from the highest power down, for Horner's rule.
template <std::size_t count, class Term>
constexpr std::array<double, count> Series(Term term) {
    std::array<double, count> coefficients{};
    for (std::size_t i = 0; i < count; ++i) coefficients[i] = term(static_cast<int>(count - 1 - i));
    return coefficients;
}

template <std::size_t count>
double Horner(const std::array<double, count>& coefficients, double x) {
    double sum = 0;
    for (double coefficient : coefficients) sum = sum * x + coefficient;
    return sum;
}

constexpr double Factorial(int n) {
    return n <= 1 ? 1.0 : n * Factorial(n - 1);
}

// sin r = r (1 - r²/3! + r⁴/5! ...), cos r = 1 - r²/2! + r⁴/4! ..., for |r| <= pi / 4.
constexpr auto sineSeries = Series<10>([](int k) { return (k % 2 ? -1 : 1) / Factorial(2 * k + 1); });
constexpr auto cosineSeries = Series<10>([](int k) { return (k % 2 ? -1 : 1) / Factorial(2 * k); });
// atan t = t (1 - t²/3 + t⁴/5 ...), for |t| <= tan(pi / 8).
constexpr auto arctangentSeries = Series<23>([](int k) { return (k % 2 ? -1.0 : 1.0) / (2 * k + 1); });
// e^r = 1 + r + r²/2! ..., for |r| <= ln 2 / 2.
constexpr auto exponentialSeries = Series<16>([](int k) { return 1 / Factorial(k); });
// ln((1 + s) / (1 - s)) = 2 s (1 + s²/3 + s⁴/5 ...), for |s| <= 0.172.
constexpr auto logarithmSeries = Series<12>([](int k) { return 2.0 / (2 * k + 1); });

struct Reduced {
    double angle;  ///< within ±pi / 4
    int quarter;   ///< how many quarter turns were taken off, 0 to 3
};

/// Takes whole quarter turns off a finite angle.
Reduced ReduceAngle(double x) {
    const double turns = std::rint(x * (2 / pi));
    const double angle = ((x - turns * halfPi1) - turns * halfPi2) - turns * halfPi3;
    // The remainder is exact, and avoids converting a number too large for an int.
    const int quarter = static_cast<int>(std::fmod(turns, 4.0));
    return {angle, quarter < 0 ? quarter + 4 : quarter};
}

double SineNear(double r) {
    return r * Horner(sineSeries, r * r);
}

double CosineNear(double r) {
    return Horner(cosineSeries, r * r);
}

/// atan for 0 <= t <= 1.
double ArctangentOfFraction(double t) {
    // Past tan(pi / 8), atan t = pi / 4 + atan((t - 1) / (t + 1)), which is closer to 0.
    double offset = 0;
    if (t > 0.41421356237309503) {
        offset = pi / 4;
        t = (t - 1) / (t + 1);
    }
    return offset + t * Horner(arctangentSeries, t * t);
}

double Arctangent2(double y, double x) {
    if (std::isnan(x) || std::isnan(y)) return x + y;
    const double ay = std::fabs(y), ax = std::fabs(x);
    double angle;
    if (std::isinf(ax) && std::isinf(ay)) {
        angle = pi / 4;
    } else if (ay == 0) {
        angle = 0;
    } else if (ay <= ax) {
        angle = ArctangentOfFraction(ay / ax);
    } else {
        angle = halfPi - ArctangentOfFraction(ax / ay);
    }
    if (std::signbit(x)) angle = pi - angle;
    return std::copysign(angle, y);
}

double Exponential(double x) {
    if (std::isnan(x)) return x;
    if (x > 709.8) return HUGE_VAL;
    if (x < -745.2) return 0;
    const double k = std::rint(x * (1 / 0.69314718055994530942));
    const double r = (x - k * ln2High) - k * ln2Low;
    return std::ldexp(Horner(exponentialSeries, r), static_cast<int>(k));
}

double Logarithm(double x) {
    if (std::isnan(x) || x == HUGE_VAL) return x;
    if (x == 0) return -HUGE_VAL;
    if (x < 0) return NAN;
    int exponent;
    double mantissa = std::frexp(x, &exponent);
    if (mantissa < 0.70710678118654752440) {
        mantissa *= 2;
        exponent -= 1;
    }
    const double s = (mantissa - 1) / (mantissa + 1);
    return exponent * ln2High + (exponent * ln2Low + s * Horner(logarithmSeries, s * s));
}

double Power(double x, double y) {
    if (y == 0 || x == 1) return 1;
    if (std::isnan(x) || std::isnan(y)) return x + y;
    const bool whole = std::rint(y) == y;
    const bool odd = whole && std::fabs(y) < 9007199254740992.0 && std::fmod(y, 2.0) != 0;
    if (std::isinf(y)) return std::fabs(x) == 1 ? 1.0 : (std::fabs(x) > 1) == (y > 0) ? HUGE_VAL : 0.0;
    if (x == 0) return y > 0 ? (odd ? x : 0.0) : (odd ? std::copysign(HUGE_VAL, x) : HUGE_VAL);
    if (x < 0) {
        if (!whole) return NAN;
        const double magnitude = x == -HUGE_VAL ? Power(HUGE_VAL, y) : Exponential(y * Logarithm(-x));
        return odd ? -magnitude : magnitude;
    }
    if (x == HUGE_VAL) return y > 0 ? HUGE_VAL : 0.0;
    return Exponential(y * Logarithm(x));
}

}  // namespace

extern "C" {

float sinf(float x) noexcept {
    if (x == 0 || !std::isfinite(x)) return x == 0 ? x : x - x;
    const auto [r, quarter] = ReduceAngle(x);
    const double values[] = {SineNear(r), CosineNear(r), -SineNear(r), -CosineNear(r)};
    return static_cast<float>(values[quarter]);
}

float cosf(float x) noexcept {
    if (!std::isfinite(x)) return x - x;
    const auto [r, quarter] = ReduceAngle(x);
    const double values[] = {CosineNear(r), -SineNear(r), -CosineNear(r), SineNear(r)};
    return static_cast<float>(values[quarter]);
}

void sincosf(float x, float* sine, float* cosine) noexcept {
    *sine = sinf(x);
    *cosine = cosf(x);
}

float tanf(float x) noexcept {
    if (x == 0 || !std::isfinite(x)) return x == 0 ? x : x - x;
    const auto [r, quarter] = ReduceAngle(x);
    const double sine = SineNear(r), cosine = CosineNear(r);
    return static_cast<float>(quarter % 2 ? -cosine / sine : sine / cosine);
}

float atan2f(float y, float x) noexcept {
    return static_cast<float>(Arctangent2(y, x));
}

float atanf(float x) noexcept {
    return static_cast<float>(Arctangent2(x, 1));
}

float asinf(float x) noexcept {
    if (!(std::fabs(x) <= 1)) return NAN;
    const double side = std::sqrt((1 - static_cast<double>(x)) * (1 + static_cast<double>(x)));
    return static_cast<float>(Arctangent2(x, side));
}

float acosf(float x) noexcept {
    if (!(std::fabs(x) <= 1)) return NAN;
    const double side = std::sqrt((1 - static_cast<double>(x)) * (1 + static_cast<double>(x)));
    return static_cast<float>(Arctangent2(side, x));
}

float tanhf(float x) noexcept {
    if (std::isnan(x)) return x;
    const double ax = std::fabs(x);
    double magnitude;
    if (ax > 10) {
        magnitude = 1;
    } else if (ax < 1e-4) {
        magnitude = ax - ax * ax * ax / 3;
    } else {
        const double e = Exponential(2 * ax);
        magnitude = (e - 1) / (e + 1);
    }
    return static_cast<float>(std::copysign(magnitude, x));
}

float expf(float x) noexcept {
    return static_cast<float>(Exponential(x));
}

float exp2f(float x) noexcept {
    if (!std::isfinite(x)) return static_cast<float>(Exponential(x));
    if (x > 130) return HUGE_VALF;
    if (x < -160) return 0;
    // The whole part scales exactly, and only the rest goes through e^r.
    const double whole = std::rint(x);
    return static_cast<float>(std::ldexp(Exponential((x - whole) * 0.69314718055994530942), static_cast<int>(whole)));
}

float logf(float x) noexcept {
    return static_cast<float>(Logarithm(x));
}

float powf(float x, float y) noexcept {
    return static_cast<float>(Power(x, y));
}

double log(double x) noexcept {
    return Logarithm(x);
}

double pow(double x, double y) noexcept {
    return Power(x, y);
}

}  // extern "C"
