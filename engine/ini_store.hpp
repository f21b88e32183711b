#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bf {

class Storage;

// The text of an ini file: [section] headers and key = value lines; other
// lines are ignored. Sections and keys keep their first-seen order.
class IniDocument {
 public:
  static IniDocument parse(std::string_view text);
  std::string text() const;
  const std::string* find(const std::string& section, const std::string& key) const;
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
  IniStore(Storage& storage, std::string fileName);

  void open();  // reads the file if it is there; a missing file is empty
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
