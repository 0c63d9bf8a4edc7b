/*
 * Turns a grid of values into a mesh of triangles and lines and has it painted inside a box with
 * three axes. The camera, scales and frame are settled once, on construction; each paint then
 * merges the grid to a limited number of nodes, adds the sheet, lays wires, dots or a silhouette
 * on it, and hands the mesh to PaintScene. The sheet has to go in first, because everything after
 * it refers to its vertices by number. The places PaintScene returns then decide where the title
 * can go. Reading a pixel back uses the same camera and scales.
 */
#include "plot/scene/surface_graph.h"

#include <numeric>

#include "plot/graphs/contour_graph.h"
#include "plot/graphs/sampling.h"

namespace korvane {
namespace {

constexpr double kMargin = 10;
/// Along each axis.
constexpr int kMostNodes = 512;
// Vertices grow with the square of this: 128 nodes a side make 16,384 of them, 512 make 262,144.
constexpr int kMostNodesInDraft = 128;
// Also the node limit of the line and point styles, see LineDrawing.
constexpr int kMostWires = 64;
constexpr int kMostWiresOnColours = 32;
constexpr int kSmoothBands = 256;
/// A Z range that is typed changes the box's height with it, but never to a sheet or a needle.
constexpr ValueRange kHeightsOfTypedRange{0.5, 2};
constexpr double kDotWidth = 2;
constexpr double kWireWidth = 0.75;
constexpr double kWireWidthOnColours = 0.5;
constexpr QRgb kWireOnColours = qRgb(96, 96, 96);
constexpr double kShadePerCosine = 0.55;

/// The points of an axis, merged to a number that can be drawn. A single point is stretched over the axis.
struct Nodes {
    Nodes(const Axis& axis, const Scale& scale, int most) {
        if (axis.size() == 1) {
            runs = {{0, 0}, {0, 0}};
            places = {0, 1};
            return;
        }
        // There are never more nodes than points, so no run is empty. With 1000 points and 512
        // nodes, node 0 takes point 0 and node 1 takes points 1 to 2.
        const int count = std::min(axis.size(), most);
        const auto start = [&](long node) { return static_cast<int>(node * axis.size() / count); };
        for (int node = 0; node < count; ++node) {
            const IndexRun run = runs.emplace_back(IndexRun{start(node), start(node + 1) - 1});
            const double middle = std::midpoint(axis[run.first], axis[run.last]);
            // The outer nodes sit on the axis ends, not in the middle of their runs, so that
            // merging does not shrink the sheet.
            const double coordinate = node == 0 ? axis.first() : node == count - 1 ? axis.last() : middle;
            places.push_back(scale.PlaceOf(coordinate));
        }
    }

    int size() const { return static_cast<int>(runs.size()); }

    /// Whether a node carries one of at most that many wires, of which two run along the borders.
    bool HasWire(int node, int most) const {
        // With 512 nodes and `most` 1 the stride is 511, which leaves just the two borders. The
        // last node is tested separately, as the stride need not land on it.
        const int stride = (size() - 2) / most + 1;
        return node == size() - 1 || node % stride == 0;
    }

    std::vector<IndexRun> runs;
    std::vector<double> places;
};

// Keeps a reference to the scene's camera, so the scene must outlive it.
class SurfaceMesher {
public:
    SurfaceMesher(const ValueGrid& map, const Scene& scene, int mostNodes)
        : camera_(scene.camera),
          x_(map.axis(0), scene.scales[0], mostNodes),
          y_(map.axis(1), scene.scales[1], mostNodes),
          heights_(LargestShares(map, x_.runs, y_.runs, scene.scales[2])) {
        // Keeps the sheet inside the box, as PaintScene requires. NaN passes through the clamp and
        // goes on marking a hole.
        for (float& height : heights_.data()) height = std::clamp(height, 0.0F, 1.0F);
    }

