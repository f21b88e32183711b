#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/file_read.hpp"

namespace bf {

class Storage;

// The text of an ini file: [section] headers and key = value lines; other
// lines are ignored. Sections and keys keep their first-seen order. A byte
// order mark in front is not part of the text.
class IniDocument {
 public:
  static IniDocument parse(std::string_view text);
  std::string text() const;
  const std::string* find(const std::string& section, const std::string& key) const;
  // Whether the section holds at least one key.
  bool hasSection(const std::string& section) const;
  void set(const std::string& section, const std::string& key, std::string value);

 private:
  struct Section {
    std::string name;
    std::vector<std::pair<std::string, std::string>> entries;
  };
  Section* section(const std::string& name);
  std::vector<Section> sections_;
};

// An ini-style settings file with real-valued keys, read whole and written
// whole through Storage (so saves are atomic).
class IniStore {
 public:
  static constexpr std::size_t kDefaultMaxBytes = 64 << 10;
  IniStore(Storage& storage, std::string fileName);
  const IniDocument& document() const { return doc_; }

  // Reads the file if it is there and can be read; otherwise it is empty.
  // Returns what the read gave.
  FileRead open(std::size_t maxBytes = kDefaultMaxBytes);
  double read(const std::string& section, const std::string& key, double fallback) const;
  void write(const std::string& section, const std::string& key, double value);
  bool close();  // writes the file; false if that failed

 private:
  Storage& storage_;
  std::string fileName_;
  IniDocument doc_;
};

// Whole numbers without decimals or exponent (-10000000 stays -10000000);
// others in their shortest form that reads back exactly.
std::string formatNumber(double value);

}  // namespace bf
