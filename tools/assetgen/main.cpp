// Writes the placeholder asset pack: every file of the manifest into one folder.

#include "Manifest.h"
#include "PngEncoder.h"
#include "ScenePreview.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// Goes to stderr so that the output of --list stays clean for other programs; callers then exit
// with code 2.
void usage() {
    std::fprintf(stderr,
                 "usage: vantrelle_assetgen --out DIR --font FILE.ttf [--jobs N]\n"
                 "       vantrelle_assetgen --list\n"
                 "       vantrelle_assetgen --preview SCENE --font FILE.ttf --out FILE.png\n");
}

// Returns true if the file already matches or was replaced, and false with the error text filled
// in otherwise. The bytes go to a temporary file first, so a failed write leaves the old file as
// it was.
bool writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes,
               std::string& error) {
    // Same bytes already there: leave the file (and its time) alone.
    std::ifstream existing(path, std::ios::binary);
    if (existing) {
        std::vector<std::uint8_t> old((std::istreambuf_iterator<char>(existing)),
                                      std::istreambuf_iterator<char>());
        if (old == bytes) {
            return true;
        }
    }
    // Some systems, Windows among them, refuse to replace a file that is still open.
    existing.close();
    // Placed beside the target so that the rename stays within one folder.
    const std::filesystem::path temp = path.string() + ".tmp";
    {
        // The inner block closes the stream before the rename below.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            error = "cannot write " + temp.string();
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        error = "cannot rename " + temp.string() + ": " + ec.message();
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    std::string outDir, fontPath;
    std::string preview;
    bool list = false;
    // The hardware count may be reported as 0, which the clamp turns into 1. The upper limit of 4
    // applies to this default only, not to --jobs.
    unsigned jobs = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option given last without its value fails this test, matches no other branch and ends
        // in the usage text.
        if (arg == "--out" && i + 1 < argc) {
            outDir = argv[++i];
        } else if (arg == "--font" && i + 1 < argc) {
            fontPath = argv[++i];
        } else if (arg == "--jobs" && i + 1 < argc) {
            // Text that is not a number is read as 0 and raised to 1, so at least one job runs.
            jobs = static_cast<unsigned>(std::max(1, std::atoi(argv[++i])));
        } else if (arg == "--preview" && i + 1 < argc) {
            preview = argv[++i];
        } else if (arg == "--list") {
            list = true;
        } else {
            usage();
            return 2;
        }
    }

    const assetgen::Manifest manifest = assetgen::Manifest::full();
    // Handled before the path checks because listing needs neither a font nor a folder.
    if (list) {
        for (const assetgen::AssetEntry& e : manifest.entries()) {
            if (e.kind == assetgen::AssetKind::Picture) {
                std::printf("%s\t%s\t%dx%d\t%s\n", e.name.c_str(), assetgen::kindName(e.kind),
                            e.width, e.height, e.note.c_str());
            } else {
                // The dash fills the size column, so every line has four fields separated by tabs.
                std::printf("%s\t%s\t-\t%s\n", e.name.c_str(), assetgen::kindName(e.kind),
                            e.note.c_str());
            }
        }
        return 0;
    }
    if (outDir.empty() || fontPath.empty()) {
        usage();
        return 2;
    }
    if (!preview.empty()) {
        try {
            assetgen::LabelFont font(fontPath);
            std::string error;
            // In preview mode --out names the PNG file itself, not a folder, and no folder is
            // created for it.
            if (!writeFile(outDir,
                           assetgen::PngEncoder::encode(
                               assetgen::ScenePreview::render(manifest, font, preview)),
                           error)) {
                std::fprintf(stderr, "vantrelle_assetgen: %s\n", error.c_str());
                return 1;
            }
        } catch (const std::exception& ex) {
            std::fprintf(stderr, "vantrelle_assetgen: %s\n", ex.what());
            return 1;
        }
        return 0;
    }

    std::error_code ec;
    // A folder that already exists is not an error.
    std::filesystem::create_directories(outDir, ec);
    if (ec) {
        std::fprintf(stderr, "vantrelle_assetgen: cannot create %s: %s\n", outDir.c_str(),
                     ec.message().c_str());
        return 1;
    }
    try {
        assetgen::LabelFont font(fontPath);
        const auto& entries = manifest.entries();
        // Shared by all workers. Each atomic increment hands out an index once, so no entry is
        // produced twice and slow entries do not hold up the other threads.
        std::atomic<size_t> next{0};
        std::mutex errorMutex;
        std::vector<std::string> errors;
        auto work = [&] {
            for (size_t i = next++; i < entries.size(); i = next++) {
                std::string error;
                // Caught per entry, since an exception leaving a thread would end the whole
                // program. A failed entry is recorded and the worker goes on to the next.
                try {
                    const std::vector<std::uint8_t> bytes = entries[i].produce(font);
                    if (writeFile(std::filesystem::path(outDir) / entries[i].name, bytes, error)) {
                        continue;
                    }
                } catch (const std::exception& ex) {
                    error = ex.what();
                }
                // Taken on failure only; successful entries skip it through the continue above.
                const std::lock_guard<std::mutex> lock(errorMutex);
                errors.push_back(entries[i].name + ": " + error);
            }
        };
        std::vector<std::thread> workers;
        // Starts at 1 because the main thread works as well: four jobs mean three extra threads.
        for (unsigned j = 1; j < jobs; ++j) {
            workers.emplace_back(work);
        }
        work();
        // All workers must finish before the error list is read, which is why the loop below needs
        // no lock.
        for (std::thread& t : workers) {
            t.join();
        }
        for (const std::string& e : errors) {
            std::fprintf(stderr, "vantrelle_assetgen: %s\n", e.c_str());
        }
        // One failed entry is enough for exit code 1, although the other files have been written.
        if (!errors.empty()) {
            return 1;
        }
    } catch (const std::exception& ex) {
        std::fprintf(stderr, "vantrelle_assetgen: %s\n", ex.what());
        return 1;
    }
    return 0;
}
