/*
 * Draws standard normal deviates by the polar method from the shared uniform stream, and seeds
 * from the clock.
 */
#include "genetic_model/random_source.h"

#include <chrono>
#include <cmath>

namespace tarnwick {

double RandomSource::NormalDeviate() {
    if (haveCachedDeviate_) {
        haveCachedDeviate_ = false;
        return cachedDeviate_;
    }
    double a, b, s;
    do {
        a = 2 * uniform() - 1;
        b = 2 * uniform() - 1;
        s = a * a + b * b;
    } while (!(s > 0 && s < 1));
    const double f = std::sqrt(-2 * std::log(s) / s);
    // The pair's second deviate serves the next call without drawing.
    cachedDeviate_ = b * f;
    haveCachedDeviate_ = true;
    return a * f;
}

std::uint64_t clockSeed() {
    return static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

}  // namespace tarnwick
