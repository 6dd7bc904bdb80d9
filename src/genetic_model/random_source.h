#pragma once
#include <cstdint>
#include <random>

namespace tarnwick {

// The session's one source of uniform numbers in [0, 1) and of standard normal deviates.
// All callers share it, including the cached second deviate of the polar method.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 1) : engine_(seed) {}

    double uniform() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
    double NormalDeviate();

private:
    std::mt19937_64 engine_;
    double cachedDeviate_ = 0;
    bool haveCachedDeviate_ = false;
};

// Seed from the clock, for the windowed program, so that runs differ.
std::uint64_t clockSeed();

}  // namespace tarnwick
