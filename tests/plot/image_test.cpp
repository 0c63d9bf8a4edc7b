/*
 * Checks the steps from data values to a picture on the screen: values become levels from 0 to
 * 255, palettes turn levels into colours, and the image view draws them with cursors, stretch and
 * zoom. Ticks along an axis are tested separately. The ImageViewing fixture uses the plain grey
 * palette on a scale of 0 to 255, so a map's value can be read back directly as a grey. Bitmap
 * gives the picture without zoom, while a grab of the viewport gives what the screen shows.
 */
#include <gmock/gmock.h>

#include <QScrollBar>
#include <QTest>

#include <cfloat>

#include "plot/image/image_view.h"
#include "support/spectra.h"

namespace korvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<int> LevelsOf(const std::vector<double>& values, const ZScale& scale) {
    // Puts the values in a map of one row, so each level is read at (i, 0).
    const LevelMap map(Curve(values), scale);
    std::vector<int> levels;
    for (int i = 0; i < map.nx(); ++i) levels.push_back(map(i, 0));
    return levels;
}

TEST(Levels, FollowALinearOrLogScale) {
    // Levels are rounded to the nearest, so 127.5 gives 128. Values beyond the limits, infinity
    // included, take the end levels, and NaN takes 0.
    EXPECT_THAT(LevelsOf({127.5, 63.75, 300, -1, NAN, INFINITY}, {0, 255}),
                ElementsAre(128, 64, 255, 0, 0, 255));
    // From 1 to 1000 there are three decades, so 10 lies a third of the way, at 85. With the
    // limits swapped it lies two thirds of the way, at 170. Values without a logarithm give 0.
    EXPECT_THAT(LevelsOf({10, 1000, 0, -5}, {1, 1000, true}), ElementsAre(85, 255, 0, 0));
    EXPECT_THAT(LevelsOf({10, 0}, {1000, 1, true}), ElementsAre(170, 0));
    // Limits that coincide act as a span of 1: 0.2 above the limit gives 0.2 × 255 = 51.
    EXPECT_THAT(LevelsOf({4, 4.2}, {4, 4}), ElementsAre(0, 51));
    EXPECT_THAT(LevelsOf({10, 1000}, {0, 1000, true}), ElementsAre(0, 0));
}

// The colours are those of Python's colorsys.
TEST(Palettes, HaveTheirColoursPlainAndInverted) {
    const auto level77 = [](bool inverted) {
        std::vector<QRgb> colours;
        // Entry 77 of the grey palette is 77 = 0x4D, and inverted it is 255 − 77 = 0xB2.
        for (const Palette& palette : BuildPalettes({{0.9F, 0.5F}, {0.2F, 0.6F}, {0.1F, 1}}, inverted)) {
            colours.push_back(palette[77]);
        }
        return colours;
    };
    EXPECT_THAT(level77(false), ElementsAre(0xFF4D4D4D, 0xFF5EFF00, 0xFF2DB445, 0xFFA31371, 0xFF7B6429,
                                            0xFF3F3664, 0xFF643652, 0xFF8E573F));
    EXPECT_THAT(level77(true), ElementsAre(0xFFB2B2B2, 0xFF5E00FF, 0xFF4B62D2, 0xFFB7AA91, 0xFFD684C0,
                                           0xFF927CE8, 0xFFE87CBD, 0xFFD88059));
}

TEST(Ticks, StopBeforeTheEndAndNeverCrowd) {
    const std::vector<Tick> ticks = TicksAlong({-0.3, 0.1, 0.1}, 400);
    ASSERT_EQ(ticks.size(), 4U);
    // In doubles −0.3 + 3 × 0.1 leaves about 5.6e-17, which would make an ugly label, so the value
    // must be exactly 0. The end at 0.1 gets no tick.
    EXPECT_EQ(ticks[3].value, 0);
    EXPECT_NEAR(ticks[3].offset, 300, 1e-9);

    // This step would ask for about 1.3e14 ticks; 101 on 400 pixels is one every four.
    EXPECT_THAT(TicksAlong({0, 127, 1e-12}, 400), testing::SizeIs(testing::Le(101U)));
    // A step so long that its length in pixels overflows gives the first tick alone.
    for (const double huge : {1e308, DBL_MAX}) {
        const std::vector<Tick> first = TicksAlong({0, 16, huge}, 400);
        ASSERT_EQ(first.size(), 1U) << huge;
        EXPECT_EQ(first[0].offset, 0);
    }
    // Steps of zero or against the direction, axes that fall or have no length, and ends that are
    // not finite give no ticks.
    const TickAxis none[] = {{0, 9, 0}, {0, 9, -1},  {9, 0, -1},      {9, 0, 1},
                             {5, 5, 1}, {0, NAN, 1}, {0, INFINITY, 1}};
    for (const TickAxis& axis : none) EXPECT_THAT(TicksAlong(axis, 400), IsEmpty());
}

