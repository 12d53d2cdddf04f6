// The room on the disk that the save needs. The save may always write; everything else that the game writes (the
// analytics queue, logs, caches, downloaded packs, updates and languages) asks here first and stores nothing while the
// answer is no, so that nothing but the save ever takes the last of the disk. Any thread may call.
#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>

namespace bw::DiskRoom {

// Kept free for the save: this many saves of the largest size written so far, and never less than `LeastReserve`.
inline constexpr std::uintmax_t ReservedSaves = 4;
inline constexpr std::uintmax_t LeastReserve = 256 << 10;
// A disk may run out of files before it runs out of bytes, and a save makes a new file each time (its scratch copy,
// which then takes the old one's place). Kept free: one for each of the player's own records that may be written at
// once (the save, the preferences, the store's ledger, the device's id), and as many again for the copies that a
// damaged one leaves set aside.
inline constexpr std::uintmax_t ReservedFiles = 8;

// The save tells its size after each write.
void NoteSaveBytes(std::uintmax_t bytes);
std::uintmax_t Reserve();
// Forgets the sizes told, as the game that told them goes.
void ForgetSaveBytes();

// Whether `bytes` more written at `place` (a file or a folder, which need not be there yet), in `files` new files,
// leave the reserve free on its disk: its bytes and its files alike. A write is taken to make a file unless it says
// otherwise. A disk whose free space cannot be read, or that sets no limit to its files, is taken to have room for
// them, as the write itself will tell.
bool LeavesRoomForSave(const std::filesystem::path& place, std::uintmax_t bytes, std::uintmax_t files = 1);
// The same, throwing the error of a full disk, naming the place, when they do not.
void EnsureRoomForSave(const std::filesystem::path& place, std::uintmax_t bytes, std::uintmax_t files = 1);

// Whether the error says that the disk, or the player's share of it, is full.
bool IsFullDisk(const std::exception& error);

}  // namespace bw::DiskRoom