    // The mesh must have no vertices yet: Vertex() counts from 0.
    void AddSheet(Mesh& mesh, const std::optional<Light>& light) const {
        const Point3D toLight =
            light ? camera_.LightDirection(light->lightAzimuth, light->lightHeight) : Point3D{};
        for (int i = 0; i < x_.size(); ++i) {
            for (int j = 0; j < y_.size(); ++j) {
                // A hole still gets a vertex, at height 0, so that the numbering has no gaps. No
                // cell uses it.
                const double height = Has(i, j) ? heights_(i, j) : 0;
                const double shade =
                    light ? light->contrast * camera_.Illumination(NormalAt(i, j), toLight, false) : 0;
                // Beside a hole the normal contains NaN; a shade that comes out as NaN is replaced
                // by 0, which leaves the colour unchanged.
                mesh.AddVertex(camera_.Project({x_.places[i], y_.places[j], height}), height,
                               std::isnan(shade) ? 0 : kShadePerCosine * shade);
                // A cell belongs to its corner with the highest i and j, so its other three
                // vertices are already in the mesh.
                if (HasCell(i, j)) {
                    mesh.AddQuad(Vertex(i, j), Vertex(i - 1, j), Vertex(i - 1, j - 1), Vertex(i, j - 1));
                }
            }
        }
    }

    /// At most `alongX` wires that run along x, and `alongY` along y; none for 0.
    void AddWires(Mesh& mesh, int alongX, int alongY) const {
        ForEachNode([&](int i, int j) {
            // A wire along x stays at one j, so the y nodes decide which exist. It is built from
            // pieces between neighbours and breaks off at a hole.
            if (alongX > 0 && y_.HasWire(j, alongX) && Has(i - 1, j))
                mesh.lines.push_back({Vertex(i - 1, j), Vertex(i, j)});
            if (alongY > 0 && x_.HasWire(i, alongY) && Has(i, j - 1))
                mesh.lines.push_back({Vertex(i, j - 1), Vertex(i, j)});
        });
    }

    /// The lines along which the sheet, which must be in the mesh, turns its other side to the eye.
    void AddSilhouette(Mesh& mesh) const {
        // Of the cell that ends at a node: 1 or -1 for the side that shows, 0 when there is no such cell.
        const auto side = [&](int i, int j) {
            if (!HasCell(i, j)) return 0;
            const auto at = [&](int back, int left) {
                const MeshVertex& vertex = mesh.vertices[Vertex(i - back, j - left)];
                return QPointF(vertex.x, vertex.y);
            };
            // The diagonals of the cell as projected. The sign of their cross product tells which
            // way round the corners appear, and it flips when the cell is seen from its other
            // side.
            const QPointF first = at(0, 0) - at(1, 1);
            const QPointF second = at(0, 1) - at(1, 0);
            return first.x() * second.y() > first.y() * second.x() ? 1 : -1;
        };
        ForEachNode([&](int i, int j) {
            // The product is negative only if both cells exist and show different sides; the line
            // is the edge they share. Borders and holes give 0 and get no line here.
            if (side(i, j) * side(i - 1, j) < 0)
                mesh.lines.push_back({Vertex(i - 1, j - 1), Vertex(i - 1, j)});
            if (side(i, j) * side(i, j - 1) < 0)
                mesh.lines.push_back({Vertex(i - 1, j - 1), Vertex(i, j - 1)});
        });
    }

    void AddDots(Mesh& mesh) const {
        // A line without length is stamped as a square as wide as the line.
        ForEachNode([&](int i, int j) { mesh.lines.push_back({Vertex(i, j), Vertex(i, j)}); });
    }

private:
    // The index tests come first, so callers may ask for the node before the first one.
    bool Has(int i, int j) const { return i >= 0 && j >= 0 && !std::isnan(heights_(i, j)); }
    bool HasCell(int i, int j) const {
        return Has(i, j) && Has(i - 1, j) && Has(i - 1, j - 1) && Has(i, j - 1);
    }
    int Vertex(int i, int j) const { return i * y_.size() + j; }

