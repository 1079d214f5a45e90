// A scene's copy of an object: the object as the room's light and colours would show it, and the
// soft contact shadow it casts where it rests.
#pragma once

#include "objects/HiddenObjects.h"

namespace contentgen::obj {

// The object drawn with its top-left at scene pixel (x, y): each pixel takes the light the
// background got there, and its chroma moves toward the room's (hue kept: an apple stays an
// apple, only less loud than a sticker would be).
RenderedObject toneToScene(const RenderedObject& r, const scenes::SceneLayout& scene, double x, double y);

// How many rows a contact shadow reaches below the object's picture.
inline constexpr int kShadowRows = 5;

// A contact shadow for an object resting on its lowest pixels: the object's width, its height plus
// kShadowRows, dark where the object meets the surface and fading out to both sides and below.
std::vector<std::uint32_t> contactShadow(const RenderedObject& r);

} // namespace contentgen::obj
