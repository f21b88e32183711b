/*
 * Moves whole files between disk and a byte vector, in binary mode; a file that cannot be opened
 * reads as an empty vector, not as an error.
 */
#include "recording.hpp"

#include <fstream>
#include <iterator>

namespace audio {

bool writeBytes(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file);
}

Bytes readBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace audio
