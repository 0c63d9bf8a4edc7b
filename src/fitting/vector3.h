// Vectors in space.
#pragma once

#include <cmath>

namespace korvane {

struct Vector3 {
    double x = 0;
    double y = 0;
    double z = 0;

    friend Vector3 operator+(const Vector3& a, const Vector3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vector3 operator-(const Vector3& a, const Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vector3 operator*(double factor, const Vector3& v) {
        return {factor * v.x, factor * v.y, factor * v.z};
    }
    // The divisor is not checked: 0 gives infinities, or NaN for a component that is itself 0.
    friend Vector3 operator/(const Vector3& v, double divisor) {
        return {v.x / divisor, v.y / divisor, v.z / divisor};
    }
    Vector3& operator+=(const Vector3& other) { return *this = *this + other; }
};

inline double GetDotProduct(const Vector3& a, const Vector3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Right-handed: x × y gives z, and swapping the arguments reverses the sign. Parallel vectors give
// the null vector, which has no direction to normalise.
inline Vector3 GetCrossProduct(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline double GetSquaredNorm(const Vector3& v) {
    return GetDotProduct(v, v);
}

// The squares are formed first, so a component above about 1e154 gives infinity even where the
// length itself would fit.
inline double GetNorm(const Vector3& v) {
    return std::sqrt(GetSquaredNorm(v));
}

/// NaN for the null vector.
inline Vector3 NormalizeVector(const Vector3& v) {
    return v / GetNorm(v);
}

}  // namespace korvane
