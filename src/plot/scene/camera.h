// Looking at a box from a direction. Places in the box are shares of its sides, from 0 to 1.
#pragma once

#include <QPolygonF>

#include "spectra/maps/value_grid.h"

namespace korvane {

struct ViewPoint {
    int rotation = 45;  ///< of the eye in degrees, from the x axis toward the y axis
    int tilt = 20;      ///< of the eye in degrees, above the plane of x and y
    bool perspective = false;
    double zoom = 1;

    /// Straight along an axis. Such a view has no perspective, so that it can be measured.
    bool alongAxis() const { return rotation % 90 == 0 && tilt % 90 == 0; }
};

struct Projected {
    QPointF pixel;
    double nearness;       ///< grows toward the eye, in pixels; linear across the image of a plane
    double magnification;  ///< by the perspective
};

class Camera {
public:
    /// `sides` are in any common unit. At a zoom of 1 the box fits in `room` whichever way it is turned.
    Camera(const Point3D& sides, const ViewPoint& view, const QRectF& room);

    Projected Project(const Point3D& place) const;
    QPointF PixelOf(const Point3D& place) const { return Project(place).pixel; }
    /// The pixels that the box covers.
    QRectF Bounds() const;
    /// The box's outline on the screen: the convex polygon around its corners.
    QPolygonF Outline() const;

    /// Whether the eye sees the outside of the wall at `end` (0 or 1) of that axis.
    bool Faces(int axis, int end) const;

    /// The unit vector toward a light. `azimuth` turns it from the viewer to the left; both are in degrees.
    Point3D LightDirection(double azimuth, double height) const;
    /// The cosine between a light and a surface, which is given by a gradient across it in shares. A
    /// two-sided surface is lit on the side that the eye sees, any other on the side to which the gradient
    /// points.
    double Illumination(const Point3D& gradient, const Point3D& light, bool twoSided) const;

private:
    QPolygonF Corners() const;

    ViewPoint view_;
    Point3D sides_;  // The diagonal is 1.
    Point3D eye_;
    Point3D right_;
    Point3D up_;
    double closeness_;  // 1 over the eye's distance
    double diagonalPixels_;
    QPointF centre_;
};

}  // namespace korvane
