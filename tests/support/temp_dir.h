// A fresh folder for one test, removed again afterwards.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kelmot::testing {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / std::string(name); }

    void Write(std::string_view name, std::string_view bytes) const;
    std::string Read(std::string_view name) const;
    // Names of the entries in the folder, sorted.
    std::string Listing() const;

private:
    std::filesystem::path path_;
};

} // namespace kelmot::testing
