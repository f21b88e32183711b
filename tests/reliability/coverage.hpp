#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace bf {
class GameState;
class Screen;
}  // namespace bf

namespace bf::reliability {

// The parts of the game a long run must go through besides the levels.
inline const std::vector<std::string>& kPlaces() {
  static const std::vector<std::string> places = {
      "pause panel", "My levels", "a My level played", "test-play", "undo", "redo", "share"};
  return places;
}

// What a long run went through: the campaign levels it reached and how
// often it came to each place. A run is asked for a range of levels and
// every place; what it missed makes it fail.
class Coverage {
 public:
  Coverage(int firstLevel, int lastLevel) : first_(firstLevel), last_(lastLevel) {}

  // Looks at the frame about to run: places entered since the last frame
  // count a visit; with `levelsSeen`, any campaign level on the play screen
  // counts as reached.
  void observe(const Screen& screen, const GameState& state, bool levelsSeen);
  void reached(int level) { levels_.insert(level); }
  void visited(const std::string& place) { ++visits_[place]; }
  long visits(const std::string& place) const;
  bool wantsLevel(int level) const {
    return level >= first_ && level <= last_ && !levels_.count(level);
  }
  // The first level of the range not reached yet, or 0.
  int nextLevel() const;
  // A place not visited yet, or "".
  std::string nextPlace() const;

  // What the run was asked for and did not reach.
  std::vector<std::string> missing() const;
  void print() const;

 private:
  int first_, last_;
  std::set<int> levels_;
  std::map<std::string, long> visits_;
  bool paused_ = false, inMyLevels_ = false, inMyLevel_ = false, inTest_ = false;
};

}  // namespace bf::reliability
