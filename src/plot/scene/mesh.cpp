#include "plot/scene/mesh.h"

#include "base/parallel.h"

// The picture is cut into upright strips, each with its own depth buffer, and filled column by column: the
// triangles of noisy data are tall and thin. A dot is coloured only once its nearest triangle is known.

namespace korvane {
namespace {

constexpr int kStripWidth = 32;
constexpr std::size_t kStripCost = 1 << 20;
constexpr std::size_t kSortingCost = 4;
constexpr int kNothing = -1;
constexpr int kLine = -2;
/// Triangles step back by their slope, up to this one, so that they do not hide the lines that lie on them.
constexpr float kSteepestRetreat = 6;

/// The first dot whose middle is at or beyond the coordinate, kept between two limits.
int FirstDot(float coordinate, int low, int high) {
    // In this order, NaN gives the lower limit.
    const float within =
        std::min(std::max(static_cast<float>(low), coordinate - 0.5F), static_cast<float>(high));
    const int whole = TruncateToInt(within);
    return whole + (static_cast<float>(whole) < within);
}

float YAt(const MeshVertex& left, const MeshVertex& right, float x) {
    return left.y + (right.y - left.y) * ((x - left.x) / (right.x - left.x));
}

/// Twice the signed area of a triangle whose first corner is (x, y).
float Area(float x, float y, const MeshVertex& b, const MeshVertex& c) {
    return (b.x - x) * (c.y - y) - (c.x - x) * (b.y - y);
}

/// For each strip, the numbers of those shapes of one batch that touch it.
using Batch = std::vector<std::vector<int>>;

/// The mesh in the dots of the picture, with the triangles and lines that touch each strip.
struct PlacedMesh {
    PlacedMesh(const Mesh& mesh, const QRect& area, QSize dots)
        : mesh(mesh), vertices(mesh.vertices), dots(dots) {
        const float across = static_cast<float>(dots.width()) / static_cast<float>(area.width());
        const float down = static_cast<float>(dots.height()) / static_cast<float>(area.height());
        for (MeshVertex& vertex : vertices) {
            vertex.x = (vertex.x - static_cast<float>(area.left())) * across;
            vertex.y = (vertex.y - static_cast<float>(area.top())) * down;
            vertex.nearness *= across;
        }
        lineRadius = std::max(static_cast<float>(mesh.lineWidth) * across, 1.0F) / 2;
        trianglesOf = SortIntoStrips(mesh.triangles, 0);
        linesOf = SortIntoStrips(mesh.lines, lineRadius);
    }

    int stripCount() const { return (dots.width() + kStripWidth - 1) / kStripWidth; }

    template <typename Shapes>
    std::vector<Batch> SortIntoStrips(const Shapes& shapes, float margin) const {
        return ParallelPartials(
            shapes.size(), kSortingCost, [&](std::size_t firstShape, std::size_t endShape) {
                Batch strips(stripCount());
                for (std::size_t number = firstShape; number < endShape; ++number) {
                    float left = vertices[shapes[number][0]].x;
                    float right = left;
                    for (const int corner : shapes[number]) {
                        left = std::min(left, vertices[corner].x);
                        right = std::max(right, vertices[corner].x);
                    }
                    const int first = FirstDot(left - margin, 0, dots.width());
                    const int end = FirstDot(right + margin, 0, dots.width());
                    for (int strip = first / kStripWidth; first < end && strip * kStripWidth < end; ++strip) {
                        strips[strip].push_back(static_cast<int>(number));
                    }
                }
                return strips;
            });
    }

    const Mesh& mesh;
    LargeArray<MeshVertex> vertices;
    QSize dots;
    float lineRadius;
    std::vector<Batch> trianglesOf;
    std::vector<Batch> linesOf;
};

class Strip {
public:
    Strip(const PlacedMesh& placed, int number)
        : placed_(placed),
          left_(number * kStripWidth),
          right_(std::min(left_ + kStripWidth, placed.dots.width())),
          height_(placed.dots.height()),
          nearness_(static_cast<std::size_t>(kStripWidth) * height_, std::numeric_limits<float>::lowest()),
          owners_(nearness_.size(), kNothing) {
        for (const Batch& batch : placed.trianglesOf) {
            for (const int triangle : batch[number]) AddTriangle(triangle);
        }
        for (const Batch& batch : placed.linesOf) {
            for (const int line : batch[number]) AddLine(placed.mesh.lines[line]);
        }
    }

    void Colour(QRgb* picture) const {
        for (int y = 0; y < height_; ++y) {
            QRgb* row = picture + static_cast<std::size_t>(y) * placed_.dots.width();
            for (int x = left_; x < right_; ++x) {
                const int owner = owners_[StartOf(x) + y];
                if (owner == kLine) row[x] = placed_.mesh.lineColour;
                if (owner >= 0)
                    row[x] = ColourAt(owner, static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F);
            }
        }
    }

private:
    std::size_t StartOf(int column) const { return static_cast<std::size_t>(column - left_) * height_; }

