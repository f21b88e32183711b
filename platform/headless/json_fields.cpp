/*
 * Writes game state as JSON. A describe call on the app or an entity sends named fields to
 * JsonFields, which stores them in the object it was given, in call order, and dumpState puts
 * these together with the frame, screen, live entities and particle count. Numbers given as
 * doubles pass through numberJson, so the same value is printed the same way wherever it appears.
 */
#include "platform/headless/json_fields.hpp"

#include <cmath>

#include "engine/runtime.hpp"

namespace bf {

namespace {

// Whole numbers as integers so that dumps read naturally and compare exactly.
nlohmann::ordered_json numberJson(double v) {
  // The limit lies just under 2^53 (about 9.007e15), below which a double holds whole numbers
  // exactly, so the cast loses nothing. 3.0 is written as 3, while 2.5 stays a double.
  if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 9e15)
    return static_cast<long long>(v);
  // JSON has no way to write NaN or infinity, so they become null.
  if (!std::isfinite(v)) return nullptr;
  return v;
}

}  // namespace

void JsonFields::number(std::string_view name, double value) {
  out_[std::string(name)] = numberJson(value);
}

void JsonFields::text(std::string_view name, std::string_view value) {
  out_[std::string(name)] = std::string(value);
}

void JsonFields::numbers(std::string_view name, const std::vector<double>& values) {
  auto arr = nlohmann::ordered_json::array();
  for (double v : values) arr.push_back(numberJson(v));
  out_[std::string(name)] = std::move(arr);
}

void JsonFields::absent(std::string_view name) {
  out_[std::string(name)] = nullptr;
}

void JsonFields::entity(std::string_view name, const Entity* value) {
  // A dead entity is written like a missing one, so no serial refers to an entity left out of the
  // dump's list.
  if (value == nullptr || !value->alive())
    out_[std::string(name)] = nullptr;
  else
    out_[std::string(name)] = value->serial();
}

nlohmann::ordered_json dumpState(const Runtime& runtime) {
  nlohmann::ordered_json out;
  Runtime& rt = const_cast<Runtime&>(runtime);
  out["frame"] = rt.frames();
  out["screen"] = rt.screen().name();
  out["screenFrame"] = rt.screen().frame();
  // Only while the keys' focus shows, so dumps of pointer play are as ever.
  if (const std::optional<Rect> focus = rt.keyFocus().shown())
    out["focus"] = {{"left", numberJson(focus->left)},
                    {"top", numberJson(focus->top)},
                    {"right", numberJson(focus->right)},
                    {"bottom", numberJson(focus->bottom)}};
  nlohmann::ordered_json state = nlohmann::ordered_json::object();
  JsonFields stateFields(state);
  rt.app().describe(stateFields);
  out["state"] = std::move(state);
  auto list = nlohmann::ordered_json::array();
  for (const auto& e : rt.screen().entities()) {
    if (!e->alive()) continue;
    nlohmann::ordered_json j;
    j["kind"] = e->kind().name;
    j["serial"] = e->serial();
    j["x"] = numberJson(e->x);
    j["y"] = numberJson(e->y);
    j["depth"] = numberJson(e->depth);
    j["visible"] = e->visible;
    j["frame"] = e->frame;
    nlohmann::ordered_json timers = nlohmann::ordered_json::array();
    for (int i = 0; i < Entity::kTimers; ++i) timers.push_back(e->frameTimer(i));
    j["timers"] = std::move(timers);
    // The entity's own fields go into the same object after the common ones; a name already used
    // there would replace that value.
    JsonFields own(j);
    e->describe(own);
    list.push_back(std::move(j));
  }
  out["entities"] = std::move(list);
  int particles = 0;
  for (const auto& s : rt.screen().particleSystems()) particles += s->liveCount();
  out["particles"] = particles;
  return out;
}

}  // namespace bf
