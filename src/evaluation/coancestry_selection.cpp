#include "evaluation/coancestry_selection.h"

#include <cmath>
#include <limits>
#include <optional>

namespace tarnwick {
namespace {

constexpr int kBisections = 40;
constexpr double kLargestLambda = 1e12;
constexpr double kTolerance = 1e-12;
constexpr double kNoLimit = std::numeric_limits<double>::infinity();

class Choice {
public:
    Choice(const KeepCandidates& candidates, double lambda)
        : c_(&candidates), lambda_(lambda), in_(static_cast<std::size_t>(candidates.size()), false),
          pull_(Eigen::VectorXd::Zero(candidates.size())) {}

    // Fills the places one at a time, then exchanges while an exchange helps.
    Choice& fill() {
        for (int left = c_->places[0] + c_->places[1]; left > 0; --left) add(bestToAdd());
        for (int round = 0; round < 4 * c_->size() && exchangeOnce(kNoLimit); ++round) {
        }
        return *this;
    }

    // Exchanges for the index alone while the coancestry stays within the limit: a choice
    // found through lambda need not be the best one the limit allows.
    Choice& improveWithin(double limit) {
        lambda_ = 0;
        for (int round = 0; round < 4 * c_->size() && exchangeOnce(limit - coancestry()); ++round) {
        }
        return *this;
    }

    double coancestry() const {
        double sum = 0;
        for (const int i : kept_) sum += contribution(i) * pull_(i) / 2;
        return sum;
    }

    KeptCandidates result() const {
        KeptCandidates result;
        result.kept = kept_;
        for (const int i : kept_) result.meanIndex += contribution(i) * c_->index(i);
        result.coancestry = coancestry();
        return result;
    }

private:
    int groupOf(int i) const { return c_->group[static_cast<std::size_t>(i)]; }
    double contribution(int i) const { return c_->share(groupOf(i)); }

    // The rise in coancestry from adding i, with `pull` the relationships to the kept times
    // their contributions.
    double rise(int i, double pull) const {
        const double share = contribution(i);
        return share * pull + share * share * c_->relationship(i, i) / 2;
    }

    int placesLeft(int group) const {
        int taken = 0;
        for (const int i : kept_) taken += c_->group[static_cast<std::size_t>(i)] == group;
        return c_->places[static_cast<std::size_t>(group)] - taken;
    }

    int bestToAdd() const {
        const std::array<int, 2> left = {placesLeft(0), placesLeft(1)};
        int best = -1;
        double bestScore = -std::numeric_limits<double>::infinity();
        for (int i = 0; i < c_->size(); ++i) {
            if (in_[static_cast<std::size_t>(i)] || left[static_cast<std::size_t>(groupOf(i))] == 0) continue;
            const double score = contribution(i) * c_->index(i) - lambda_ * rise(i, pull_(i));
            if (score > bestScore) bestScore = score, best = i;
        }
        return best;
    }

    void add(int i) {
        in_[static_cast<std::size_t>(i)] = true;
        kept_.push_back(i);
        pull_ += contribution(i) * c_->relationship.col(i);
    }

    // The best exchange of a kept candidate for one of the same group left out whose rise in
    // coancestry is at most room; false when none raises the index less lambda times the
    // coancestry.
    bool exchangeOnce(double room) {
        double bestGain = kTolerance;
        std::size_t out = 0;
        int in = -1;
        for (std::size_t k = 0; k < kept_.size(); ++k) {
            const int j = kept_[k];
            const double share = contribution(j);
            const double fall = share * pull_(j) - share * share * c_->relationship(j, j) / 2;
            for (int i = 0; i < c_->size(); ++i) {
                if (in_[static_cast<std::size_t>(i)] || groupOf(i) != groupOf(j)) continue;
                const double change = rise(i, pull_(i) - share * c_->relationship(i, j)) - fall;
                if (change > room + kTolerance) continue;
                const double gain = share * (c_->index(i) - c_->index(j)) - lambda_ * change;
                if (gain > bestGain) bestGain = gain, out = k, in = i;
            }
        }
        if (in < 0) return false;
        const int leaving = kept_[out];
        pull_ -= contribution(leaving) * c_->relationship.col(leaving);
        in_[static_cast<std::size_t>(leaving)] = false;
        kept_.erase(kept_.begin() + static_cast<std::ptrdiff_t>(out));
        add(in);
        return true;
    }

    const KeepCandidates* c_;
    double lambda_;
    std::vector<bool> in_;
    std::vector<int> kept_;
    Eigen::VectorXd pull_;
};

}  // namespace

double KeepCandidates::share(int inGroup) const {
    const int groups = (places[0] > 0) + (places[1] > 0);
    const int own = places[static_cast<std::size_t>(inGroup)];
    return own > 0 ? 1.0 / (groups * own) : 0.0;
}

double randomKeepCoancestry(const KeepCandidates& candidates) {
    std::array<int, 2> count{};
    for (const int g : candidates.group) ++count[static_cast<std::size_t>(g)];
    // The chance that one candidate of a group is kept, and that two distinct ones both are.
    const auto chance = [&](int g) {
        const auto at = static_cast<std::size_t>(g);
        return count[at] == 0 ? 0.0 : static_cast<double>(candidates.places[at]) / count[at];
    };
    const auto bothChance = [&](int g) {
        const auto at = static_cast<std::size_t>(g);
        if (count[at] < 2) return 0.0;
        return chance(g) * (candidates.places[at] - 1) / (count[at] - 1);
    };
    double coancestry = 0;
    for (int i = 0; i < candidates.size(); ++i)
        for (int j = 0; j < candidates.size(); ++j) {
            const int gi = candidates.group[static_cast<std::size_t>(i)];
            const int gj = candidates.group[static_cast<std::size_t>(j)];
            const double kept = i == j ? chance(gi) : gi == gj ? bothChance(gi) : chance(gi) * chance(gj);
            coancestry += kept * candidates.share(gi) * candidates.share(gj) * candidates.relationship(i, j) / 2;
        }
    return coancestry;
}

double coancestryAfter(double last, double deltaF, double years, double generationInterval) {
    return 1 - (1 - last) * std::pow(1 - deltaF, years / generationInterval);
}

KeptCandidates keptUnderCoancestryLimit(const KeepCandidates& candidates, double coancestryLimit) {
    const auto holds = [&](const Choice& choice) { return choice.coancestry() <= coancestryLimit + kTolerance; };
    Choice truncation(candidates, 0);
    if (holds(truncation.fill())) return truncation.result();
    // Each lambda that holds the limit gives a choice, improved within the limit; the best of
    // them is kept, since the choice of the least such lambda need not be the best.
    std::optional<KeptCandidates> best;
    const auto consider = [&](Choice& choice) {
        const KeptCandidates found = choice.improveWithin(coancestryLimit).result();
        if (!best || found.meanIndex > best->meanIndex) best = found;
    };
    double low = 0, high = 1;
    Choice atHigh(candidates, high);
    while (!holds(atHigh.fill()) && high < kLargestLambda) {
        low = high;
        high *= 8;
        atHigh = Choice(candidates, high);
    }
    if (!holds(atHigh)) return atHigh.result();
    consider(atHigh);
    for (int step = 0; step < kBisections; ++step) {
        const double middle = low > 0 ? std::sqrt(low * high) : high / 2;
        Choice tried(candidates, middle);
        if (holds(tried.fill())) high = middle, consider(tried);
        else low = middle;
    }
    return *best;
}

}  // namespace tarnwick
