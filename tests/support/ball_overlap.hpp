#pragma once

namespace bf {
class Screen;
}

namespace bf::test {

// How far, in pixels, the deepest free ball (neither held on the bat nor in
// a portal flight) reaches into a solid it cannot pass through: a wall or a
// standing brick that is not a portal. 0 when none overlaps. A brick burnt
// by the fireball and waiting to burst is passed through, so it is left out.
double deepestBallOverlap(const Screen& screen);

}  // namespace bf::test
