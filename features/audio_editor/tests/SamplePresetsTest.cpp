// The preset texts expanded from their first half, and their pictures.
#include "features/audio_editor/SamplePresets.h"
#include "features/audio_editor/AudioSampleIds.h"
#include "features/audio_editor/ResponsePlot.h"
#include "features/audio_editor/tests/ExpectedPresets.h"

#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>
#include <set>

namespace {

// The even form mirrors all 32 words about the gap between words 15 and 16, so 3516 stands twice
// in the middle and FFE6 at both ends. The odd form has a single centre, 536C at word 15, and
// fills word 31 with 0000.
TEST(SamplePresets, EvenAndOddFormsExpand)
{
    EXPECT_EQ(sulvet::PresetText(1, 1),
        "FFE60002008BFFC80075FFA0FD9B0132FE0E0280073EFB7706D8F28DE2593516"
        "3516E259F28D06D8FB77073E0280FE0E0132FD9BFFA00075FFC8008B0002FFE6");
    EXPECT_EQ(sulvet::PresetText(4, 1),
        "FDF9FF1903C9FFD1032AFCC0F8F9FCBFF7B0073B086F06E0130EEBDA0D9F536C"
        "0D9FEBDA130E06E0086F073BF7B0FCBFF8F9FCC0032AFFD103C9FF19FDF90000");
}

TEST(SamplePresets, EveryPresetHasItsOwnTextAndPicture)
{
    for (const sulvet_test::ExpectedPreset& expected : sulvet_test::kExpectedPresets) {
        // Names the row as family/preset in a failure, since the expectations below only print
        // texts and picture ids.
        SCOPED_TRACE(std::to_string(expected.family) + "/" + std::to_string(expected.preset));
        EXPECT_EQ(sulvet::PresetText(expected.family, expected.preset), sulvet_test::ExpectedText(expected));
        EXPECT_EQ(sulvet::PresetPicture(expected.family, expected.preset), expected.picture);
    }
}

TEST(SamplePresets, EveryPresetIsAWholeTextAndOutsideIsNothing)
{
    // A set drops duplicates and keeps its ids sorted. Its size shows that 7 families of 5 presets
    // share no picture, and its two ends are the lowest and highest id.
    std::set<int> pictures;
    for (int family = 1; family <= sulvet::kFamilies; ++family)
        for (int preset = 1; preset <= sulvet::kPresetsPerFamily; ++preset) {
            const auto text = sulvet::PresetText(family, preset);
            ASSERT_TRUE(text.has_value());
            EXPECT_EQ(text->size(), 128u);
            EXPECT_EQ(text->find_first_not_of("0123456789ABCDEF"), std::string::npos);
            pictures.insert(sulvet::PresetPicture(family, preset));
        }
    EXPECT_EQ(pictures.size(), 35u);
    EXPECT_EQ(*pictures.begin(), IDB_EQG_FIRST_PICTURE);
    EXPECT_EQ(*pictures.rbegin(), IDB_EQG_LAST_PICTURE);
    EXPECT_FALSE(sulvet::PresetText(0, 1));
    EXPECT_FALSE(sulvet::PresetText(8, 1));
    EXPECT_FALSE(sulvet::PresetText(1, 6));
    // Outside the table the text is an empty optional, but the picture is the id 0.
    EXPECT_EQ(sulvet::PresetPicture(8, 1), 0);
}

TEST(SamplePresets, MagnitudeOfASingleTap)
{
    // Only the centre word, 0.5: flat at one half.
    std::string text(128, '0');
    // The centre is word 15, which starts at character 60. 4000 is 16384 / 32768 = 0.5, and with
    // the other taps zero the frequency drops out of the sum.
    text.replace(15 * 4, 4, "4000");
    EXPECT_NEAR(sulvet::TextMagnitude(text, 0.0), 0.5, 1e-12);
    EXPECT_NEAR(sulvet::TextMagnitude(text, 2.7), 0.5, 1e-12);
}

TEST(SamplePresets, PicturesAreDrawnFromTheirWords)
{
    // The pictures are drawn by code and have to be registered before LoadPicture can find them by
    // id. Each test does this itself, so it can also run alone.
    sulvet::RegisterPresetPictures();
    const QImage first = platform::LoadPicture(sulvet::PresetPicture(1, 1)).toImage();
    const QImage other = platform::LoadPicture(sulvet::PresetPicture(4, 1)).toImage();
    ASSERT_EQ(first.size(), QSize(216, 129));
    EXPECT_EQ(first.pixelColor(1, 1), platform::ToQColor(sulvet::kGraphBackground));
    // Both images are brought to one format first, so that they differ only if their visible
    // pixels do.
    EXPECT_NE(first.convertToFormat(QImage::Format_RGB32), other.convertToFormat(QImage::Format_RGB32));
}

// The frequency labels under a picture end inside it, well short of its
// right edge.
TEST(SamplePresets, LabelsEndInsideThePicture)
{
    sulvet::RegisterPresetPictures();
    const QImage picture = platform::LoadPicture(sulvet::PresetPicture(1, 1)).toImage();
    const QRgb background = platform::ToQColor(sulvet::kGraphBackground).rgb();
    constexpr int kFreeColumns = 5;
    // With a width of 216 these are columns 211 to 215, over the full height. The assertion stops
    // at the first stray pixel, so a bad picture does not report up to 645 of them.
    for (int x = picture.width() - kFreeColumns; x < picture.width(); ++x)
        for (int y = 0; y < picture.height(); ++y)
            ASSERT_EQ(picture.pixel(x, y), background) << x << "," << y;
}

} // namespace
