#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace tarnwick {

// What a project file looked like when it was opened or last saved: its size, its time of
// last change and a hash of its bytes. Another program that wrote the file meanwhile changes
// at least one of them.
struct FileFingerprint {
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::uint64_t hash = 0;

    bool operator==(const FileFingerprint&) const = default;

    // The file's fingerprint; nothing when it cannot be read.
    static std::optional<FileFingerprint> of(const std::string& path);
};

}  // namespace tarnwick
