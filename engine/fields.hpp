#pragma once

#include <string_view>
#include <vector>

namespace bf {

class Entity;

// Receives an entity's or the game state's own fields under their names, for
// state dumps. Absent values are written as null.
class Fields {
 public:
  virtual ~Fields() = default;
  virtual void number(std::string_view name, double value) = 0;
  virtual void text(std::string_view name, std::string_view value) = 0;
  virtual void numbers(std::string_view name, const std::vector<double>& values) = 0;
  virtual void absent(std::string_view name) = 0;
  // A reference to another entity, written as its creation serial, or null.
  virtual void entity(std::string_view name, const Entity* value) = 0;
};

}  // namespace bf
