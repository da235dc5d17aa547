/*
 * Reads a saved picture, identifies its format from the bytes and writes a copy under a
 * timestamped name that is still free. The source is checked before the folder is created, so a
 * missing, empty or unrecognised picture leaves no empty folder behind.
 */
#include "PictureExport.h"

#include "io/AtomicFile.h"
#include "io/FileUtils.h"

#include <filesystem>
#include <system_error>

std::string PictureExport::extensionFor(eng::ImageFormat format) {
    switch (format) {
    case eng::ImageFormat::Png:
        return ".png";
    case eng::ImageFormat::Jpeg:
        return ".jpg";
    case eng::ImageFormat::Other:
        break;
    }
    return {};
}

std::string PictureExport::fileName(eng::ImageFormat format, const std::tm& localTime) {
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &localTime);
    return std::string(kSubfolder) + "-" + stamp + extensionFor(format);
}

bool PictureExport::save(const std::string& source, const std::string& picturesFolder,
                         const std::tm& localTime, std::string& savedPath, std::string& error) {
    const auto bytes = eng::FileUtils::readBytesAt(source);
    if (!bytes || bytes->empty()) {
        error = source + ": missing or empty, nothing to share";
        return false;
    }
    const eng::ImageFormat format = eng::ImageCodec::sniff(*bytes);
    if (format == eng::ImageFormat::Other) {
        error = source + ": neither a PNG nor a JPEG picture";
        return false;
    }

    namespace fs = std::filesystem;
    const fs::path folder = fs::path(picturesFolder) / kSubfolder;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        error = folder.string() + ": cannot create the folder (" + ec.message() + ")";
        return false;
    }

    const std::string name = fileName(format, localTime);
    // The counter has to go before the extension: "Vantrelle-2026-12-23-091530.jpg" is cut to its
    // stem and becomes "Vantrelle-2026-12-23-091530-2.jpg".
    const std::string stem = name.substr(0, name.size() - extensionFor(format).size());
    fs::path target = folder / name;
    // A name also counts as taken while its temporary file exists, so the write below does not
    // reuse a temporary file that is already there.
    for (int n = 2; fs::exists(target) || fs::exists(eng::AtomicFile::temporaryPath(target)); ++n) {
        target = folder / (stem + "-" + std::to_string(n) + extensionFor(format));
    }
    if (!eng::AtomicFile::write(target.string(), bytes->data(), bytes->size(), error)) {
        return false;
    }
    // Set only after the write succeeded; on failure the caller's value stays untouched.
    savedPath = target.string();
    return true;
}
