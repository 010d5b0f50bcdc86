#include <bit>
#include <cmath>
#include <limits>

#include "support/scene_test.h"

namespace Engine {
namespace {

constexpr float inf = std::numeric_limits<float>::infinity();
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

/// How many floats lie between the two.
long Ulps(float value, long double exact) {
    const float rounded = static_cast<float>(exact);
    const auto order = [](float x) {
        const auto bits = static_cast<std::int32_t>(std::bit_cast<std::uint32_t>(x));
        return bits < 0 ? std::numeric_limits<std::int32_t>::min() - bits : bits;
    };
    return std::labs(static_cast<long>(order(value)) - order(rounded));
}

/// Inputs spread over -span..span, with the ends and zero.
std::vector<float> Sweep(float span, int count = 20001) {
    std::vector<float> inputs;
    for (int i = 0; i < count; ++i) inputs.push_back(span * (2.0f * i / (count - 1) - 1));
    return inputs;
}

TEST(PortableFunctions, StayWithinAnUlpOfTheExactValue) {
    struct Case {
        const char* name;
        float span;
        float (*function)(float);
        long double (*exact)(long double);
    };
    const Case cases[] = {
        {"sin", 40, [](float x) { return std::sin(x); }, [](long double x) { return std::sin(x); }},
        {"cos", 40, [](float x) { return std::cos(x); }, [](long double x) { return std::cos(x); }},
        {"tan", 1.5f, [](float x) { return std::tan(x); }, [](long double x) { return std::tan(x); }},
        {"asin", 1, [](float x) { return std::asin(x); }, [](long double x) { return std::asin(x); }},
        {"acos", 1, [](float x) { return std::acos(x); }, [](long double x) { return std::acos(x); }},
        {"atan", 50, [](float x) { return std::atan(x); }, [](long double x) { return std::atan(x); }},
        {"tanh", 12, [](float x) { return std::tanh(x); }, [](long double x) { return std::tanh(x); }},
        {"exp", 80, [](float x) { return std::exp(x); }, [](long double x) { return std::exp(x); }},
        {"exp2", 120, [](float x) { return std::exp2(x); }, [](long double x) { return std::exp2(x); }},
        {"log", 1e6f, [](float x) { return std::log(std::fabs(x)); },
         [](long double x) { return std::log(std::fabs(x)); }},
    };
    for (const Case& c : cases) {
        long worst = 0;
        for (float x : Sweep(c.span)) {
            if (c.name == std::string_view("log") && x == 0) continue;
            worst = std::max(worst, Ulps(c.function(x), c.exact(x)));
        }
        EXPECT_LE(worst, 1) << c.name;
    }
    long worst = 0;
    for (float y : Sweep(3, 201)) {
        for (float x : Sweep(3, 201)) {
            worst = std::max(worst, Ulps(std::atan2(y, x), std::atan2(static_cast<long double>(y), x)));
            if (x > 0)
                worst = std::max(worst, Ulps(std::pow(x, y * 10), std::pow(static_cast<long double>(x), y * 10)));
        }
    }
    EXPECT_LE(worst, 1) << "atan2 and pow";
    EXPECT_NEAR(std::pow(3.0, 0.5), std::sqrt(3.0), 1e-15);
    EXPECT_NEAR(std::log(1e-300), -300 * std::log(10.0), 1e-12);
}

TEST(PortableFunctions, KeepTheCLibrarysEdges) {
    const auto same = [](float a, float b) {
        return std::isnan(a) ? std::isnan(b) : std::bit_cast<int>(a) == std::bit_cast<int>(b);
    };
    struct Case {
        float value, expected;
    };
    const Case cases[] = {
        {std::sin(-0.0f), -0.0f},
        {std::sin(inf), nan},
        {std::cos(nan), nan},
        {std::tan(-0.0f), -0.0f},
        {std::asin(1.5f), nan},
        {std::acos(-1.0f), std::numbers::pi_v<float>},
        {std::atan(-inf), -std::numbers::pi_v<float> / 2},
        {std::atan2(0.0f, -0.0f), std::numbers::pi_v<float>},
        {std::atan2(-0.0f, 1.0f), -0.0f},
        {std::atan2(inf, -inf), 3 * std::numbers::pi_v<float> / 4},
        {std::tanh(-inf), -1.0f},
        {std::tanh(-0.0f), -0.0f},
        {std::exp(-inf), 0.0f},
        {std::exp(100.0f), inf},
        {std::exp2(-150.0f), 0.0f},
        {std::exp2(10.0f), 1024.0f},
        {std::log(0.0f), -inf},
        {std::log(-1.0f), nan},
        {std::log(1.0f), 0.0f},
        {std::pow(-2.0f, 3.0f), -8.0f},
        {std::pow(-2.0f, 0.5f), nan},
        {std::pow(nan, 0.0f), 1.0f},
        {std::pow(-0.0f, -3.0f), -inf},
        {std::pow(-1.0f, inf), 1.0f},
        {std::pow(0.5f, inf), 0.0f},
        {std::pow(2.0f, -inf), 0.0f},
        {std::pow(-inf, 3.0f), -inf},
        {std::pow(4.0f, 0.5f), 2.0f},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_TRUE(same(cases[i].value, cases[i].expected)) << "case " << i << ": " << cases[i].value;
    }
}

// Every processor gives these very bits. The C library's own functions gave others on arm64 than on amd64, and others
// again on amd64 processors without fused multiply-adds.
TEST(PortableFunctions, RoundTheSameOnEveryProcessor) {
    std::uint64_t sum = 0;
    const auto add = [&](float value) { sum = (sum ^ std::bit_cast<std::uint32_t>(value)) * 0x100000001b3; };
    for (float x : Sweep(20, 4001)) {
        add(std::sin(x));
        add(std::cos(x));
        add(std::tan(x));
        add(std::atan(x));
        add(std::atan2(x, 1.5f - x));
        add(std::asin(x / 20));
        add(std::acos(x / 20));
        add(std::tanh(x));
        add(std::exp(x));
        add(std::exp2(x));
        add(std::log(std::fabs(x) + 0.01f));
        add(std::pow(std::fabs(x) + 0.01f, x / 4));
        add(static_cast<float>(std::log(static_cast<double>(std::fabs(x)) + 0.01)));
        add(static_cast<float>(std::pow(static_cast<double>(std::fabs(x)) + 0.01, x / 4.0)));
    }
    EXPECT_EQ(sum, 0x54ce5b33ff75599bu);
}

}  // namespace
}  // namespace Engine
