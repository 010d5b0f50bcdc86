/*
 * Draws frames on an OffscreenPlatform and reads them back as a Picture; Shoot builds on Draw, and
 * the Color matcher then judges single pixels.
 */
#include "support/drawing_test.h"

namespace Engine {

std::unique_ptr<WindowlessPlatform> DrawingTest::MakePlatform() {
    return std::make_unique<OffscreenPlatform>(options);
}

Picture DrawingTest::Draw() {
    // Throws std::bad_cast when a derived fixture has made another kind of platform.
    auto& platform = dynamic_cast<OffscreenPlatform&>(GetPlatform());
    // Has to come before RunFrames, because it asks for the coming frame to be drawn.
    platform.DrawNextFrame();
    RunFrames();
    return platform.ReadScreen();
}

Picture DrawingTest::Shoot(const std::string& name) {
    Picture picture = Draw();
    if (const char* folder = std::getenv("KELVRIM_SHOTS")) {
        WriteFile(std::filesystem::path(folder) / (name + ".png"), picture.ToPng());
    }
    return picture;
}

// Leaves alpha out, so colours that differ only there still match.
testing::Matcher<Color> LooksLike(Color expected, float tolerance) {
    const auto channel = [&](const char* name, float Color::*member) {
        return testing::Field(name, member, testing::FloatNear(expected.*member, tolerance));
    };
    return testing::AllOf(channel("r", &Color::r), channel("g", &Color::g), channel("b", &Color::b));
}

void PrintTo(const Color& color, std::ostream* out) {
    *out << fmt::format("({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.r, color.g, color.b, color.a);
}

}  // namespace Engine
