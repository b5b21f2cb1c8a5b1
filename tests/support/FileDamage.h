#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace support {

/// What a crash, a full disk, a bad sector or a stray tool leave where a file was. Each works on a file that is there.
struct FileDamage {
    const char* name;
    void (*apply)(const std::filesystem::path& file);

    static std::string Bytes(const std::filesystem::path& file) {
        return (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
    }
    static void Put(const std::filesystem::path& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    }
};

inline constexpr FileDamage kFileDamages[] = {
    {"truncated",
     [](const auto& file) {
         FileDamage::Put(file, FileDamage::Bytes(file).substr(0, FileDamage::Bytes(file).size() / 2));
     }},
    // Spread over the bytes in use, since changes in unused space are no damage.
    {"20 bytes changed",
     [](const auto& file) {
         std::string bytes = FileDamage::Bytes(file);
         std::vector<size_t> used;
         for (size_t at = 0; at < bytes.size(); ++at)
             if (bytes[at] != '\0') used.push_back(at);
         constexpr size_t kChanges = 20;
         for (size_t change = 0; change < kChanges; ++change)
             bytes[used[used.size() / (2 * kChanges) + change * used.size() / kChanges]] ^= 0x5a;
         FileDamage::Put(file, bytes);
     }},
    {"garbage",
     [](const auto& file) {
         std::string bytes(FileDamage::Bytes(file).size(), '\0');
         std::mt19937 random(7);
         for (char& byte : bytes) byte = static_cast<char>(random());
         FileDamage::Put(file, bytes);
     }},
    {"empty", [](const auto& file) { FileDamage::Put(file, ""); }},
    {"a folder",
     [](const auto& file) {
         std::filesystem::remove(file);
         std::filesystem::create_directories(file / "inside");
     }},
};

} // namespace support
