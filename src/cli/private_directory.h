#pragma once
#include <filesystem>
#include <memory>

namespace tarnwick {

// A fresh directory of its own under the system's temporary folder, serving the
// command-line tool as its application directory; removed with everything in it.
class PrivateDirectory {
public:
    PrivateDirectory();  // throws std::system_error
    ~PrivateDirectory();
    PrivateDirectory(const PrivateDirectory&) = delete;
    PrivateDirectory& operator=(const PrivateDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

class Ui;

// A new private directory, or none after telling the person why it could not be made.
std::unique_ptr<PrivateDirectory> makePrivateDirectory(Ui& ui);

}  // namespace tarnwick
