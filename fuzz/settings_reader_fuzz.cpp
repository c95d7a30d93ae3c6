// Settings bytes of any length decode, and a record survives encoding unchanged.
#include "common/settings.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

using namespace kelmot;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const SettingsRecord record = DecodeSettings(bytes);
    const auto encoded = EncodeSettings(record);
    // Decoding and re-encoding must give back the input's own bytes up to the record size; a
    // 5-byte input is compared on those 5 bytes.
    const size_t common = size < kSettingsRecordSize ? size : kSettingsRecordSize;
    if (std::memcmp(encoded.data(), data, common) != 0)
        std::abort();
    // The tail a short input lacks must come back as zero bytes.
    for (size_t i = common; i < kSettingsRecordSize; ++i)
        if (encoded[i] != 0)
            std::abort();
    // Decoding the encoded bytes must give the same record again.
    const SettingsRecord again =
        DecodeSettings(std::string_view(reinterpret_cast<const char*>(encoded.data()), encoded.size()));
    if (!(again == record))
        std::abort();
    return 0;
}
