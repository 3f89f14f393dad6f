// What a game's icon picture is drawn with: straight colours and the shapes
// every icon shares. Each game's folder holds its picture, Icon.cpp, which
// defines icon_picture() with these; the icon generator (Icons.cpp) is built
// once per game with it.
#pragma once

#include <algorithm>
#include <cmath>

// Straight (not premultiplied) colour, each channel 0 to 1.
struct Colour {
    float r = 0, g = 0, b = 0, a = 0;
};

inline Colour rgb(int r, int g, int b)
{
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}

inline Colour mix(Colour x, Colour y, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

// The icon's tile: a square with rounded corners, a little inside the edges.
inline bool in_tile(float u, float v)
{
    const float half = 0.47f, radius = 0.16f;
    const float dx = std::max(std::fabs(u - 0.5f) - (half - radius), 0.0f);
    const float dy = std::max(std::fabs(v - 0.5f) - (half - radius), 0.0f);
    return dx * dx + dy * dy <= radius * radius;
}

inline bool in_circle(float u, float v, float cu, float cv, float radius)
{
    return (u - cu) * (u - cu) + (v - cv) * (v - cv) <= radius * radius;
}

inline float segment_distance(float u, float v, float u0, float v0, float u1, float v1)
{
    const float du = u1 - u0, dv = v1 - v0;
    const float t = std::clamp(((u - u0) * du + (v - v0) * dv) / (du * du + dv * dv), 0.0f, 1.0f);
    return std::hypot(u - (u0 + t * du), v - (v0 + t * dv));
}

// The game's picture: a colour for every point of the unit square, u to the
// right and v downwards; it is sampled many times per pixel for smooth edges.
Colour icon_picture(float u, float v);
