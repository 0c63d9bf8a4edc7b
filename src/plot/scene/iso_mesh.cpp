/*
 * Builds a shaded surface where a volume crosses a level. The constructor picks the grid nodes
 * inside the block, then AddTo works in passes over slabs of cells along the first axis: find the
 * crossed cells, number and store their vertices, and join them with quads. Each pass needs the
 * results of the one before for all slabs, while within a pass a slab writes only its own data, so
 * that slabs can run in parallel.
 */
#include "base/parallel.h"
#include "plot/scene/volume_meshes.h"

// Each cell that the surface passes through gets one vertex, amid the points at which its edges cross the
// level. Each such edge then joins the vertices of the four cells around it.

namespace korvane {
namespace {

constexpr QRgb kSurfaceColour = qRgb(0x80, 0x80, 0x80);
/// Along each axis. It bounds the memory that a noisy volume takes.
constexpr int kMostNodes = 160;
constexpr int kMostNodesInDraft = 40;
constexpr double kLightAzimuth = 30;
constexpr double kLightHeight = 40;
constexpr double kShadeInShadow = -0.65;
constexpr double kShadePerCosine = 1.35;
constexpr std::size_t kCellCost = 50;

using Node = std::array<int, 3>;

class IsoMesher {
public:
    IsoMesher(const ValueGrid& volume, const Scene& scene, const Block& block, double level, int mostNodes)
        : volume_(volume),
          camera_(scene.camera),
          level_(level),
          light_(camera_.LightDirection(kLightAzimuth, kLightHeight)) {
        for (int axis = 0; axis < 3; ++axis)
            ChooseNodes(axis, block.RangeIn(volume, axis), scene.scales[axis], mostNodes);
    }

    void AddTo(Mesh& mesh) {
        vertexOf_.resize(indices_[0].size() * indices_[1].size() * indices_[2].size());
        std::vector<std::vector<Crossing>> slabs(indices_[0].size());
        const std::size_t slabCost = kCellCost * size(1) * size(2);
        // A slab lies between nodes i and i + 1, so the last entry of slabs stays empty.
        ParallelFor(size(0) - 1, slabCost, [&](int i) { slabs[i] = CrossingsOfSlab(i); });
        // The running sum gives each slab its own stretch of vertices: slabs with 3, 0 and 2
        // crossings start at 0, 3 and 3, and the last entry, 5, is the total. The numbering does
        // not depend on the order in which threads finish.
        std::vector<int> firstVertex{0};
        for (const auto& slab : slabs)
            firstVertex.push_back(firstVertex.back() + static_cast<int>(slab.size()));

        mesh.vertices.resize(firstVertex.back());
        ParallelFor(size(0), slabCost, [&](int i) {
            for (int vertex = firstVertex[i]; const Crossing& crossing : slabs[i]) {
                mesh.vertices[vertex] = crossing.vertex;
                VertexOf(crossing.cell) = vertex++;
            }
        });
        std::vector<Mesh> parts(slabs.size(), Mesh(mesh.colours));
        // This cannot be merged with the pass above, since a quad also looks up vertices in the
        // slab before its own.
        ParallelFor(size(0), slabCost, [&](int i) {
            for (const Crossing& crossing : slabs[i]) {
                for (int axis = 0; axis < 3; ++axis) AddQuadAround(parts[i], crossing, axis);
            }
        });
        // Each vertex brings three quads at most.
        mesh.triangles.reserve(6 * mesh.vertices.size());
        // Joined in slab order, so that the same input gives the same order of triangles.
        for (const Mesh& part : parts)
            mesh.triangles.insert(mesh.triangles.end(), part.triangles.begin(), part.triangles.end());
    }

private:
    struct Crossing {
        Node cell;
        unsigned cornersAbove;  // One bit for each; a corner's number has one bit for each axis.
        MeshVertex vertex;
    };

    int size(int axis) const { return static_cast<int>(indices_[axis].size()); }
    int& VertexOf(const Node& cell) { return vertexOf_[(cell[0] * size(1) + cell[1]) * size(2) + cell[2]]; }

    void ChooseNodes(int axis, ValueRange range, const Scale& scale, int most) {
        const Axis& grid = volume_.axis(axis);
        std::vector<int> inside;
        for (int index = 0; index < grid.size(); ++index) {
            if (range.min <= grid[index] && grid[index] <= range.max) inside.push_back(index);
        }
        // With 400 planes inside and a limit of 160, the step is 399 / 160 + 1 = 3, which leaves
        // 134 nodes. A range without grid planes leaves the axis without nodes.
        for (std::size_t n = 0; n < inside.size(); n += (inside.size() - 1) / most + 1) {
            indices_[axis].push_back(inside[n]);
            places_[axis].push_back(scale.PlaceOf(grid[inside[n]]));
        }
    }

