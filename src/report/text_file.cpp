#include "report/text_file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace tarnwick {
namespace fs = std::filesystem;

bool writeTextFile(const std::string& path, const std::string& text, std::string& errorDescription) {
    fs::path partial = path;
    partial += ".partial";
    std::FILE* file = std::fopen(partial.string().c_str(), "wb");
    if (!file) {
        errorDescription = std::generic_category().message(errno);
        return false;
    }
    const bool complete = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    int error = errno;
    const bool closed = std::fclose(file) == 0;
    if (complete && !closed) error = errno;
    std::error_code renameError;
    if (complete && closed) {
        fs::rename(partial, path, renameError);
        if (!renameError) return true;
    }
    errorDescription = renameError ? renameError.message() : std::generic_category().message(error);
    std::error_code ignored;
    fs::remove(partial, ignored);
    return false;
}

}  // namespace tarnwick
