// The settings record "nastaveni.dat": 40 bytes of 16-bit little-endian integers shared by
// the menu and the game. Booleans are 0 and -1.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace kelmot {

inline constexpr const char* kSettingsFileName = "nastaveni.dat";
inline constexpr size_t kSettingsRecordSize = 40;
inline constexpr int kBestScoreCount = 11; // indexed by level number 0..10; 0 unused

struct SettingsRecord {
    int16_t gameSpeed = 0;      // 0 "Velmi rychle" .. 3 "Hodně pomalu"
    int16_t enemyIq = 0;        // 0 "Nejvyšší (pomalé)" .. 2 "Normální (rychlé)"
    int16_t enemySpeed = 0;     // 0 "Blesk" .. 2 "Lemry"
    int16_t colourDepth = 0;    // 0 16-bit, anything else 8-bit
    int16_t soundOn = 0;        // Boolean: 0 or -1
    int16_t levelsDone = 0;     // highest numbered level finished
    int16_t teleportCharge = 0; // 16 per teleport in reserve
    int16_t lifeCharge = 0;     // 16 per life in reserve
    int16_t music = 0;          // 0 none, 1..3 music1..music3
    std::array<int16_t, kBestScoreCount> bestScore{};

    bool operator==(const SettingsRecord&) const = default;
};

inline constexpr int16_t kTrue = -1;
inline constexpr int16_t kFalse = 0;

// The choices the menu's "Reset" sets, which the menu recommends: "Pomalu", "Normální
// (rychlé)", "Normálně", 256 colours, music "Potichu", sound on. Progress is left as it is.
void ApplyResetChoices(SettingsRecord& record);

// The record as it lies in the file.
std::array<uint8_t, kSettingsRecordSize> EncodeSettings(const SettingsRecord& record);
// Reads the record from file bytes. Bytes past 40 are ignored; a shorter input reads what
// it has and zeros for the rest.
SettingsRecord DecodeSettings(std::string_view bytes);

// What reading the settings file found.
enum class SettingsReadStatus {
    Read,       // the file was read (a short or empty one gives zeros for what it lacks)
    Created,    // there was none: it is created empty and reads as all zeros
    Unreadable, // it exists but cannot be read: it must not be overwritten, progress is in it
};

struct SettingsReadResult {
    SettingsRecord record; // zeros where nothing could be read
    SettingsReadStatus status = SettingsReadStatus::Read;
    std::string message; // Czech, naming the file, when Unreadable

    bool savable() const { return status != SettingsReadStatus::Unreadable; }
};

// Reads the settings file: at most the 40 bytes of the record, from a regular file only (a
// folder, a pipe or a device is unreadable). A missing file is created empty (0 bytes) and
// reads as all zeros, as opening the record file always did.
SettingsReadResult ReadSettings(const std::filesystem::path& path);
// The record alone, as ReadSettings gives it.
SettingsRecord ReadSettingsFile(const std::filesystem::path& path);

// Replaces the settings file atomically with the 40-byte record.
bool WriteSettingsFile(const std::filesystem::path& path, const SettingsRecord& record,
                       std::string* error = nullptr);

} // namespace kelmot
