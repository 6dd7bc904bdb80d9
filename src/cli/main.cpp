#include <iostream>

namespace {

constexpr const char* kUsage = "usage: tarnwick-cli COMMAND FILE [OPTIONS]\n";

}  // namespace

int main(int argc, char** argv) {
    (void)argv;
    if (argc < 2) {
        std::cerr << kUsage;
        return 2;
    }
    std::cerr << kUsage;
    return 2;
}
