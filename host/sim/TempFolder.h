#pragma once

#include <filesystem>
#include <optional>
#include <string>

// A fresh, private folder under the system's temporary folder, removed with everything in it
// when the object goes.
class TempFolder {
  public:
    // Null with `error` set when the folder cannot be made.
    static std::optional<TempFolder> create(const std::string& prefix, std::string& error);
    ~TempFolder();
    TempFolder(TempFolder&& other) noexcept;
    TempFolder& operator=(TempFolder&&) = delete;
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    explicit TempFolder(std::filesystem::path path) : path_(std::move(path)) {}
    std::filesystem::path path_;
};
