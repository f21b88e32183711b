#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace bf::fuzz {

// Each check feeds one input to a reader of outside data and verifies what
// must hold for it, aborting on a violation (libFuzzer and the replay test
// both see that as a failure).
void checkLevelReader(const std::uint8_t* data, std::size_t size);
void checkStarsReader(const std::uint8_t* data, std::size_t size);
void checkSettingsReader(const std::uint8_t* data, std::size_t size);
// The game's own load and save of progress, on a settings file of the input
// up to its first NUL and a stars file of the rest (none without a NUL): a
// save the game makes reads back as the same progress with nothing found
// damaged, and when saves are refused the files stay as they were.
void checkSavedProgress(const std::uint8_t* data, std::size_t size);
// My levels' results file: what it holds reads in range, a win merges in
// without lowering anything, and the file written reads back the same.
void checkMyLevelResults(const std::uint8_t* data, std::size_t size);
void checkScriptReader(const std::uint8_t* data, std::size_t size);
// A level loaded into the editor and saved again reads back the same, byte
// for byte, and play accepts and builds what the editor wrote.
void checkEditorRoundTrip(const std::uint8_t* data, std::size_t size);
// A share code is read into a level play accepts, or refused with a reason
// and no bricks; what it reads goes through a code again unchanged. The
// input is read both as a code and as the packed layout inside one.
void checkShareCode(const std::uint8_t* data, std::size_t size);
// Replay files and codes: read or refused; what is read goes through a
// file again unchanged and its input reads back to its last frame.
void checkReplay(const std::uint8_t* data, std::size_t size);

}  // namespace bf::fuzz
