/*
 * Renders contour maps, surfaces and volumes into pictures without a window and checks colours at
 * places given in data or box coordinates. BasisOf turns a spectrum into the input that the graph
 * types share, and a test may change its range, titles or scale before building a graph from it.
 * Pixels are located through the graph's own PixelOf or its camera, so few expectations depend on
 * the layout. Where a colour alone proves little, two pictures that differ in one input are
 * compared. The last tests feed in extreme data and read back an exported metafile.
 */
#include "plot/graphs/contour_graph.h"
#include "plot/graphs/graph_buffers.h"
#include "plot/scene/surface_graph.h"
#include "plot/scene/volume_graph.h"
#include "support/files.h"
#include "support/pictures.h"
#include "support/spectra.h"
#include "support/workbench_test.h"

namespace korvane {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::FieldsAre;

constexpr int kRainbow = 2;
// The end colours of palette kRainbow. Both are opaque, as qRgb sets full alpha, so they can be
// compared directly with what QImage::pixel returns.
constexpr QRgb kLowest = qRgb(0, 0, 0);
constexpr QRgb kHighest = qRgb(0xE0, 0, 0);

// Takes the colour range from the data, so the lowest value gets the first colour and the highest
// the last. A test whose data are constant, or that compares different data, has to set zRange
// itself. Copies of the basis share one grid.
GraphBasis BasisOf(const spectre& spectrum, int palette = kRainbow, QSize size = {400, 360}) {
    const auto data = std::make_shared<ValueGrid>(ValueGrid::OfVolume(spectrum));
    return {.data = data,
            .size = size,
            .paletteIndex = palette,
            .zRange = {data->spread().dataZmin, data->spread().dataZmax}};
}

QRgb ColourAt(const Graph& graph, QPointF pixel) {
    // The casts cut off the fraction, which gives the pixel containing the position: 12.9 lies in
    // pixel 12. The position must be inside the picture.
    return graph.Picture().pixel(static_cast<int>(pixel.x()), static_cast<int>(pixel.y()));
}

QStringList LabelsOf(const Scale& scale, int most) {
    QStringList labels;
    for (const ScaleTick& tick : scale.Ticks(most)) {
        // Ticks without a label are left out, so the expected lists name the labelled ones alone,
        // in the order of the scale.
        if (!tick.label.isEmpty()) labels << tick.label;
    }
    return labels;
}

TEST(GraphScale, LabelsRoundValues) {
    // The limits are given high to low, and the labels still rise. The sign is the typographic
    // minus, not a hyphen.
    EXPECT_THAT(LabelsOf(Scale({0.31, -0.2}), 6), ElementsAre("−0.2", "−0.1", "0", "0.1", "0.2", "0.3"));
    EXPECT_THAT(LabelsOf(Scale({0, 1.1e6}), 3), ElementsAre("0", "5×10⁵", "1×10⁶"));
    // A logarithmic scale cannot start at 0, so it starts from the smallest positive value, 0.05.
    // The first whole decade above that is 10⁻¹ and the last below 2000 is 10³.
    EXPECT_THAT(LabelsOf(Scale({0, 2000}, true, {.smallestPositive = 0.05}), 6),
                ElementsAre("10⁻¹", "10⁰", "10¹", "10²", "10³"));
    // Between 3 and 60 the only power of ten is 10, so values at 2 and 5 times a power are
    // labelled as well.
    EXPECT_THAT(LabelsOf(Scale({3, 60}, true, {}), 6), ElementsAre("5", "10", "20", "50"));
}

TEST(ContourMap, ColoursLieAtTheirCoordinatesWhicheverWayTheAxesRun) {
    // The value is x + 10 y, on an uneven x and a descending y.
    spectre map(4, 3);
    for (spectrepoint& point : map.data()) {
        point.x *= point.x;
        point.y = 2 - point.y;
        point.value = point.x + 10 * point.y;
    }
    GraphBasis basis = BasisOf(map, 0);
    // With twenty bands over 0 to 20 each band is one unit wide, and the greys are 255 n / 19 for
    // n = 0 to 19.
    basis.zRange = {0, 20};
    for (const bool fast : {true, false}) {
        const ContourGraph graph(basis, {.fast = fast});
        // Twenty greys from black to white, one for each unit.
        EXPECT_NEAR(qRed(ColourAt(graph, graph.PixelOf({2.5, 0.3}))), 255 * 5 / 19, 2);
        // The value here is 6.5 + 11 = 17.5, in the middle of band 17, so rounding cannot tip it
        // into the next one. The place above gives 2.5 + 3 = 5.5 and band 5. Neither lies on a
        // data point, so the values between points must follow the uneven x.
        EXPECT_NEAR(qRed(ColourAt(graph, graph.PixelOf({6.5, 1.1}))), 255 * 17 / 19, 2);
        // Pixel rows count downwards, so the higher y has the smaller row although it is listed
        // first.
        EXPECT_LT(graph.PixelOf({0, 2}).y(), graph.PixelOf({0, 0}).y());
        // The x span 9 over the y span 2 is 4.5: both axes have the same number of pixels to a
        // unit.
        EXPECT_NEAR(graph.area().width(), 4.5 * graph.area().height(), 4);
    }
}

TEST(ContourMap, LevelsAreLinearOrLogarithmicAndMayBeInverted) {
    GraphBasis basis = BasisOf(Image(3, 3, [](int i, int) { return std::array{1, 200, 10000}[i]; }), 0);
    // Captures `basis` by reference, so setting `logarithmic` further down changes what the same
    // lambda draws.
    const auto middleGrey = [&](bool inverted) {
        const ContourGraph graph(basis, {.inverted = inverted});
        return qRed(ColourAt(graph, graph.PixelOf({1, 1})));
    };
    // Linear bands over 1 to 10000 are about 500 wide, so 200 falls in the first. On the
    // logarithmic scale it lies 2.3 / 4 of the way, which is 11.5 bands of twenty and so band 11.
    EXPECT_EQ(middleGrey(false), 0);
    EXPECT_EQ(middleGrey(true), 255);
    basis.logarithmic = true;
    EXPECT_NEAR(middleGrey(false), 255 * 11 / 19, 2);
}

TEST(ContourMap, TheHeightLineRunsAtItsValue) {
    const ContourGraph graph(BasisOf(Image(11, 11, [](int i, int) { return 10 * i; })), {.heightLine = 77});
    const QImage picture = graph.Picture();
    const QPoint on = graph.PixelOf({7.7, 5}).toPoint();
    int darkest = 255;
    // The line may fall between two pixel columns, so the darkest of three is taken. Five pixels
    // further the map must be bright again, which shows that the line is narrow.
    for (int dx = -1; dx <= 1; ++dx) darkest = std::min(darkest, qGray(picture.pixel(on + QPoint(dx, 0))));
    EXPECT_LT(darkest, 140);
    EXPECT_GT(qGray(picture.pixel(on + QPoint(5, 0))), 180);
}

TEST(ContourMap, TheColourBarKeepsItsHeightBesideAFlatMap) {
    const GraphBasis basis = BasisOf(Image(10, 10, [](int i, int j) { return i + j; }));
    // The top band of the bar is the only thing right of the map in that colour.
    const auto rowsOfTopBand = [&](double aspect) {
        const ContourGraph graph(basis, {.aspect = aspect});
        const QImage picture = graph.Picture();
        int rows = 0;
        for (int y = 0; y < picture.height(); ++y) {
            bool found = false;
            // The map's own corner of highest value has the same colour, so the search starts to
            // the right of its area. A row counts once, however wide the band is.
            for (int x = graph.area().right() + 2; x < picture.width(); ++x)
                found |= picture.pixel(x, y) == kHighest;
            rows += found;
        }
        return rows;
    };
    const int square = rowsOfTopBand(1);
    // One band takes 1 / kBands of the bar, so this asks for a bar of at least 250 pixels.
    EXPECT_GE(square, 250 / ContourGraph::kBands);
    EXPECT_NEAR(rowsOfTopBand(1.0 / 51), square, 1);
    EXPECT_NEAR(rowsOfTopBand(0.3), square, 1);
}

TEST(ContourMap, ALongTitleKeepsClearOfTheColourBarAndTheEdge) {
    GraphBasis basis = BasisOf(Image(10, 10, [](int i, int j) { return i + j; }));
    basis.font.setPixelSize(21);
    const auto drawn = [&](const QString& title) {
        basis.title = title;
        const ContourGraph graph(basis, {});
        return std::pair(graph.Picture(), graph.area());
    };
    // A blank title takes the same room and draws nothing.
    const auto [blank, area] = drawn(" ");
    // One title can be broken at its blanks and the other has none, so it has to be made to fit in
    // another way.
    for (const char* title :
         {"A long figure title for the contour map", "Averyveryverylongfiguretitlewithoutblanks"}) {
        const auto [picture, titledArea] = drawn(title);
        // The strips compared below are measured from this area, so a title that moved the map
        // would make them meaningless.
        ASSERT_EQ(titledArea, area);
        EXPECT_NE(picture, blank);
        const auto sameIn = [&](const QRect& part) { return picture.copy(part) == blank.copy(part); };
        // The rectangle reaches past the picture's right edge. QImage::copy fills that part alike
        // in both pictures, so it cannot cause a difference.
        EXPECT_TRUE(sameIn(QRect(QPoint(area.right() + 9, 0), picture.size()))) << title;
        EXPECT_TRUE(sameIn(QRect(0, 0, 7, picture.height()))) << title;
    }
}

TEST(Graphs, ASingleHotPointStaysInSight) {
    // The 1000 points share at most 400 pixels, at least 2.5 to a pixel, so taking one point for
    // each pixel would miss some. Three neighbouring positions and both ends try different places
    // within a pixel.
    for (const int hot : {0, 333, 334, 335, 999}) {
        const GraphBasis basis =
            BasisOf(Image(1000, 1000, [hot](int i, int j) { return i == hot && j == hot; }));
        for (const bool fast : {true, false}) {
            // The colour bar is off because its top band has the colour that is counted.
            EXPECT_GE(
                CountPixels(ContourGraph(basis, {.colorScaleOn = false, .fast = fast}).Picture(), kHighest),
                1)
                << hot;
        }
    }
}

TEST(Surface, HidesWhatIsBehindItInEveryStyle) {
    // A wall at the high x, and a hill that only an eye at the low x can see.
    const auto landscape = [](double hill) {
        // The hill of 3 stays below the wall of 8, so the colour range is 0 to 8 with or without
        // it. Two pictures from the same view therefore differ only when the hill itself is seen.
        return BasisOf(Image(9, 9, [hill](int i, int j) {
            return i >= 6 ? 8 : i == 2 && j == 4 ? hill : 0;
        }));
    };
    for (int style = 0; style <= static_cast<int>(SurfaceStyle::kLighting); ++style) {
        const auto seesHill = [&](int rotation) {
            const SurfaceOptions options{.view = {rotation, 10, true},
                                         .style = static_cast<SurfaceStyle>(style)};
            return SurfaceGraph(landscape(3), options).Picture() !=
                   SurfaceGraph(landscape(0), options).Picture();
        };
        EXPECT_FALSE(seesHill(5)) << style;
        EXPECT_TRUE(seesHill(175)) << style;
    }
    // Seen from straight above, 0.94 of the x axis is on the wall and 0.06 on the floor.
    const SurfaceGraph above(landscape(0), {.view = {-90, 90}});
    EXPECT_EQ(ColourAt(above, above.camera().PixelOf({0.94, 0.06, 0})), kHighest);
    EXPECT_EQ(ColourAt(above, above.camera().PixelOf({0.06, 0.06, 0})), kLowest);
}

TEST(Surface, ReadsCoordinatesInViewsAlongAnAxisOnly) {
    // The exponents run from 0 to 4 along x, so on the logarithmic scale a height of 0.75 in the
    // box stands for 10³.
    GraphBasis basis = BasisOf(Image(11, 21, [](int i, int) { return std::pow(10, i * 0.4); }));
    basis.logarithmic = true;
    const auto readAt = [&](int rotation, int tilt) {
        const SurfaceGraph graph(basis, {.view = {rotation, tilt, true}});
        return graph.ReadAt(graph.camera().PixelOf({0.5, 0.25, 0.75}));
    };
    const auto is = [](char name, double value) { return FieldsAre(name, DoubleNear(value, 1e-6)); };
    // Looking along x, the place gives y = 0.25 × 20 = 5 and z = 1000, and x cannot be known. From
    // above it gives x and y, and z is the surface's own value there, 10² at x = 5. In a slanted
    // view a pixel fits many places, so nothing is read.
    EXPECT_THAT(readAt(0, 0), ElementsAre(is('y', 5), is('z', 1000)));
    EXPECT_THAT(readAt(-90, 90), ElementsAre(is('x', 5), is('y', 5), is('z', 100)));
    EXPECT_THAT(readAt(45, 20), ElementsAre());
}

TEST(VolumePlot, EachCutOpensItsOwnPartOfTheBlock) {
    // Only the skin is 0, so any face inside the block shows the highest colour, less its shade.
    const GraphBasis basis =
        BasisOf(Volume(21, 21, 21, [](int i, int j, int k) { return i % 20 && j % 20 && k % 20; }));
    const auto opened = [&](CutStyle cut, bool flipped = false) {
        // The upper corners of 99 lie beyond the last coordinate, 20, and the uncut block must
        // still end at the skin. The cut goes through the middle, at 10.
        Block block{{99, 99, 99}, {0, 0, 0}, {10, 10, 10}, cut};
        // Swapping the corners puts the opening at the side turned away from the eye, where it
        // changes none of the four places.
        if (flipped) std::swap(block.openCorner, block.farCorner);
        const VolumeGraph graph(basis, {.view = {45, 35}, .block = block});
        std::string found;
        // Places on the upper and the near faces.
        for (const Point3D& place : {Point3D{0.8, 0.7, 1}, {0.35, 0.6, 1}, {0.6, 0.35, 1}, {1, 0.7, 0.3}}) {
            // The skin has no red, and the inside has up to 0xE0 = 224 before shading, so 150
            // tells them apart.
            found += qRed(ColourAt(graph, graph.camera().PixelOf(place))) > 150 ? 'o' : '-';
        }
        return found;
    };
    EXPECT_EQ(opened(CutStyle::kNotCut), "----");
    EXPECT_EQ(opened(CutStyle::kSector), "o---");
    // A cut along an axis opens the upper half of the other two. Along x these are y and z, which
    // holds at the first place, (0.8, 0.7, 1), and the second, (0.35, 0.6, 1). The third has y =
    // 0.35 and the fourth z = 0.3.
    EXPECT_EQ(opened(CutStyle::kAlongX), "oo--");
    EXPECT_EQ(opened(CutStyle::kAlongY), "o-o-");
    EXPECT_EQ(opened(CutStyle::kAlongZ), "o--o");
    EXPECT_EQ(opened(CutStyle::kSector, true), "----");
}

TEST(VolumePlot, TheIsoSurfaceOfADistanceIsASphere) {
    const GraphBasis basis =
        BasisOf(Volume(21, 21, 21, [](int i, int j, int k) { return std::hypot(i - 10, j - 10, k - 10); }));
    const auto covered = [&](double level, double share, double highestY = 20) {
        const VolumeGraph graph(
            basis, {.view = {0, 0}, .block = {{20, highestY, 20}, {0, 0, 0}}, .isoLevel = level});
        const QRgb colour = ColourAt(graph, graph.camera().PixelOf({0.5, share, 0.53}));
        // The iso-surface is grey, with equal red and blue, while the paper has less blue than
        // red.
        return qRed(colour) == qBlue(colour);
    };
    // The view runs along x, so only y and z matter. At 0.83 they are 16.6 and 10.6, which is 6.63
    // from the centre: inside a sphere of 7 and outside one of 5. At 0.87 the distance is 7.42. In
    // the last case the block ends at y = 12, before the place.
    EXPECT_TRUE(covered(7, 0.83));
    EXPECT_FALSE(covered(7, 0.87));
    EXPECT_FALSE(covered(5, 0.83));
    EXPECT_FALSE(covered(7, 0.83, 12));
}

TEST(VolumePlot, AZoomedSceneLeavesTheColourBarClear) {
    const GraphBasis basis =
        BasisOf(Volume(11, 11, 11, [](int i, int j, int k) { return std::hypot(i - 5, j - 5, k - 5); }));
    // The grey iso-surface leaves the colour bar the only thing of the top band's colour.
    const auto drawn = [&](double zoom) {
        return VolumeGraph(basis, {.view = {.zoom = zoom}, .block = {{10, 10, 10}, {0, 0, 0}}, .isoLevel = 4})
            .Picture();
    };
    const QImage usual = drawn(1);
    // The width means that no such pixel was found, and the assertion after the search catches
    // that.
    int barLeft = usual.width();
    for (int x = 0; x < usual.width(); ++x) {
        for (int y = 0; y < usual.height(); ++y) {
            if (usual.pixel(x, y) == kHighest) barLeft = std::min(barLeft, x);
        }
    }
    ASSERT_LT(barLeft, usual.width());
    // Starts four pixels further left, so that the bar's border is compared as well.
    const QRect bar(barLeft - 4, 0, usual.width(), usual.height());
    EXPECT_EQ(drawn(2.5).copy(bar), usual.copy(bar));
}

/// The pixels that a text adds to a picture drawn without it, and that land on anything else drawn there.
int InkOverOthers(const QImage& withText, const QImage& without, QRgb background) {
    int over = 0;
    for (int y = 0; y < without.height(); ++y) {
        for (int x = 0; x < without.width(); ++x) {
            // A changed pixel counts only if it held something other than background before. Text
            // on empty paper adds nothing; text on an edge or a face adds one for each pixel. Both
            // pictures must have the same size.
            over += withText.pixel(x, y) != without.pixel(x, y) && without.pixel(x, y) != background;
        }
    }
    return over;
}

TEST(Scenes, TitlesAndLabelsKeepClearOfEachOtherAndOfTheBoxAtEveryZoom) {
    // The volume window's plot at its usual size, where zooms of 1.4 to 1.7 pushed the texts over the cube.
    constexpr QSize kWindowPlot(636, 449);
    constexpr QRgb kVolumePaper = qRgb(0xFF, 0xFF, 0xF0);
    constexpr QRgb kSurfacePaper = qRgb(0xFF, 0xFF, 0xFF);
    const std::array<QString, 3> titles{"X-axis", "Y-axis", "Z-axis"};
    const auto volumeOf = [&](double value, std::array<QString, 3> shown) {
        GraphBasis basis =
            BasisOf(Volume(64, 64, 64, [=](int, int, int) { return value; }), kRainbow, kWindowPlot);
        // A constant volume has no spread to take colours from. With this fixed range, 0 paints
        // every face in the lowest colour and 1 in the highest.
        basis.zRange = {0, 1};
        basis.axisTitles = shown;
        return basis;
    };
    GraphBasis map = BasisOf(Image(128, 128, [](int i, int j) { return std::hypot(i - 64, j - 64); }),
                             kRainbow, kWindowPlot);
    const auto surface = [&](double zoom, std::array<QString, 3> shown, const QString& figureTitle = "") {
        // `map` is shared by the calls, so each call sets both texts, and none is left over from
        // the one before.
        map.axisTitles = shown;
        map.title = figureTitle;
        return SurfaceGraph(map, {.view = {.perspective = true, .zoom = zoom}}).Picture();
    };
    const Block whole{{63, 63, 63}, {0, 0, 0}};

    for (const double zoom : {1.0, 1.2, 1.4, 1.5, 1.6, 1.7, 2.0, 2.5}) {
        const VolumeOptions options{.view = {.perspective = true, .zoom = zoom}, .block = whole};
        const QImage low = VolumeGraph(volumeOf(0, titles), options).Picture();
        const QImage high = VolumeGraph(volumeOf(1, titles), options).Picture();
        EXPECT_EQ(InkOverOthers(high, VolumeGraph(volumeOf(1, {}), options).Picture(), kVolumePaper), 0)
            << zoom;
        EXPECT_EQ(InkOverOthers(surface(zoom, titles), surface(zoom, {}), kSurfacePaper), 0) << zoom;
        // Both pictures carry the axis titles, and the blank title keeps the same room, so the
        // difference is the ink of the figure title alone.
        EXPECT_EQ(InkOverOthers(surface(zoom, titles, "My plot"), surface(zoom, titles, " "), kSurfacePaper),
                  0)
            << zoom;

        // Of the three faces that the eye sees, every pixel left of the colour bar shows the data, which
        // turns them from the lowest colour to the highest: no text lies on them.
        const VolumeGraph graph(volumeOf(0, titles), options);
        int covered = 0;
        // Keeps one coordinate at 1 and moves the two others: face 0 gives (1, u, v). The corners
        // go round in order and stay 3 percent inside the face, so the box's edges are not
        // counted.
        for (const int face : {0, 1, 2}) {
            QPolygonF inset;
            for (const auto& [u, v] : {std::pair{0.03, 0.03}, {0.97, 0.03}, {0.97, 0.97}, {0.03, 0.97}}) {
                Point3D place{1, 1, 1};
                place[(face + 1) % 3] = u;
                place[(face + 2) % 3] = v;
                inset << graph.camera().PixelOf(place);
            }
            for (int y = 0; y < low.height(); ++y) {
                for (int x = 0; x < kWindowPlot.width() - 100; ++x) {
                    if (inset.containsPoint(QPointF(x, y), Qt::OddEvenFill))
                        covered += low.pixel(x, y) == high.pixel(x, y);
                }
            }
        }
        EXPECT_EQ(covered, 0) << zoom;
    }

    // In the usual view each title has its place.
    for (int axis = 0; axis < 3; ++axis) {
        // Leaving out a title that does not fit would pass the checks above, so each one must make
        // a visible difference by itself at the usual zoom.
        std::array<QString, 3> one;
        one[axis] = titles[axis];
        const VolumeOptions usual{.view = {.perspective = true}, .block = whole};
        EXPECT_NE(VolumeGraph(volumeOf(1, one), usual).Picture(),
                  VolumeGraph(volumeOf(1, {}), usual).Picture())
            << axis;
        EXPECT_NE(surface(1, one), surface(1, {})) << axis;
    }
    EXPECT_NE(surface(1, titles, "My plot"), surface(1, titles, " "));
}

TEST(Graphs, AwkwardDataDrawWithoutFault) {
    // Takes the spectrum by value, so `ramp` stays as it is for the next sample.
    const auto withX = [](spectre spectrum, double x) {
        spectrum(1, 0, 0).x = x;
        return spectrum;
    };
    const spectre ramp = Volume(3, 3, 3, [](int i, int j, int k) { return i - j * k; });
    // Empty and single-point data, spans such as 3.4e308 that overflow a double, the smallest
    // subnormal, and values that are not finite. The drawing code has to handle each of them in
    // every style and on both scales.
    const spectre samples[] = {
        spectre(),
        spectre(1),
        spectre(4, 4, 4),
        Curve({1, 3, 2}),
        Curve({1, 2}, {-1e308, 1e308}),
        Curve({1, 2}, {5, 5}),
        Volume(3, 3, 3,
               [](int i, int j, int) {
                   return std::array{NAN, INFINITY, -INFINITY, 1.F, 2.F}[i + j];
               }),
        Volume(2, 2, 2, [](int i, int j, int) { return (i - j) * 1.7e308; }),
        Volume(2, 2, 2, [](int i, int, int) { return i * 5e-324; }),
        withX(ramp, NAN),
        withX(ramp, 0),
        withX(ramp, 1e200),
    };
    for (int n = 0; const spectre& sample : samples) {
        // Samples 3, 7 and 11 are drawn at 20 × 10 pixels, which leaves hardly any room beside
        // titles and scales.
        GraphBasis basis = BasisOf(sample, kRainbow, n % 4 == 3 ? QSize(20, 10) : QSize(240, 200));
        for (const bool logarithmic : {false, true}) {
            basis.logarithmic = logarithmic;
            const auto draws = [&](const Graph& graph) {
                const QImage picture = graph.Picture();
                EXPECT_EQ(picture.size(), basis.size) << n;
                // A small picture may hold only its background, which fills its corner; a large one shows
                // more.
                const QRgb corner = picture.pixel(0, 0);
                EXPECT_TRUE(corner == qRgb(255, 255, 255) || corner == qRgb(255, 255, 240)) << n;
                if (picture.width() >= 100) {
                    EXPECT_LT(CountPixels(picture, corner), picture.width() * picture.height()) << n;
                }
            };
            // Ties `fast` to the scale, so both ways of drawing are run without doubling the
            // number of pictures.
            draws(ContourGraph(basis, {.fast = logarithmic, .grid = true, .heightLine = 1}));
            for (int style = 0; style <= static_cast<int>(SurfaceStyle::kLighting); ++style) {
                draws(SurfaceGraph(basis, {.style = static_cast<SurfaceStyle>(style)}));
            }
            // The corners are infinite, negative and not a number, so the block cannot be used as
            // given.
            const Block block{{INFINITY, 9, 9}, {-9, NAN, -9}, {1, 1, NAN}, CutStyle::kAlongZ};
            draws(VolumeGraph(basis, {.block = block}));
            draws(VolumeGraph(basis, {.block = block, .isoLevel = 0.5}));
        }
        ++n;
    }
}

TEST(Graphs, AMetafileLooksLikeTheScreenToAnotherProgram) {
    const ScratchFolder folder;
    GraphBasis basis = BasisOf(Image(30, 20, [](int i, int j) { return i * i + 9 * j; }));
    basis.title = "Déjà vu";
    const ContourGraph contour(basis, {.fast = false});
    const SurfaceGraph surface(basis, {});
    for (const Graph* graph : std::initializer_list<const Graph*>{&contour, &surface}) {
        // Both graphs write to the same name, so the bytes read after the loop are the surface's.
        WriteGraphMetafile(*graph, 2, "plot.wmf");
        EXPECT_LT(Difference(ConvertedMetafile("plot.wmf", graph->size()), graph->Picture()), 8);
    }
    const std::string bytes = ReadBytes("plot.wmf");
    std::array<std::uint16_t, 16> words{};
    std::memcpy(words.data(), bytes.data(), sizeof words);
    // Word 10 is the checksum of the placeable header: the exclusive or of the ten words before
    // it.
    EXPECT_EQ(std::reduce(words.begin(), words.begin() + 10, 0, std::bit_xor()), words[10]);
    // The placeable header takes 22 bytes. The size after it is counted in 16-bit words, low half
    // first, so it is doubled to give bytes.
    EXPECT_EQ(22 + 2 * (words[14] + 65536 * words[15]), bytes.size());
    // Word 5 is the right edge and word 7 the units to an inch, so the picture is 400 pixels wide
    // at 96 to the inch.
    EXPECT_EQ(words[5] * 96, 400 * words[7]);
}

}  // namespace
}  // namespace korvane
