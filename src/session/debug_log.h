#pragma once
#include <fstream>
#include <initializer_list>
#include <span>
#include <string>
#include <variant>

namespace tarnwick {

// One field of a debugging line: text is written in double quotes, numbers plainly.
using DebugField = std::variant<std::string, double>;

// The debugging output file "sheep_info.txt": comma-separated lines.
class DebugLog {
public:
    // Creates or empties the file and writes its title line and one empty line.
    bool open(const std::string& path);
    void close();
    bool isOpen() const { return out_.is_open(); }

    void write(std::initializer_list<DebugField> fields);
    void writeNumbers(std::span<const double> values);
    void emptyLine();

private:
    std::ofstream out_;
};

}  // namespace tarnwick
