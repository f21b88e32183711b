#pragma once

#include <vector>

#include "layout.hpp"

// Each world's palette, legend and eight layouts live in levels_worldN.cpp.
namespace bf::levels {

World world1();
World world2();
World world3();
World world4();
World world5();
World world6();
World world7();
World world8();

inline std::vector<World> allWorlds() {
  return {world1(), world2(), world3(), world4(), world5(), world6(), world7(), world8()};
}

}  // namespace bf::levels
