#pragma once

#include "shape.hpp"

namespace art {

// An arrow from `from` to its tip `to`, with slightly rounded corners.
Shape arrowShape(Vec2 from, Vec2 to, float shaftWidth, float headWidth, float headLength);
// An arrow with a head at both ends, centred on `centre`, turned by `angle`.
Shape doubleArrow(Vec2 centre, float length, float shaftWidth, float headWidth, float headLength,
                  float angle);
Shape plusSign(Vec2 centre, float size, float thickness);
Shape minusSign(Vec2 centre, float size, float thickness);
// An almond-shaped eye outline (the white of the eye).
Shape eyeWhite(Vec2 centre, float width, float height);
// A padlock's body and its shackle; the keyhole is cut from the body.
Shape padlockBody(Vec2 centre, float size);
Shape padlockShackle(Vec2 centre, float size);
Shape padlockKeyhole(Vec2 centre, float size);
// A pair of beamed quavers.
Shape musicNotes(Vec2 centre, float size);
Shape speaker(Vec2 centre, float size);
Shape soundWaves(Vec2 centre, float size);

}  // namespace art
