#pragma once

namespace bf {

// The game's screens, in their order.
constexpr const char* kRoomInit = "room_init";
constexpr const char* kRoomStartup = "room_startup";
constexpr const char* kRoomIntro = "room_intro";
constexpr const char* kRoomMainGame = "room_maingame";
constexpr const char* kRoomEditor = "room_editor";
constexpr const char* kRoomMyLevels = "room_mylevels";

}  // namespace bf