    std::vector<Crossing> CrossingsOfSlab(int i) const {
        std::vector<Crossing> crossings;
        for (int j = 0; j + 1 < size(1); ++j) {
            for (int k = 0; k + 1 < size(2); ++k) {
                std::array<double, 8> values{};
                unsigned above = 0;
                for (int corner = 0; corner < 8; ++corner) {
                    // Bits 0, 1 and 2 of a corner's number step along the first, second and third
                    // axis: corner 5 is at i + 1, j, k + 1.
                    values[corner] =
                        volume_(indices_[0][i + (corner & 1)], indices_[1][j + (corner >> 1 & 1)],
                                indices_[2][k + (corner >> 2)]);
                    // A value equal to the level counts as above, and NaN as below.
                    above |= static_cast<unsigned>(values[corner] >= level_) << corner;
                }
                // With all corners on one side, the surface does not pass through the cell.
                if (above != 0 && above != 0xFF) crossings.push_back(CrossingIn({i, j, k}, values, above));
            }
        }
        return crossings;
    }

    Crossing CrossingIn(const Node& cell, const std::array<double, 8>& values, unsigned above) const {
        Point3D sum{};
        Point3D gradient{};
        int count = 0;
        for (int axis = 0; axis < 3; ++axis) {
            for (int from = 0; from < 8; ++from) {
                const int to = from | 1 << axis;
                // Skips corners already at the far end of the axis, so that each of the 12 edges
                // is taken once.
                if (to == from) continue;
                gradient[axis] += values[to] - values[from];
                if ((above >> from & 1) == (above >> to & 1)) continue;
                // The ends lie on different sides of the level, so finite values cannot be equal
                // here. From 2 to 6, a level of 3 is crossed at 0.25. Values that are not finite
                // can give NaN, for which the middle is taken.
                const double share = (level_ - values[from]) / (values[to] - values[from]);
                for (int a = 0; a < 3; ++a) sum[a] += from >> a & 1;
                sum[axis] += std::isnan(share) ? 0.5 : share;
                ++count;
            }
        }
        Point3D place{};
        for (int axis = 0; axis < 3; ++axis) {
            const double start = places_[axis][cell[axis]];
            const double step = places_[axis][cell[axis] + 1] - start;
            // The mean of the crossings is a share of the cell. The count is above 0, because a
            // cell with corners on both sides has at least one crossed edge.
            place[axis] = start + step * sum[axis] / count;
            // Makes the differences relative to the box's sides, as Illumination expects. Their
            // common factor does not matter, since only the direction counts.
            gradient[axis] /= step;
        }
        const double lit = MaxOf(camera_.Illumination(gradient, light_, true), 0);
        return {cell, above, VertexAt(camera_.Project(place), 0, kShadeInShadow + kShadePerCosine * lit)};
    }

    /// For the edge that starts at the cell's first corner.
    void AddQuadAround(Mesh& mesh, const Crossing& crossing, int axis) {
        const int u = (axis + 1) % 3;
        const int v = (axis + 2) % 3;
        const bool crossed = (crossing.cornersAbove & 1) != (crossing.cornersAbove >> (1 << axis) & 1);
        // At the lower border the edge lacks some of its four cells, so the surface ends there
        // without a quad.
        if (!crossed || crossing.cell[u] == 0 || crossing.cell[v] == 0) return;
        // The three other cells share the crossed edge, so they have crossings as well and their
        // entries in vertexOf_ are set.
        const auto vertex = [&](int backU, int backV) {
            Node cell = crossing.cell;
            cell[u] -= backU;
            cell[v] -= backV;
            return VertexOf(cell);
        };
        // The order goes around the edge; swapping two corners would fold the quad over itself.
        mesh.AddQuad(vertex(0, 0), vertex(1, 0), vertex(1, 1), vertex(0, 1));
    }

    const ValueGrid& volume_;
    // Must stay declared before light_, which is computed from it. It refers into the scene, which
    // must outlive the mesher.
    const Camera& camera_;
    double level_;
    Point3D light_;
    std::array<std::vector<int>, 3> indices_;
    std::array<std::vector<double>, 3> places_;
    // Has one entry for each node. Those of cells without a crossing stay 0, which is also a valid
    // vertex number, so only crossed cells may be looked up.
    std::vector<int> vertexOf_;
};

}  // namespace

Mesh IsoMesh(const ValueGrid& volume, const Scene& scene, const Block& block, double level, bool draft) {
    Mesh mesh{ColorBands(kSurfaceColour)};
    IsoMesher(volume, scene, block, level, draft ? kMostNodesInDraft : kMostNodes).AddTo(mesh);
    return mesh;
}

}  // namespace korvane
