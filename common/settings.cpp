#include "common/settings.h"

#include "common/file_io.h"

#include <fstream>

namespace kelmot {

namespace {

// The fields in file order.
template <typename Record, typename Fn>
void ForEachField(Record& r, Fn&& fn) {
    fn(r.gameSpeed);
    fn(r.enemyIq);
    fn(r.enemySpeed);
    fn(r.colourDepth);
    fn(r.soundOn);
    fn(r.levelsDone);
    fn(r.teleportCharge);
    fn(r.lifeCharge);
    fn(r.music);
    for (auto& score : r.bestScore)
        fn(score);
}

} // namespace

void ApplyResetChoices(SettingsRecord& record) {
    record.gameSpeed = 2;
    record.enemyIq = 2;
    record.enemySpeed = 1;
    record.colourDepth = 1;
    record.music = 3;
    record.soundOn = kTrue;
}

std::array<uint8_t, kSettingsRecordSize> EncodeSettings(const SettingsRecord& record) {
    std::array<uint8_t, kSettingsRecordSize> bytes{};
    size_t at = 0;
    ForEachField(record, [&](const int16_t& value) {
        const auto u = static_cast<uint16_t>(value);
        bytes[at++] = static_cast<uint8_t>(u & 0xFF);
        bytes[at++] = static_cast<uint8_t>(u >> 8);
    });
    return bytes;
}

SettingsRecord DecodeSettings(std::string_view bytes) {
    SettingsRecord record;
    size_t at = 0;
    ForEachField(record, [&](int16_t& value) {
        const uint8_t lo = at < bytes.size() ? static_cast<uint8_t>(bytes[at]) : 0;
        const uint8_t hi = at + 1 < bytes.size() ? static_cast<uint8_t>(bytes[at + 1]) : 0;
        value = static_cast<int16_t>(static_cast<uint16_t>(lo | (hi << 8)));
        at += 2;
    });
    return record;
}

SettingsRecord ReadSettingsFile(const std::filesystem::path& path) {
    if (auto bytes = ReadWholeFile(path))
        return DecodeSettings(*bytes);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        // Opening the record file creates it empty.
        std::ofstream create(path, std::ios::binary | std::ios::app);
    }
    return SettingsRecord{};
}

bool WriteSettingsFile(const std::filesystem::path& path, const SettingsRecord& record, std::string* error) {
    const auto bytes = EncodeSettings(record);
    return WriteFileAtomically(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error);
}

} // namespace kelmot
