#pragma once

// Where bricks may stand in Brickfall's portrait playfield, in game pixels.
namespace bf::levels {

constexpr int kBrickWidth = 80;
constexpr int kBrickHeight = 40;

// Bricks stand on a half-brick grid.
constexpr int kGridStepX = kBrickWidth / 2;
constexpr int kGridStepY = kBrickHeight / 2;

// The bricks' area; a brick's top-left corner lies in [kAreaLeft, kMaxBrickX] x
// [kAreaTop, kMaxBrickY].
constexpr int kAreaLeft = 80;
constexpr int kAreaTop = 246;
constexpr int kAreaRight = 880;
constexpr int kAreaBottom = 1246;
constexpr int kMaxBrickX = kAreaRight - kBrickWidth;
constexpr int kMaxBrickY = kAreaBottom - kBrickHeight;
constexpr int kGridColumns = (kMaxBrickX - kAreaLeft) / kGridStepX + 1;

// The walls the ball bounces off and the line the bat sits on.
constexpr int kWallLeft = 80;
constexpr int kWallRight = 880;
constexpr int kWallTop = 200;
constexpr int kBatY = 1400;

constexpr int kBallSize = 28;

constexpr int kWorldCount = 8;
constexpr int kLevelsPerWorld = 8;
constexpr int kLevelCount = kWorldCount * kLevelsPerWorld;

}  // namespace bf::levels
