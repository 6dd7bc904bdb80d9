#include "session/file_fingerprint.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>

namespace tarnwick {

namespace {

constexpr std::uint64_t kFnvOffset = 14695981039346656037ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;

}  // namespace

// FNV-1a over the bytes: no protection against a forger, which is not the point here, only
// against a file rewritten within the same second to the same length.
std::optional<FileFingerprint> FileFingerprint::of(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat status {};
    FileFingerprint print;
    bool readable = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    print.size = static_cast<std::uint64_t>(status.st_size);
    print.modifiedNs = std::int64_t(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
    print.hash = kFnvOffset;
    std::array<unsigned char, 1 << 16> buffer{};
    for (ssize_t got = 0; readable && (got = ::read(fd, buffer.data(), buffer.size())) != 0;) {
        if (got < 0) {
            readable = false;
            break;
        }
        for (ssize_t i = 0; i < got; ++i) print.hash = (print.hash ^ buffer[std::size_t(i)]) * kFnvPrime;
    }
    ::close(fd);
    if (!readable) return std::nullopt;
    return print;
}

}  // namespace tarnwick
