/*
 * Projects places in a box to pixels and tells which walls are seen and how a surface is lit. The
 * constructor scales the sides to a diagonal of 1 and sets up three perpendicular unit vectors,
 * toward the eye, right and up; the other methods are dot products with these.
 */
#include "plot/scene/camera.h"

#include <algorithm>

#include "base/angles.h"

namespace korvane {
namespace {

/// In diagonals of the box.
constexpr double kEyeDistance = 5;
constexpr double kSmallestDiagonal = 40;
// Keeps rounding from making a wall that is seen exactly edge-on count as facing the eye.
constexpr double kEdgeOn = 1e-9;

double Dot(const Point3D& a, const Point3D& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

Point3D Direction(double azimuthDegrees, double heightDegrees) {
    const double azimuth = ToRadians(azimuthDegrees);
    const double height = ToRadians(heightDegrees);
    return {std::cos(azimuth) * std::cos(height), std::sin(azimuth) * std::cos(height), std::sin(height)};
}

}  // namespace

Camera::Camera(const Point3D& sides, const ViewPoint& view, const QRectF& room)
    : view_(view),
      sides_(sides),
      eye_(Direction(view.rotation, view.tilt)),
      right_(Direction(view.rotation + 90, 0)),
      up_(Direction(view.rotation, view.tilt + 90)),
      closeness_(view.perspective && !view.alongAxis() ? 1 / kEyeDistance : 0),
      centre_(room.center()) {
    // The divisor comes from the parameter, not from the member that the loop is changing.
    for (double& side : sides_) side /= std::sqrt(Dot(sides, sides));
    const double widest = std::hypot(sides_[0], sides_[1]);
    // Without perspective, the box is never wider than the diagonal of its base nor higher than
    // its whole diagonal. For a cube in a room of 400 by 400 these allow 490 and 400 pixels, so
    // 400 is taken.
    diagonalPixels_ = view.zoom * MaxOf(MinOf(room.width() / widest, room.height()), kSmallestDiagonal);
}

Projected Camera::Project(const Point3D& place) const {
    const Point3D offset{(place[0] - 0.5) * sides_[0], (place[1] - 0.5) * sides_[1],
                         (place[2] - 0.5) * sides_[2]};
    const double towardEye = Dot(offset, eye_);
    // A corner half a diagonal toward the eye is magnified by 1 / (1 - 0.5 / 5), about 1.11.
    // Without perspective closeness_ is 0 and the result is 1.
    const double magnification = 1 / (1 - towardEye * closeness_);
    const double scale = magnification * diagonalPixels_;
    // The upward part is negated because pixels count downward.
    return {centre_ + scale * QPointF(Dot(offset, right_), -Dot(offset, up_)), scale * towardEye,
            magnification};
}

QPolygonF Camera::Corners() const {
    QPolygonF corners;
    for (const double x : {0, 1}) {
        for (const double y : {0, 1}) corners << PixelOf({x, y, 0}) << PixelOf({x, y, 1});
    }
    return corners;
}

QRectF Camera::Bounds() const {
    return Corners().boundingRect();
}

QPolygonF Camera::Outline() const {
    // The convex hull of the corners, as a chain of left turns from the leftmost corner and back.
    QPolygonF corners = Corners();
    std::ranges::sort(corners, {}, [](QPointF corner) { return std::pair(corner.x(), corner.y()); });
    const auto turnsLeft = [](QPointF a, QPointF b, QPointF c) {
        const QPointF ab = b - a;
        const QPointF ac = c - a;
        return ab.x() * ac.y() - ab.y() * ac.x() > 0;
    };
    QPolygonF hull;
    const auto addChain = [&](auto first, auto last) {
        const qsizetype start = hull.size();
        for (auto corner = first; corner != last; ++corner) {
            // Points on a straight line and repeated points are dropped too, as they make no left
            // turn. The limit of start + 2 protects the chain built before.
            while (hull.size() >= start + 2 && !turnsLeft(hull[hull.size() - 2], hull.back(), *corner)) {
                hull.pop_back();
            }
            hull << *corner;
        }
        hull.pop_back();  // It begins the other chain.
    };
    addChain(corners.begin(), corners.end());
    addChain(corners.rbegin(), corners.rend());
    return hull;
}

bool Camera::Faces(int axis, int end) const {
    // The eye must lie beyond the plane of the wall, which is half a side from the centre. For a
    // cube with perspective that takes a component above about 0.058; without it, any above
    // kEdgeOn.
    return (end == 1 ? eye_[axis] : -eye_[axis]) > closeness_ * sides_[axis] / 2 + kEdgeOn;
}

Point3D Camera::LightDirection(double azimuth, double height) const {
    // The azimuth follows the viewer, but the height does not follow the tilt. At a rotation of
    // 45, an azimuth of 30 puts the light at 15 degrees.
    return Direction(view_.rotation - azimuth, height);
}

double Camera::Illumination(const Point3D& gradient, const Point3D& light, bool twoSided) const {
    // Dividing by the sides turns a gradient in shares into one in the box's true proportions.
    const Point3D normal{gradient[0] / sides_[0], gradient[1] / sides_[1], gradient[2] / sides_[2]};
    const double cosine = Dot(normal, light) / std::sqrt(Dot(normal, normal));
    // A zero gradient has no direction and gives NaN here; it counts as unlit.
    if (!std::isfinite(cosine)) return 0;
    return twoSided && Dot(normal, eye_) < 0 ? -cosine : cosine;
}

}  // namespace korvane