    template <typename Visit>
    void ForEachNode(const Visit& visit) const {
        for (int i = 0; i < x_.size(); ++i) {
            for (int j = 0; j < y_.size(); ++j) {
                if (Has(i, j)) visit(i, j);
            }
        }
    }

    // Slopes come from the neighbours on both sides, or from one side at a border. A rise from 0.2
    // to 0.4 between places 0.5 and 0.6 gives -2, leaning away from the rise. Each axis needs two
    // nodes, or the divisor would be 0; Nodes stretches a single point for that reason.
    Point3D NormalAt(int i, int j) const {
        const int left = std::max(i - 1, 0);
        const int right = std::min(i + 1, x_.size() - 1);
        const int front = std::max(j - 1, 0);
        const int back = std::min(j + 1, y_.size() - 1);
        return {(heights_(left, j) - heights_(right, j)) / (x_.places[right] - x_.places[left]),
                (heights_(i, front) - heights_(i, back)) / (y_.places[back] - y_.places[front]), 1};
    }

    const Camera& camera_;
    Nodes x_;
    Nodes y_;
    Array2D<float> heights_;
};

Mesh LineDrawing(const ValueGrid& map, const Scene& scene, SurfaceStyle style, int mostNodes, QRgb paper) {
    // Every node is on a wire, so that no peak falls between two of them.
    const bool outline = style == SurfaceStyle::kOutline;
    const SurfaceMesher mesher(map, scene, outline ? mostNodes : kMostWires);
    // The sheet has the colour of the paper: it is not seen itself, but hides the lines behind it.
    Mesh mesh{ColorBands(paper)};
    mesher.AddSheet(mesh, std::nullopt);
    if (style == SurfaceStyle::kPoints) {
        mesh.lineWidth = kDotWidth;
        mesher.AddDots(mesh);
    } else {
        // One wire each way means the borders alone; the silhouette adds the rest of the outline.
        const int wires = outline ? 1 : kMostWires;
        mesh.lineWidth = outline ? 1 : kWireWidth;
        mesher.AddWires(mesh, style == SurfaceStyle::kLineY ? 0 : wires,
                        style == SurfaceStyle::kLineX ? 0 : wires);
    }
    if (outline) mesher.AddSilhouette(mesh);
    return mesh;
}

Mesh ColouredSheet(const ValueGrid& map, const Scene& scene, const SurfaceOptions& options, int mostNodes,
                   const GraphPalette& palette) {
    const bool lit = options.style == SurfaceStyle::kLighting;
    const SurfaceMesher mesher(map, scene, mostNodes);
    Mesh mesh{ColorBands(palette, lit ? kSmoothBands : ContourGraph::kBands)};
    mesher.AddSheet(mesh, lit ? std::optional(options.light) : std::nullopt);
    mesh.lineColour = kWireOnColours;
    mesh.lineWidth = kWireWidthOnColours;
    // Without lines in the mesh, its triangles are not moved back from the eye either.
    if (!lit) mesher.AddWires(mesh, kMostWiresOnColours, kMostWiresOnColours);
    return mesh;
}

}  // namespace

SurfaceGraph::SurfaceGraph(GraphBasis basis, const SurfaceOptions& options)
    : Graph(std::move(basis), qRgb(255, 255, 255)), options_(options), scene_(MakeScene()) {}

Scene SurfaceGraph::MakeScene() const {
    const Scale x(data().RangeOf(0));
    const Scale y(data().RangeOf(1));
    const ValueSpread& spread = data().spread();
    const Scale wholeRange({spread.dataZmin, spread.dataZmax}, basis().logarithmic, spread);
    // A scale four times as long as the data's range is held at twice the height, one a tenth as
    // long at half.
    const double height = std::clamp(valueScale().span() / wholeRange.span(), kHeightsOfTypedRange.min,
                                     kHeightsOfTypedRange.max);

    const QRectF pixels = QRectF({}, size()).adjusted(kMargin, TitleHeight(), -kMargin, -kMargin);
    const Point3D sides{1, options_.yFactor * NaturalAspect(x, y), options_.zFactor * height};
    return {
        Camera(sides, options_.view, RoomForBox(pixels, basis().font)), {x, y, valueScale()}, options_.frame};
}

void SurfaceGraph::PaintPlot(QPainter& painter, const Quality& quality) const {
    const int nodes = quality.draft ? kMostNodesInDraft : kMostNodes;
    // Relies on the order of the styles: those before kFlat are drawn in lines.
    const Mesh mesh = options_.style < SurfaceStyle::kFlat
                          ? LineDrawing(data(), scene_, options_.style, nodes, background())
                          : ColouredSheet(data(), scene_, options_, nodes, palette());
    const TakenPlaces taken =
        PaintScene(painter, scene_, mesh, basis(), background(), quality, QRectF({}, size()));
    if (!basis().title.isEmpty()) PaintFigureTitle(painter, taken);
}

void SurfaceGraph::PaintFigureTitle(QPainter& painter, const TakenPlaces& taken) const {
    const QRectF box = camera().Bounds();
    const double right = size().width() - kMargin;
    if (box.top() >= TitleHeight()) return PaintTitle(painter, {box.center().x(), box.top()}, kMargin, right);

    // Zoomed into the title's band, the box leaves it the room on either side, or none.
    const QRectF band(0, 0, size().width(), TitleHeight());
    // If the box covers 150 to 300 of a picture 400 wide, the title may use 10 to 140 or 310 to
    // 390. The wider side, here the left, is tried first.
    const QRectF covered = camera().Outline().intersected(QPolygonF(band)).boundingRect();
    std::array sides{std::pair(kMargin, covered.left() - kMargin),
                     std::pair(covered.right() + kMargin, right)};
    const auto width = [](const std::pair<double, double>& side) { return side.second - side.first; };
    if (width(sides[1]) > width(sides[0])) std::swap(sides[0], sides[1]);
    for (const auto& [left, end] : sides) {
        if (end <= left) continue;
        const PlacedTitle title = PlaceTitle({std::midpoint(left, end), TitleHeight()}, left, end);
        // If neither side has a clear place, the title is left out.
        if (title.fits && IsClear(QPolygonF(title.inked), taken)) return PaintTitle(painter, title);
    }
}

// Gives readings only for a view along an axis, where a pixel fixes two coordinates.
std::vector<Reading> SurfaceGraph::ReadAt(QPointF pixel) const {
    if (!options_.view.alongAxis() || !camera().Bounds().contains(pixel)) return {};
    const QPointF origin = camera().PixelOf({0, 0, 0});
    std::vector<Reading> readings;
    for (int axis = 0; axis < 3; ++axis) {
        Point3D end{};
        end[axis] = 1;
        const QPointF side = camera().PixelOf(end) - origin;
        // The axis that points at the eye shrinks to a point and has no reading.
        if (side.manhattanLength() < 1) continue;
        // Projects the pixel onto the axis: 50 pixels along a side of 200 give 0.25.
        const double share = QPointF::dotProduct(pixel - origin, side) / QPointF::dotProduct(side, side);
        readings.push_back({"xyz"[axis], scene_.scales[axis].ValueAt(share)});
    }
    if (readings.size() < 2) return {};
    const bool fromAbove = options_.view.tilt != 0;
    // From above, z is the axis skipped, so the two readings are x and y, in that order, and z is
    // looked up in the data.
    if (fromAbove) readings.push_back({'z', data().ValueAt({readings[0].value, readings[1].value, 0})});
    return readings;
}

}  // namespace korvane