class ImageViewing : public testing::Test {
protected:
    void Show(const spectre& map) {
        view.SetLevels(LevelMap(map, {0, 255}));
        view.SetColours(BuildPalettes({}, false).front());
        view.resize(500, 400);
        view.show();
        // Lets the window settle its layout first, as the viewport's size decides where the pixels
        // lie.
        QCoreApplication::processEvents();
    }

    int GreyOnScreen(QPointF position) {
        return qGray(view.viewport()->grab().toImage().pixel(view.PixelAt(position).toPoint()));
    }

    ImageView view{"view"};
};

TEST_F(ImageViewing, TheBitmapIsStretchedAndItsDiagonalJoinsTheCursors) {
    Show(Image(64, 32, [](int i, int j) { return 2 * i + j; }));
    view.SetStretch({2, 3});
    view.SetZoom(4);
    view.ShowLines({{QPointF(10, 10), QPointF(40, 20)}, true});

    const QImage bitmap = view.Bitmap();
    EXPECT_EQ(bitmap.size(), QSize(128, 96));
    // The zoom of 4 does not enlarge the bitmap. Column 127 / 2 is point 63 and row 3 / 3 is point
    // 1, so the value is 2 × 63 + 1 = 127.
    EXPECT_EQ(bitmap.pixel(127, 3), qRgb(127, 127, 127));
    // Cursor (10, 10) stretched by 2 and 3 gives column 20 and row 30, and cursor (40, 20) gives
    // column 80 and row 60. The diagonal's middle, (25, 15), falls on pixel (50, 45).
    const std::pair<QPoint, QRgb> lines[] = {{{20, 95}, 0xFFFF0000},
                                             {{127, 30}, 0xFF7F0000},
                                             {{80, 0}, 0xFF0000FF},
                                             {{0, 60}, 0xFF00007F},
                                             {{50, 45}, 0xFF007F00}};
    for (const auto& [pixel, colour] : lines) EXPECT_EQ(bitmap.pixel(pixel), colour);
}

TEST_F(ImageViewing, BothCursorsShowOnDarkAndPaleImagesAtAnyZoom) {
    for (const int grey : {0, 255}) {
        Show(Image(60, 40, [=](int, int) { return grey; }));
        view.ShowLines({{QPointF(10.5, 10.5), QPointF(30.5, 20.5)}});
        for (const double zoom : {1, 4}) {
            view.SetZoom(zoom);
            const QImage screen = view.viewport()->grab().toImage();
            const QImage bitmap = view.Bitmap();
            // The blue line stands out from a pale image, and its pale outline from a dark one.
            // The line runs through the middle of point 30's column, as the bitmap shows it zoomed.
            const QPoint onScreen = view.PixelAt({0, 5.5}).toPoint() + QPoint(std::floor(30.5 * zoom), 0);
            for (const auto& [picture, at] : {std::pair{screen, onScreen}, {bitmap, QPoint(30, 5)}}) {
                const QRgb line = picture.pixel(at);
                const QRgb beside = picture.pixel(at + QPoint(1, 0));
                EXPECT_EQ(line, 0xFF0000FF) << grey << " " << zoom;
                EXPECT_GT(qGray(beside), 150) << grey << " " << zoom;
            }
        }
    }
}

TEST_F(ImageViewing, InterpolationBlendsNeighbours) {
    Show(Image(2, 1, [](int i, int) { return 200 * i; }));
    view.SetStretch({2, 1});
    view.SetInterpolation(true);
    const QImage bitmap = view.Bitmap();
    // The pixel centres lie at 0.25, 0.75, 1.25 and 1.75 points and the point centres at 0.5 and
    // 1.5. The inner pixels therefore take a quarter and three quarters of 200, and the outer ones
    // keep their point's value.
    for (int x = 0; const int grey : {0, 50, 150, 200}) EXPECT_EQ(qGray(bitmap.pixel(x++, 0)), grey);
}

TEST_F(ImageViewing, ShowsThePointUnderTheMouseAtAnyZoom) {
    Show(Image(1000, 600, [](int i, int j) { return i == 700 && j == 100 ? 200 : 0; }));
    view.SetStretch({10, 5});
    // Stretch and zoom together make an image of 100000 × 30000 pixels, far too large to paint as
    // a whole.
    view.SetZoom(10);
    view.CentreOn({700, 100});
    // A point is 100 pixels wide here, so 0.02 is two pixels from its edge, and the next position
    // is two pixels on the other side.
    EXPECT_EQ(GreyOnScreen({700.02, 100.98}), 200);
    EXPECT_EQ(GreyOnScreen({699.98, 100.5}), 0);
    EXPECT_EQ(view.PositionAt(view.PixelAt({700.5, 100.5})), QPointF(700.5, 100.5));

    view.SetStretch({1, 1});
    view.ZoomToFit();
    // The scroll bars and the viewport take their new sizes before they are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0);
    EXPECT_NEAR(view.PixelAt({1000, 0}).x(), view.viewport()->width(), 12);
}

}  // namespace
}  // namespace korvane
