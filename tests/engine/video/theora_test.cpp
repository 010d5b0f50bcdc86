/*
 * Writes small Theora videos and reads them back, checking size, frame order, orientation and
 * rewinding, and that bytes without a video are refused.
 */
#include "engine/video/theora.h"

#include <gmock/gmock.h>

#include "engine/base/error.h"

namespace Engine {
namespace {

/// A frame that is one colour above and another below, so that a picture upside down shows.
Picture TwoColours(Color top, Color bottom) {
    // Row 0 is the bottom one, so rows from half the height upwards take the top colour.
    Picture picture = Picture::Blank(48, 32);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) picture.Set(x, y, y >= picture.height / 2 ? top : bottom);
    }
    return picture;
}

float Difference(Color a, Color b) {
    // The largest difference among the three channels; alpha is left out.
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

TEST(TheoraTest, FramesComeBackInOrderAndTheRightWayUpAndAgainAfterARewind) {
    const Color red = Color::Hex(0xFF4557), blue = Color::Hex(0x2563FF), yellow = Color::Hex(0xFFC62E);
    TheoraEncoder encoder(48, 32, 15);
    encoder.Add(TwoColours(red, blue));
    encoder.Add(TwoColours(yellow, red));
    encoder.Add(TwoColours(blue, yellow));
    // Refused for its size, and it leaves no frame behind: the count below is 3.
    EXPECT_THROW(encoder.Add(Picture::Blank(32, 32)), Error);

    TheoraDecoder decoder(encoder.Finish());
    EXPECT_EQ(decoder.Width(), 48);
    EXPECT_EQ(decoder.Height(), 32);
    EXPECT_EQ(decoder.FramesPerSecond(), 15);
    EXPECT_EQ(decoder.FrameCount(), 3);
    const std::pair<Color, Color> frames[] = {{red, blue}, {yellow, red}, {blue, yellow}};
    for (int pass = 0; pass < 2; ++pass) {
        Picture picture;
        for (const auto& [top, bottom] : frames) {
            ASSERT_TRUE(decoder.Next(picture));
            // Sampled far from the border at row 16, and with slack, because Theora coding is
            // lossy.
            EXPECT_LT(Difference(picture.At(24, 28), top), 0.08f) << pass;
            EXPECT_LT(Difference(picture.At(24, 3), bottom), 0.08f) << pass;
        }
        EXPECT_FALSE(decoder.Next(picture));
        decoder.Rewind();
    }
}

TEST(TheoraTest, BytesWithoutAVideoAreRefused) {
    EXPECT_THAT([] { TheoraDecoder("not a video"); }, testing::ThrowsMessage<Error>(testing::HasSubstr("no Theora")));
    TheoraEncoder encoder(16, 16, 10);
    std::string file = encoder.Finish();
    // An encoder that was given no frame still writes a file that opens; the first 40 bytes of it
    // are not enough.
    EXPECT_EQ(TheoraDecoder(file).FrameCount(), 0);
    EXPECT_THAT([&] { TheoraDecoder(file.substr(0, 40)); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("no Theora")));
}

}  // namespace
}  // namespace Engine
