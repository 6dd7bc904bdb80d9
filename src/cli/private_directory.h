#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace tarnwick {

// A fresh directory of its own under the system's temporary folder, serving the
// command-line tool as its application directory; removed with everything in it. Its name
// carries the id of the process that made it ("tarnwick-cli-PID-XXXXXX"), so that a later
// run can tell a directory whose run was killed.
class PrivateDirectory {
public:
    // Throws std::system_error.
    explicit PrivateDirectory(const std::filesystem::path& parent = std::filesystem::temp_directory_path());
    ~PrivateDirectory();
    PrivateDirectory(const PrivateDirectory&) = delete;
    PrivateDirectory& operator=(const PrivateDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Notes the project file that the run will write, so that the working copy of a run that
    // is killed can be kept beside it. Commands that only read a project need not.
    void recordProject(const std::string& projectFile) const;

private:
    std::filesystem::path path_;
};

class Ui;

// The directories under parent that runs killed before they could remove them left behind:
// each whose process is gone is removed, after the working copy of a project it was writing
// has been copied into the first free numbered backup beside that project (and the person
// told where). One whose working copy cannot be kept stays, with a warning.
void removeLeftDirectories(Ui& ui, const std::filesystem::path& parent = std::filesystem::temp_directory_path());

// A new private directory, once the left ones are dealt with, or none after telling the
// person why it could not be made.
std::unique_ptr<PrivateDirectory> makePrivateDirectory(Ui& ui);

}  // namespace tarnwick
