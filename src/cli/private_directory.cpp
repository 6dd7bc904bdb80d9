#include "cli/private_directory.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace tarnwick {

PrivateDirectory::PrivateDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarnwick-cli-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category());
    path_ = pattern;
}

PrivateDirectory::~PrivateDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace tarnwick
