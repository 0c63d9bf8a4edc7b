/*
 * Builds the surface of a block cut from a volume, coloured by the values on it, with lines along
 * its edges. Divide first sets the planes that split each axis and the cell to leave out. AddTo
 * then visits the lowest corner of each cell and compares the cells that meet there: a face
 * belongs where a kept cell borders one that is not, and an edge where the surface bends.
 */
#include "plot/scene/volume_meshes.h"

namespace korvane {
namespace {

constexpr QRgb kEdgeColour = qRgb(0x80, 0x80, 0x80);
/// Faces across x, y and z are told apart by their shade, kept slight so that the colour bar still holds.
constexpr Point3D kFaceShades{-0.08, -0.2, 0};
constexpr int kMostNodes = 512;

using Cell = std::array<int, 3>;

/// The planes through the cut point divide the block into up to eight cells, of which one is taken away.
class BlockMesher {
public:
    BlockMesher(const ValueGrid& volume, const Scene& scene, const Block& block, const Scale& values)
        : volume_(volume), scene_(scene), values_(values) {
        for (int axis = 0; axis < 3; ++axis) Divide(block, axis);
    }

    void AddTo(Mesh& mesh) const {
        // The loops run over planes, one more than there are cells, so that the faces at the far
        // ends are reached from the empty cell beyond them. An axis without planes leaves the mesh
        // empty.
        for (int i = 0; i < std::ssize(planes_[0]); ++i) {
            for (int j = 0; j < std::ssize(planes_[1]); ++j) {
                for (int k = 0; k < std::ssize(planes_[2]); ++k) AddAt(mesh, {i, j, k});
            }
        }
    }

private:
    static Cell Before(Cell cell, int axis) {
        --cell[axis];
        return cell;
    }

    /// A cut at the far end leaves a cell of no thickness, so that the plot shows that plane and is not
    /// empty.
    void Divide(const Block& block, int axis) {
        const auto [low, high] = block.RangeIn(volume_, axis);
        if (!(low <= high)) return;
        planes_[axis] = {low, high};
        if (block.cut == CutStyle::kNotCut) return;
        // The cut runs along this axis, which stays undivided. Index 0 lets the removed piece take
        // its whole length.
        if (axis == static_cast<int>(block.cut) - static_cast<int>(CutStyle::kAlongX)) {
            openCell_[axis] = 0;
            return;
        }
        const double cut = block.cutPoint[axis];
        const bool openAbove = block.openCorner[axis] >= block.farCorner[axis];
        // Here the cut leaves nothing to remove on the open side. openCell_ keeps -1 on this axis,
        // so it matches no cell and the block stays whole.
        if (!(openAbove ? cut < high : cut > low)) return;
        // For a range of 0 to 10 that is open above, a cut at 4 gives the planes 0, 4, 10 and
        // removes cell 1. A cut at -3 gives 0, 0, 10, and the flat cell 0 remains.
        planes_[axis] = {low, std::clamp(cut, low, high), high};
        openCell_[axis] = openAbove ? 1 : 0;
    }

    bool Kept(const Cell& cell) const {
        for (int axis = 0; axis < 3; ++axis) {
            // Cells outside the planes count as not kept, so neighbours can be asked about without
            // a check at the border.
            if (cell[axis] < 0 || cell[axis] + 1 >= std::ssize(planes_[axis])) return false;
        }
        return cell != openCell_;
    }

    /// The faces and edges that start at a cell's lowest corner.
    void AddAt(Mesh& mesh, const Cell& cell) const {
        for (int axis = 0; axis < 3; ++axis) {
            if (Kept(cell) != Kept(Before(cell, axis))) AddFace(mesh, cell, axis);
            const Cell beside = Before(cell, (axis + 1) % 3);
            const int across = (axis + 2) % 3;
            // Of the four cells around the edge, one kept makes an outer edge and three an inner
            // one. With two side by side the surface runs on flat, and with none or four there is
            // no surface.
            const int around =
                Kept(cell) + Kept(beside) + Kept(Before(cell, across)) + Kept(Before(beside, across));
            if (around % 2 == 1) AddEdge(mesh, cell, axis);
        }
    }

