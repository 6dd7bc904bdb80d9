#include "cli/private_directory.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

#include "app/project_messages.h"
#include "base/ui.h"

namespace tarnwick {

PrivateDirectory::PrivateDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarnwick-cli-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category());
    path_ = pattern;
}

std::unique_ptr<PrivateDirectory> makePrivateDirectory(Ui& ui) {
    try {
        return std::make_unique<PrivateDirectory>();
    } catch (const std::exception& error) {
        ui.message("tarnwick-cli could not make its working directory.\n\n" + describe(error), Icon::Error,
                   Buttons::Ok, kAppTitle);
        return nullptr;
    }
}

PrivateDirectory::~PrivateDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace tarnwick
