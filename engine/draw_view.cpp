/*
 * Gives draw handlers the address of the bank's sprite by name.
 */
#include "engine/draw_view.hpp"

#include "engine/sprite.hpp"

namespace bf {

const Sprite* DrawView::spriteNamed(std::string_view name) const {
  return &sprites_.get(name);
}

}  // namespace bf
