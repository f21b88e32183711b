#pragma once

#include <array>
#include <deque>
#include <memory>
#include <vector>

#include "engine/canvas.hpp"

namespace bf {

class Random;
class Sprite;
class SpriteBank;

enum class ParticleShape { Flare, Spark, Ring, Image };

// What a particle looks like and how it moves. Angles are degrees
// counterclockwise on screen (0 right, 90 up); speeds in px per frame.
struct ParticleType {
  ParticleShape shape = ParticleShape::Flare;
  const Sprite* image = nullptr;    // for ParticleShape::Image: a random frame each
  double sizeMin = 1, sizeMax = 1;  // times the shape's own size
  double sizeIncrease = 0;          // per frame
  double directionMin = 0, directionMax = 0;
  double speedMin = 0, speedMax = 0;
  double gravity = 0, gravityDirection = 270;
  double orientationMin = 0, orientationMax = 0;
  double orientationIncrease = 0, orientationWobble = 0;
  int lifeMin = 60, lifeMax = 60;  // frames
  double alphaStart = 1, alphaMiddle = 1, alphaEnd = 1;
  bool additive = false;
  int colour = kWhite;
};

struct Particle {
  double x, y, vx, vy;
  double size, sizeStep, orientation;
  int age, life;
  int frame;
  int colour;
  const ParticleType* type;
};

// A set of live particles. Systems are updated once a frame by the runtime;
// a system that does not draw itself is drawn only on request.
class ParticleSystem {
 public:
  ParticleSystem(Random& random, const SpriteBank& sprites);

  void emit(const ParticleType& type, double x, double y, int count = 1);
  // With a colour for these particles and a factor on their size.
  void emit(const ParticleType& type, double x, double y, int count, int colour,
            double sizeFactor = 1);
  void update();
  // kSkipNewborn leaves out the particles made since the last update.
  static constexpr bool kSkipNewborn = true;
  void draw(Canvas& canvas, bool skipNewborn = false) const;
  int liveCount() const { return static_cast<int>(particles_.size()); }
  void clear() { particles_.clear(); }
  // Back to the state of a new system, keeping its storage.
  void reset();

  // A copy of `type` that lives as long as this system, for one-off effects
  // whose type (an image, a tint) is only known when they are made.
  const ParticleType& keepType(const ParticleType& type);

  bool drawsItself = false;

 private:
  const Sprite* shapeSprite(const ParticleType& type) const;
  const Sprite* shapeImage(ParticleShape shape) const;
  Random& random_;
  const SpriteBank& sprites_;
  // The built-in shapes' images, looked up on first use.
  mutable std::array<const Sprite*, 3> shapes_{};
  std::vector<Particle> particles_;
  std::deque<ParticleType> keptTypes_;  // a deque: kept types never move
};

// The two ready-made bursts, each a single self-fading particle: a flare
// (a glow that shrinks away) and a ring (that widens as it fades). Their types
// live here, as long as the runtime, so particles may point at them.
class Effects {
 public:
  Effects();
  void flare(ParticleSystem& into, double x, double y, double size, int colour) const;
  void ring(ParticleSystem& into, double x, double y, double size, int colour) const;

 private:
  ParticleType flare_;
  ParticleType ring_;
};

}  // namespace bf
