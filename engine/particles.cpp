/*
 * Simulates and draws short-lived particles. emit() rolls each particle's start values from its
 * type's ranges, update() ages, moves and removes particles, and draw() derives scale and fade
 * from what is left in them. A particle points at its type instead of copying it, so the type must
 * outlive the particle; keepType() gives a home to types that have none. Effects owns two fixed
 * types and emits them one particle at a time into whichever system it is given.
 */
#include "engine/particles.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/random.hpp"
#include "engine/sprite.hpp"

namespace bf {

namespace {

constexpr double kShapeSize = 64;  // logical size of a built-in shape at size 1

double radians(double degrees) {
  return degrees * std::numbers::pi / 180;
}

// Two straight ramps that meet at half life. With the flare's 1, 0.6 and 0, progress 0.25 gives 1
// + (0.6 - 1) * 0.5 = 0.8.
double alphaAt(const ParticleType& t, double progress) {
  if (progress < 0.5) return t.alphaStart + (t.alphaMiddle - t.alphaStart) * progress * 2;
  return t.alphaMiddle + (t.alphaEnd - t.alphaMiddle) * (progress - 0.5) * 2;
}

}  // namespace

ParticleSystem::ParticleSystem(Random& random, const SpriteBank& sprites)
    : random_(random), sprites_(sprites) {
  particles_.reserve(64);
}

void ParticleSystem::emit(const ParticleType& type, double x, double y, int count) {
  emit(type, x, y, count, type.colour);
}

void ParticleSystem::emit(const ParticleType& type, double x, double y, int count, int colour,
                          double sizeFactor) {
  const Sprite* image = shapeSprite(type);
  for (int i = 0; i < count; ++i) {
    Particle p{};
    p.x = x;
    p.y = y;
    // Each roll is its own statement, so the draw order is fixed; reordering them changes what a
    // seeded run produces.
    const double direction = random_.real(type.directionMin, type.directionMax);
    const double speed = random_.real(type.speedMin, type.speedMax);
    p.vx = std::cos(radians(direction)) * speed;
    p.vy = -std::sin(radians(direction)) * speed;
    p.size = random_.real(type.sizeMin, type.sizeMax) * sizeFactor;
    // The growth takes the same factor as the start size, so a larger burst keeps its proportions
    // throughout its life.
    p.sizeStep = type.sizeIncrease * sizeFactor;
    p.orientation = random_.real(type.orientationMin, type.orientationMax);
    p.life = random_.integer(type.lifeMin, type.lifeMax);
    p.frame = (type.shape == ParticleShape::Image && image != nullptr)
                  ? random_.integer(0, image->frames - 1)
                  : 0;
    p.colour = colour;
    p.type = &type;
    particles_.push_back(p);
  }
}

void ParticleSystem::update() {
  // Most particles of a system share a type: its pull is worked out once.
  const ParticleType* pulled = nullptr;
  double pullX = 0, pullY = 0;
  for (std::size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    if (++p.age >= p.life) {
      // The last particle fills the gap and i stays put, so the moved one is still updated in this
      // pass. Particles therefore do not stay in emission order.
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    const ParticleType& t = *p.type;
    if (pulled != &t) {
      pulled = &t;
      pullX = std::cos(radians(t.gravityDirection)) * t.gravity;
      pullY = std::sin(radians(t.gravityDirection)) * t.gravity;
    }
    p.vx += pullX;
    // Screen y grows downward, hence the minus: the default direction 270 has sine -1, which
    // raises vy and pulls the particle down.
    p.vy -= pullY;
    p.x += p.vx;
    p.y += p.vy;
    p.size = std::max(0.0, p.size + p.sizeStep);
    double turn = t.orientationIncrease;
    if (t.orientationWobble != 0) turn += random_.real(-t.orientationWobble, t.orientationWobble);
    p.orientation += turn;
    ++i;
  }
}

void ParticleSystem::draw(Canvas& canvas, bool skipNewborn) const {
  Blend current = Blend::Normal;
  for (const Particle& p : particles_) {
    if (skipNewborn && p.age == 0) continue;
    const Sprite* image = shapeSprite(*p.type);
    if (image == nullptr) continue;
    const Blend wanted = p.type->additive ? Blend::Additive : Blend::Normal;
    // The blend is set only when it changes, which assumes the canvas arrives in Normal; the end
    // of draw() restores it for the next caller.
    if (wanted != current) canvas.setBlend(current = wanted);
    double scale = p.size;
    // Built-in shapes are scaled to a common logical width: a sprite 128 wide gets 64 / 128 = 0.5
    // at size 1.
    if (p.type->shape != ParticleShape::Image && image->width > 0)
      scale *= kShapeSize / image->width;
    const double progress = static_cast<double>(p.age) / p.life;
    canvas.image({image, p.frame, p.x, p.y, scale, scale, p.orientation, p.colour,
                  alphaAt(*p.type, progress)});
  }
  if (current != Blend::Normal) canvas.setBlend(Blend::Normal);
}

const ParticleType& ParticleSystem::keepType(const ParticleType& type) {
  return keptTypes_.emplace_back(type);
}

void ParticleSystem::reset() {
  // Particles go first because they may point into keptTypes_.
  particles_.clear();
  keptTypes_.clear();
  drawsItself = false;
}

const Sprite* ParticleSystem::shapeSprite(const ParticleType& type) const {
  return type.shape == ParticleShape::Image ? type.image : shapeImage(type.shape);
}

const Sprite* ParticleSystem::shapeImage(ParticleShape shape) const {
  const auto i = static_cast<std::size_t>(shape);
  // Image is the fourth enumerator and has no slot here, so it yields null.
  if (i >= shapes_.size()) return nullptr;
  if (shapes_[i] == nullptr) {
    // Same order as the first three ParticleShape values, which index this table.
    constexpr const char* kNames[] = {"pt_flare", "pt_spark", "pt_ring"};
    shapes_[i] = &sprites_.get(kNames[i]);
  }
  return shapes_[i];
}

Effects::Effects() {
  flare_.shape = ParticleShape::Flare;
  flare_.sizeMin = flare_.sizeMax = 0.5;
  // Over 24 frames the size falls from 0.5 to 0.04 at age 23, the last one drawn, so it fades out
  // just before reaching zero.
  flare_.sizeIncrease = -0.02;
  flare_.lifeMin = flare_.lifeMax = 24;
  flare_.alphaStart = 1;
  flare_.alphaMiddle = 0.6;
  flare_.alphaEnd = 0;
  flare_.additive = true;

  ring_.shape = ParticleShape::Ring;
  ring_.sizeMin = ring_.sizeMax = 0.3;
  ring_.sizeIncrease = 0.09;
  ring_.lifeMin = ring_.lifeMax = 28;
  ring_.alphaStart = 1;
  ring_.alphaMiddle = 0.7;
  ring_.alphaEnd = 0;
  ring_.additive = true;
}

void Effects::flare(ParticleSystem& into, double x, double y, double size, int colour) const {
  into.emit(flare_, x, y, 1, colour, size);
}

void Effects::ring(ParticleSystem& into, double x, double y, double size, int colour) const {
  into.emit(ring_, x, y, 1, colour, size);
}

}  // namespace bf
