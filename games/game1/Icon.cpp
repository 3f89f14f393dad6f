// Skarnwick 1's application icon, built into the icon generator (tools/).
#include "Picture.h"

// Skarnwick 1, Duskmere: a gold crescent moon over dark moorland hills and a
// ruined tower, against a dusk sky from indigo down to ember.
Colour icon_picture(float u, float v)
{
    if (!in_tile(u, v))
        return {};
    const Colour night = rgb(38, 30, 84), ember = rgb(206, 112, 78), land = rgb(24, 20, 34);
    const Colour gold = rgb(218, 165, 32);
    const float hill = 0.74f - 0.07f * std::sin(u * 5.5f + 0.6f);
    const bool tower = (u > 0.20f && u < 0.34f && v > 0.44f) ||                  // the keep
                       (v > 0.38f && v <= 0.44f && ((u > 0.20f && u < 0.245f) ||  // its two
                                                    (u > 0.295f && u < 0.34f))); // broken crenels
    if (v > hill || tower)
        return land;
    if (in_circle(u, v, 0.64f, 0.32f, 0.19f) && !in_circle(u, v, 0.72f, 0.25f, 0.16f))
        return gold;
    return mix(night, ember, (v - 0.15f) / 0.65f);
}