    /// Gives the owner the dots of a column, from `top` to `bottom`, where it is the nearest so far.
    void Claim(int column, float top, float bottom, float nearnessAtTop, float slope, int owner) {
        float* nearness = &nearness_[StartOf(column)];
        int* owners = &owners_[StartOf(column)];
        const int first = FirstDot(top, 0, height_);
        const int end = FirstDot(bottom, 0, height_);
        const float start = nearnessAtTop + slope * (static_cast<float>(first) + 0.5F - top);
#pragma omp simd
        for (int y = first; y < end; ++y) {
            const float here = start + slope * static_cast<float>(y - first);
            const float before = nearness[y];
            const int nearer = -static_cast<int>(here > before);
            owners[y] = (owner & nearer) | (owners[y] & ~nearer);
            nearness[y] = here > before ? here : before;
        }
    }

    void AddTriangle(int number) {
        const std::array<int, 3>& corners = placed_.mesh.triangles[number];
        const MeshVertex* a = &placed_.vertices[corners[0]];
        const MeshVertex* b = &placed_.vertices[corners[1]];
        const MeshVertex* c = &placed_.vertices[corners[2]];
        if (b->x < a->x) std::swap(a, b);
        if (c->x < b->x) std::swap(b, c);
        if (b->x < a->x) std::swap(a, b);
        const float area = Area(a->x, a->y, *b, *c);
        if (area == 0) return;

        const float towardB = b->nearness - a->nearness;
        const float towardC = c->nearness - a->nearness;
        const float slopeX = (towardB * (c->y - a->y) - towardC * (b->y - a->y)) / area;
        const float slopeY = (towardC * (b->x - a->x) - towardB * (c->x - a->x)) / area;
        const float steepness = std::min(std::abs(slopeX) + std::abs(slopeY), kSteepestRetreat);
        const float retreat = placed_.mesh.lines.empty() ? 0 : (1 + steepness) * (placed_.lineRadius + 0.5F);

        const int end = FirstDot(c->x, left_, right_);
        for (int column = FirstDot(a->x, left_, right_); column < end; ++column) {
            const float x = static_cast<float>(column) + 0.5F;
            const float onLongSide = YAt(*a, *c, x);
            const float onShortSide = x < b->x ? YAt(*a, *b, x) : YAt(*b, *c, x);
            const float top = std::min(onLongSide, onShortSide);
            Claim(column, top, std::max(onLongSide, onShortSide),
                  a->nearness + slopeX * (x - a->x) + slopeY * (top - a->y) - retreat, slopeY, number);
        }
    }

    /// Stamps a square at every step of a dot.
    void AddLine(const std::array<int, 2>& ends) {
        const MeshVertex& a = placed_.vertices[ends[0]];
        const MeshVertex& b = placed_.vertices[ends[1]];
        const float radius = placed_.lineRadius;
        const int steps = 1 + TruncateToInt(std::max(std::abs(b.x - a.x), std::abs(b.y - a.y)));
        for (int step = 0; step <= steps; ++step) {
            const float share = static_cast<float>(step) / static_cast<float>(steps);
            const float x = a.x + (b.x - a.x) * share;
            const float y = a.y + (b.y - a.y) * share;
            const int end = FirstDot(x + radius, left_, right_);
            for (int column = FirstDot(x - radius, left_, right_); column < end; ++column) {
                Claim(column, y - radius, y + radius, a.nearness + (b.nearness - a.nearness) * share, 0,
                      kLine);
            }
        }
    }

    QRgb ColourAt(int triangle, float x, float y) const {
        const std::array<int, 3>& corners = placed_.mesh.triangles[triangle];
        const auto corner = [&](int n) -> const MeshVertex& { return placed_.vertices[corners[n % 3]]; };
        // Offsets from the first corner, so that a triangle of one value has exactly that value all over.
        float total = 0;
        float share = 0;
        float shade = 0;
        for (int n = 0; n < 3; ++n) {
            const float weight = std::abs(Area(x, y, corner(n + 1), corner(n + 2))) * corner(n).magnification;
            total += weight;
            share += weight * (corner(n).share - corner(0).share);
            shade += weight * (corner(n).shade - corner(0).shade);
        }
        const float normal = total > 0 ? 1 / total : 0;
        const QRgb colour = placed_.mesh.colours.ColourOf(corner(0).share + share * normal);
        shade = corner(0).shade + shade * normal;
        if (shade == 0) return colour;
        return Mixed(colour, shade > 0 ? qRgb(255, 255, 255) : qRgb(0, 0, 0),
                     std::min(std::abs(shade), 1.0F));
    }

    const PlacedMesh& placed_;
    int left_;
    int right_;
    int height_;
    std::vector<float> nearness_;
    std::vector<int> owners_;  // The number of a triangle, kLine or kNothing.
};

}  // namespace

void PaintMesh(const Mesh& mesh, const QRect& area, QImage& picture) {
    const PlacedMesh placed(mesh, area, picture.size());
    auto* const dots = reinterpret_cast<QRgb*>(picture.bits());
    ParallelFor(placed.stripCount(), kStripCost, [&](int number) { Strip(placed, number).Colour(dots); });
}

}  // namespace korvane
