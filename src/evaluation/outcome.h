#pragma once
#include <optional>
#include <string>

namespace tarnwick {

// A result, or why there is none: a problem for a person, or a cancellation.
template <typename Result>
struct Outcome {
    std::optional<Result> result;
    std::string problem;  // empty when there is a result or the work was cancelled
    bool cancelled = false;

    static Outcome failed(std::string why) { return {std::nullopt, std::move(why), false}; }
    static Outcome stopped() { return {std::nullopt, {}, true}; }
};

}  // namespace tarnwick
