/*
 * Reads an image folder's manifest into a table of sprites and decodes a sprite's pixels only when
 * they are asked for. load() turns manifest entries into Sprite records and hands them to add().
 * Lookups then go by name: find() answers null for an unknown one, while get() makes a placeholder
 * once and keeps it. A placeholder has no path, so pixels() paints it with the same magenta block
 * as an image whose decoding yields nothing.
 */
#include "engine/sprite.hpp"

#include <nlohmann/json.hpp>

#include "engine/file_read.hpp"
#include "engine/json_read.hpp"
#include "engine/services.hpp"

namespace bf {

// A frame below 0 or past the end of frameBbox gets the whole image's box, so the list may be
// shorter than the strip.
const Rect& Sprite::boxOf(int f) const {
  if (!frameBbox.empty() && f >= 0 && f < static_cast<int>(frameBbox.size())) return frameBbox[f];
  return bbox;
}

const Image& Sprite::pixels() const {
  if (!pixels_) {
    pixels_ = path_.empty() ? Image{} : loadPng(path_);
    if (pixels_->empty()) {  // a visible magenta block rather than nothing
      Image blank;
      // Sized for the whole strip, so that each frame shows magenta: a 32 wide sprite of 3 frames
      // at density 2 gives 64 * 3 = 192 pixels. The max calls keep at least one pixel when a size
      // is 0.
      blank.width = std::max(1, static_cast<int>(width * density)) * std::max(1, frames);
      blank.height = std::max(1, static_cast<int>(height * density));
      blank.rgba.assign(static_cast<std::size_t>(blank.width) * blank.height * 4, 255);
      // All bytes start at 255; clearing the second of each four removes green and leaves red,
      // blue and alpha full.
      for (std::size_t i = 1; i < blank.rgba.size(); i += 4) blank.rgba[i] = 0;
      pixels_ = std::move(blank);
    }
  }
  return *pixels_;
}

namespace {

constexpr std::size_t kManifestMaxBytes = 4 << 20;

Rect rectFrom(const nlohmann::json& j) {
  return {j.at(0).get<double>(), j.at(1).get<double>(), j.at(2).get<double>(),
          j.at(3).get<double>()};
}

}  // namespace

bool SpriteBank::load(const std::string& folder, Log& log) {
  // Kept for the warnings of get(), so the log must live as long as the bank is asked for images.
  log_ = &log;
  const FileRead read = readRegularFile(folder + "/sprites.json", kManifestMaxBytes);
  if (read.missing()) {
    log.error("No image manifest in " + folder + ": the game's images are missing");
    return false;
  }
  if (read.unreadable()) {
    log.error("The image manifest " + folder + "/sprites.json cannot be read: " + read.problem);
    return false;
  }
  const auto manifest = parseBoundedJson(read.text);
  if (!manifest.is_object()) {
    log.error("The image manifest " + folder + "/sprites.json is not valid JSON");
    return false;
  }
  for (const auto& [name, j] : manifest.items()) {
    // The try stands inside the loop: a malformed entry is logged and left out, the others still
    // load, and the result is still true.
    try {
      Sprite s;
      s.name = name;
      s.file = j.at("file").get<std::string>();
      s.frames = j.value("frames", 1);
      s.width = j.at("w").get<double>();
      s.height = j.at("h").get<double>();
      s.originX = j.value("ox", 0.0);
      s.originY = j.value("oy", 0.0);
      s.bbox = j.contains("bbox") ? rectFrom(j["bbox"]) : Rect{0, 0, s.width, s.height};
      if (j.contains("frame_bbox"))
        for (const auto& b : j["frame_bbox"]) s.frameBbox.push_back(rectFrom(b));
      s.density = j.value("density", 1);
      s.path_ = folder + "/" + s.file;
      add(std::move(s));
    } catch (const nlohmann::json::exception& e) {
      log.error("Image " + name + " in the manifest is malformed: " + e.what());
    }
  }
  return true;
}

void SpriteBank::add(Sprite sprite) {
  // Copied first, because the move below takes the name with it. A second sprite of the same name
  // replaces the first, and pointers to the first are then no longer valid.
  std::string name = sprite.name;
  sprites_[name] = std::make_unique<Sprite>(std::move(sprite));
}

const Sprite* SpriteBank::find(std::string_view name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : it->second.get();
}

const Sprite& SpriteBank::get(std::string_view name) const {
  if (const Sprite* s = find(name)) return *s;
  // Placeholders live in their own table, so find() still answers null for the name and forEach()
  // passes them by.
  auto it = placeholders_.find(name);
  if (it == placeholders_.end()) {
    const std::string key(name);
    if (log_ != nullptr) log_->warn("Missing image " + key + "; drawing a placeholder");
    auto slot = std::make_unique<Sprite>();
    slot->name = key;
    slot->width = slot->height = 32;
    slot->originX = slot->originY = 16;
    slot->bbox = {0, 0, 32, 32};
    it = placeholders_.emplace(key, std::move(slot)).first;
  }
  return *it->second;
}

}  // namespace bf
