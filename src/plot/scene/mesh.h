// Triangles and lines as a camera sees them, and their painting with what is behind hidden.
#pragma once

#include <QImage>

#include "plot/graphs/color_bands.h"
#include "plot/scene/camera.h"

namespace korvane {

struct MeshVertex {
    float x;
    float y;
    float nearness;
    float magnification;
    float share;  ///< picks the colour
    float shade;  ///< -1 turns it black and 1 white
};

/// The place must lie in the camera's box.
inline MeshVertex VertexAt(const Projected& at, double share, double shade) {
    return {static_cast<float>(at.pixel.x()), static_cast<float>(at.pixel.y()),
            static_cast<float>(at.nearness),  static_cast<float>(at.magnification),
            static_cast<float>(share),        static_cast<float>(std::clamp(shade, -1.0, 1.0))};
}

struct Mesh {
    explicit Mesh(ColorBands colours) : colours(std::move(colours)) {}

    /// Returns the vertex's number.
    int AddVertex(const Projected& at, double share = 0, double shade = 0) {
        vertices.push_back(VertexAt(at, share, shade));
        return static_cast<int>(vertices.size()) - 1;
    }

    /// The corners go round it.
    void AddQuad(int a, int b, int c, int d) {
        triangles.push_back({a, b, c});
        triangles.push_back({a, c, d});
    }

    LargeArray<MeshVertex> vertices;
    LargeArray<std::array<int, 3>> triangles;
    std::vector<std::array<int, 2>> lines;  ///< one that ends where it starts is a dot
    ColorBands colours;
    QRgb lineColour = qRgb(0, 0, 0);
    double lineWidth = 1;  ///< in pixels
};

/// Paints the mesh over an opaque picture that shows `area` of the camera's pixels.
void PaintMesh(const Mesh& mesh, const QRect& area, QImage& picture);

}  // namespace korvane
