#pragma once

#include <nlohmann/json.hpp>

#include "engine/fields.hpp"

namespace bf {

class Runtime;

// Fields written into a JSON object, in the order given.
class JsonFields : public Fields {
 public:
  explicit JsonFields(nlohmann::ordered_json& out) : out_(out) {}
  void number(std::string_view name, double value) override;
  void text(std::string_view name, std::string_view value) override;
  void numbers(std::string_view name, const std::vector<double>& values) override;
  void absent(std::string_view name) override;
  void entity(std::string_view name, const Entity* value) override;

 private:
  nlohmann::ordered_json& out_;
};

// The frame, the screen, the game state and every live entity.
nlohmann::ordered_json dumpState(const Runtime& runtime);

}  // namespace bf
