/*
 * Makes a uniquely named temporary directory for each instance and removes it recursively on
 * destruction.
 */
#include "support/test_dir.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace tarnwick::testing {

TestDir::TestDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarnwick-test-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place and creates the directory.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary directory");
    path_ = pattern;
}

TestDir::~TestDir() {
    std::error_code ec;
    // The error_code form keeps the destructor from throwing.
    std::filesystem::remove_all(path_, ec);
}

std::string TestDir::write(const std::string& name, const std::string& content) const {
    const std::string path = file(name);
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

}  // namespace tarnwick::testing
