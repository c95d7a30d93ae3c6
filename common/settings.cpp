/*
 * Converts the settings record to and from its 40-byte file form, and reads or writes that file.
 * ForEachField visits the twenty 16-bit fields in file order, and EncodeSettings and
 * DecodeSettings both go through it, so they stay in step. ReadSettings sorts the file into
 * missing, unreadable or read, and decodes whatever bytes arrived. WriteSettingsFile encodes the
 * record and hands the bytes to WriteFileAtomically.
 */
#include "common/settings.h"

#include "common/file_io.h"
#include "common/system_reason.h"

#include <cerrno>
#include <fstream>

namespace kelmot {

namespace {

// The fields in file order.
template <typename Record, typename Fn>
void ForEachField(Record& r, Fn&& fn) {
    // This order is the byte layout for both encoding and decoding, and nine fields plus eleven
    // scores at 2 bytes each fill exactly kSettingsRecordSize.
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
        // The unsigned cast keeps the two's-complement bits, so kTrue (-1) is written as bytes
        // 0xFF 0xFF, low byte first.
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
        // A missing byte reads as 0. For example, 3 input bytes give gameSpeed from bytes 0–1,
        // enemyIq from byte 2 with a zero high byte, and zeros after that.
        const uint8_t lo = at < bytes.size() ? static_cast<uint8_t>(bytes[at]) : 0;
        const uint8_t hi = at + 1 < bytes.size() ? static_cast<uint8_t>(bytes[at + 1]) : 0;
        value = static_cast<int16_t>(static_cast<uint16_t>(lo | (hi << 8)));
        at += 2;
    });
    return record;
}

SettingsReadResult ReadSettings(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    SettingsReadResult result;
    const std::string name = path.filename().string();
    const auto unreadable = [&](const std::string& why) {
        result.status = SettingsReadStatus::Unreadable;
        result.message = "Soubor s nastavením a postupem " + name + " nelze přečíst (" + why +
                         "). Postup se do něj neuloží, aby se neztratil.";
        return result;
    };
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    // This is tested before ec, because fs::status reports a missing file through ec as well, and
    // that case must count as creatable rather than unreadable.
    if (status.type() == fs::file_type::not_found) {
        // Opening the record file creates it empty.
        std::ofstream create(path, std::ios::binary | std::ios::app);
        result.status = SettingsReadStatus::Created;
        return result;
    }
    if (ec)
        return unreadable(SystemReason(ec));
    if (status.type() != fs::file_type::regular)
        return unreadable(kNotRegularFileReason);
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return unreadable(SystemReason(errno));
    char bytes[kSettingsRecordSize];
    // A file shorter than 40 bytes sets eof and fail but not bad, so only bad counts as a read
    // error; gcount then gives the bytes actually read.
    in.read(bytes, sizeof bytes);
    if (in.bad())
        return unreadable(SystemReason(errno));
    result.record = DecodeSettings(std::string_view(bytes, static_cast<size_t>(in.gcount())));
    return result;
}

SettingsRecord ReadSettingsFile(const std::filesystem::path& path) {
    return ReadSettings(path).record;
}

bool WriteSettingsFile(const std::filesystem::path& path, const SettingsRecord& record, std::string* error) {
    const auto bytes = EncodeSettings(record);
    return WriteFileAtomically(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error);
}

} // namespace kelmot