    Point3D CornerOf(const Cell& cell) const {
        return {planes_[0][cell[0]], planes_[1][cell[1]], planes_[2][cell[2]]};
    }

    Projected Project(const Point3D& point) const {
        const auto& [x, y, z] = scene_.scales;
        return scene_.camera.Project({x.PlaceOf(point[0]), y.PlaceOf(point[1]), z.PlaceOf(point[2])});
    }

    void AddEdge(Mesh& mesh, Cell cell, int axis) const {
        const int start = mesh.AddVertex(Project(CornerOf(cell)));
        // The next plane exists, because at least one cell around the edge is kept and all four
        // share this index.
        ++cell[axis];
        mesh.lines.push_back({start, mesh.AddVertex(Project(CornerOf(cell)))});
    }

    /// The two ends of a cell along an axis, and the grid planes between them.
    std::vector<double> NodesOf(const Cell& cell, int axis) const {
        const double low = planes_[axis][cell[axis]];
        const double high = planes_[axis][cell[axis] + 1];
        const Axis& grid = volume_.axis(axis);
        std::vector nodes{low, high};
        // The step limits the grid planes to kMostNodes: 512 planes are all taken, and of 1025
        // every third.
        for (int index = 0; index < grid.size(); index += (grid.size() - 1) / kMostNodes + 1) {
            // Strict comparisons keep a grid plane that coincides with an end from being added
            // twice.
            if (low < grid[index] && grid[index] < high) nodes.push_back(grid[index]);
        }
        std::ranges::sort(nodes);
        return nodes;
    }

    void AddFace(Mesh& mesh, const Cell& cell, int across) const {
        const int u = (across + 1) % 3;
        const int v = (across + 2) % 3;
        const std::vector alongU = NodesOf(cell, u);
        const std::vector alongV = NodesOf(cell, v);
        const auto row = static_cast<int>(alongV.size());
        // The coordinate across the face stays at the cell's lower plane; only the other two
        // change below.
        Point3D point = CornerOf(cell);
        for (int p = 0; p < std::ssize(alongU); ++p) {
            for (int q = 0; q < row; ++q) {
                point[u] = alongU[p];
                point[v] = alongV[q];
                const int vertex = mesh.AddVertex(Project(point), values_.ShareOf(volume_.ValueAt(point)),
                                                  kFaceShades[across]);
                // Joins the vertex to its neighbours in the previous row and column. With rows of
                // 3, vertex 4 closes the quad 4, 1, 0, 3. The offsets rely on the face's vertices
                // being numbered without gaps.
                if (p > 0 && q > 0) mesh.AddQuad(vertex, vertex - row, vertex - row - 1, vertex - 1);
            }
        }
    }

    // These are references, so the mesher must not outlive its arguments. BlockMesh uses it within
    // a single statement.
    const ValueGrid& volume_;
    const Scene& scene_;
    const Scale& values_;
    std::array<std::vector<double>, 3> planes_;
    Cell openCell_{-1, -1, -1};
};

}  // namespace

// The corners may come in either order: 8 and 3 in a volume from 0 to 5 give 3 to 5. A block
// wholly outside gives a minimum above the maximum, which Divide takes as empty.
ValueRange Block::RangeIn(const ValueGrid& volume, int axis) const {
    const ValueRange whole = volume.RangeOf(axis);
    return {MaxOf(MinOf(openCorner[axis], farCorner[axis]), whole.min),
            MinOf(MaxOf(openCorner[axis], farCorner[axis]), whole.max)};
}

Mesh BlockMesh(const ValueGrid& volume, const Scene& scene, const Block& block, const Scale& values,
               const ColorBands& colours) {
    Mesh mesh(colours);
    mesh.lineColour = kEdgeColour;
    BlockMesher(volume, scene, block, values).AddTo(mesh);
    return mesh;
}

}  // namespace korvane
