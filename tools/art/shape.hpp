#pragma once

#include <functional>
#include <vector>

#include "geometry.hpp"

namespace art {

// A filled region given by its signed distance (logical units, negative
// inside) and a box that holds everything the distance calls inside.
struct Shape {
  std::function<float(Vec2)> distance;
  Box bounds;

  float operator()(Vec2 p) const { return distance(p); }
};

Shape roundedRect(Box box, float radius);
Shape circle(Vec2 centre, float radius);
Shape ellipse(Vec2 centre, float radiusX, float radiusY);
Shape polygon(std::vector<Vec2> points);
// A star with `points` tips; angle 0 puts the first tip straight up.
Shape star(Vec2 centre, float outer, float inner, int points, float angle = 0.0f);
// A line with round ends.
Shape segment(Vec2 a, Vec2 b, float width);
Shape polyline(std::vector<Vec2> points, float width);
// Points along an elliptical arc, angles in radians (0 = right, y down).
std::vector<Vec2> arcPoints(Vec2 centre, float radiusX, float radiusY, float from, float to,
                            int steps);
// Everything below a height line y = height(x) for x in [left, right), down
// to `bottom`. Used for hills and other ground silhouettes.
Shape ground(std::function<float(float)> height, float left, float right, float bottom);
Shape halfPlaneBelow(float y, Box bounds);

Shape unite(Shape a, Shape b);
Shape unite(std::vector<Shape> shapes);
Shape subtract(Shape from, Shape cut);
Shape intersect(Shape a, Shape b);
Shape grown(Shape s, float by);         // negative shrinks
Shape outlineOf(Shape s, float width);  // a band of `width` centred on the edge
Shape translated(Shape s, Vec2 by);
Shape rotatedAbout(Shape s, Vec2 pivot, float angle);
Shape scaledAbout(Shape s, Vec2 pivot, float factorX, float factorY);

}  // namespace art
