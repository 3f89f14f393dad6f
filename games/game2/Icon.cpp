// Skarnwick 2's application icon, built into the icon generator (tools/).
#include "Picture.h"

// Skarnwick 2, Stonevein: a cut blue gem set in grey rock split by a glowing
// gold vein.
Colour icon_picture(float u, float v)
{
    if (!in_tile(u, v))
        return {};
    const Colour rock_light = rgb(128, 122, 114), rock_dark = rgb(64, 60, 57);
    const Colour gold = rgb(218, 165, 32), blue = rgb(79, 129, 189), facet = rgb(156, 196, 236);
    const float gem = std::fabs(u - 0.5f) / 0.21f + std::fabs(v - 0.56f) / 0.30f;
    if (gem <= 1.0f)
        return (u - 0.5f) + (v - 0.56f) * 0.7f < 0 ? facet : blue;
    if (gem <= 1.22f)
        return rock_dark; // the setting around the gem
    const float vein = std::min({segment_distance(u, v, 0.06f, 0.86f, 0.30f, 0.62f),
                                 segment_distance(u, v, 0.70f, 0.44f, 0.80f, 0.30f),
                                 segment_distance(u, v, 0.80f, 0.30f, 0.95f, 0.10f)});
    if (vein < 0.045f)
        return gold;
    // Strata: darker bands slanting across the rock.
    const float band = 0.5f + 0.5f * std::sin((u * 0.6f + v) * 14.0f);
    return mix(rock_light, rock_dark, 0.25f + 0.45f * band * v + 0.2f * v);
}
