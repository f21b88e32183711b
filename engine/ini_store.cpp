#include "engine/ini_store.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <utility>

#include "engine/services.hpp"

namespace bf {

namespace {

// A byte order mark counts as blank at the start of any line, not only the
// file's first: files joined together keep one in the middle, and a key that
// began with one would lose it when the file is written and read again.
std::string_view trimStart(std::string_view s) {
  for (;;) {
    if (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
      s.remove_prefix(1);
    else if (withoutByteOrderMark(s).size() != s.size())
      s = withoutByteOrderMark(s);
    else
      return s;
  }
}

std::string_view trim(std::string_view s) {
  s = trimStart(s);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

}  // namespace

IniDocument IniDocument::parse(std::string_view text) {
  IniDocument doc;
  std::string current;
  // What has been seen so far, so that a file of many lines reads in
  // linear time rather than with a search per line.
  std::map<std::string, std::size_t> sectionAt;
  std::set<std::pair<std::size_t, std::string>> seen;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = trim(text.substr(0, end));
    text.remove_prefix(std::min(text.size(), end + 1));
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    if (line.front() == '[') {
      const auto close = line.find(']');
      if (close != std::string_view::npos) current = std::string(trim(line.substr(1, close - 1)));
      continue;
    }
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    std::string key(trim(line.substr(0, eq)));
    if (key.empty()) continue;
    const auto [at, added] = sectionAt.try_emplace(current, doc.sections_.size());
    if (added) doc.sections_.push_back({current, {}});
    if (seen.insert({at->second, key}).second)  // the first value of a key counts
      doc.sections_[at->second].entries.emplace_back(std::move(key),
                                                     std::string(trim(line.substr(eq + 1))));
  }
  return doc;
}

std::string IniDocument::text() const {
  std::string out;
  for (const Section& s : sections_) {
    if (!out.empty()) out += '\n';
    // Keys without a section are written under "[]" unless they come first,
    // so that they never join the section written before them.
    if (!s.name.empty() || !out.empty()) out += "[" + s.name + "]\n";
    for (const auto& [key, value] : s.entries) out += key + " = " + value + "\n";
  }
  return out;
}

const std::string* IniDocument::find(const std::string& section, const std::string& key) const {
  for (const Section& s : sections_)
    if (s.name == section)
      for (const auto& [k, v] : s.entries)
        if (k == key) return &v;
  return nullptr;
}

bool IniDocument::hasSection(const std::string& name) const {
  for (const Section& s : sections_)
    if (s.name == name && !s.entries.empty()) return true;
  return false;
}

IniDocument::Section* IniDocument::section(const std::string& name) {
  for (Section& s : sections_)
    if (s.name == name) return &s;
  sections_.push_back({name, {}});
  return &sections_.back();
}

void IniDocument::set(const std::string& sectionName, const std::string& key, std::string value) {
  Section* s = section(sectionName);
  for (auto& [k, v] : s->entries)
    if (k == key) {
      v = std::move(value);
      return;
    }
  s->entries.emplace_back(key, std::move(value));
}

IniStore::IniStore(Storage& storage, std::string fileName)
    : storage_(storage), fileName_(std::move(fileName)) {}

FileRead IniStore::open(std::size_t maxBytes) {
  FileRead file = storage_.read(fileName_, maxBytes);
  doc_ = file.ok() ? IniDocument::parse(file.text) : IniDocument{};
  return file;
}

double IniStore::read(const std::string& section, const std::string& key, double fallback) const {
  const std::string* value = doc_.find(section, key);
  if (value == nullptr) return fallback;
  char* end = nullptr;
  const double parsed = std::strtod(value->c_str(), &end);
  if (end == value->c_str() || !std::isfinite(parsed)) return fallback;
  return parsed;
}

void IniStore::write(const std::string& section, const std::string& key, double value) {
  doc_.set(section, key, formatNumber(value));
}

bool IniStore::close() {
  return storage_.writeAll(fileName_, doc_.text());
}

std::string formatNumber(double value) {
  if (!std::isfinite(value)) return "0";
  char buf[64];
  if (value == std::floor(value) && std::fabs(value) < 1e15) {
    auto r = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(value));
    return std::string(buf, r.ptr);
  }
  // The fewest digits that read back as the same number.
  for (int precision = 1; precision <= 17; ++precision) {
    std::snprintf(buf, sizeof buf, "%.*g", precision, value);
    if (std::strtod(buf, nullptr) == value) break;
  }
  return buf;
}

}  // namespace bf
