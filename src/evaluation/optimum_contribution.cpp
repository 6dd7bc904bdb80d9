#include "evaluation/optimum_contribution.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace tarnwick {
namespace {

constexpr double kTiny = 1e-12;

Eigen::VectorXd withEqualDams(const ContributionCandidates& candidates) {
    Eigen::VectorXd share = Eigen::VectorXd::Zero(candidates.index.size());
    if (candidates.dams() > 0) share.tail(candidates.dams()).setConstant(0.5 / candidates.dams());
    return share;
}

// The largest t >= 0 with a t^2 + b t + c <= limit; 0 when even t = 0 exceeds it.
double largestStep(double a, double b, double c, double limit) {
    if (c > limit) return 0;
    if (a < kTiny) return b < kTiny ? 0 : (limit - c) / b;
    const double discriminant = b * b - 4 * a * (c - limit);
    return (-b + std::sqrt(std::max(0.0, discriminant))) / (2 * a);
}

enum class Held { Free, AtZero, AtLargest };

// One solution over the free sires, the others held where they are; true when no free sire
// left his bounds (else the one furthest out is now held).
bool solveFreeSires(const ContributionCandidates& candidates, double limit, std::vector<Held>& held,
                    Eigen::VectorXd& share) {
    std::vector<int> free;
    double freeSum = 0.5;
    for (int s = 0; s < candidates.sires; ++s) {
        if (held[static_cast<std::size_t>(s)] == Held::Free) free.push_back(s);
        else share(s) = held[static_cast<std::size_t>(s)] == Held::AtZero ? 0.0 : candidates.largestShare(s);
        if (held[static_cast<std::size_t>(s)] == Held::AtLargest) freeSum -= candidates.largestShare(s);
    }
    if (free.empty()) return true;
    const auto n = static_cast<Eigen::Index>(free.size());
    Eigen::MatrixXd a(n, n);
    Eigen::VectorXd gain(n), fixedPull(n);
    for (Eigen::Index i = 0; i < n; ++i) {
        for (Eigen::Index j = 0; j < n; ++j) a(i, j) = candidates.relationship(free[i], free[j]);
        gain(i) = candidates.index(free[i]);
        share(free[i]) = 0;
    }
    fixedPull = candidates.relationship(free, Eigen::indexing::all) * share;
    const Eigen::LDLT<Eigen::MatrixXd> solver(a);
    const Eigen::VectorXd ones = Eigen::VectorXd::Ones(n);
    const Eigen::VectorXd aInvOnes = solver.solve(ones);
    const Eigen::VectorXd aInvGain = solver.solve(gain);
    const Eigen::VectorXd aInvPull = solver.solve(fixedPull);
    const double onesAInvOnes = ones.dot(aInvOnes);
    // P sums to zero and moves the shares towards the index; Q meets the sum with least coancestry.
    const Eigen::VectorXd p = aInvGain - (ones.dot(aInvGain) / onesAInvOnes) * aInvOnes;
    const Eigen::VectorXd q = -aInvPull + ((freeSum + ones.dot(aInvPull)) / onesAInvOnes) * aInvOnes;
    Eigen::VectorXd pFull = Eigen::VectorXd::Zero(share.size()), qFull = share;
    for (Eigen::Index i = 0; i < n; ++i) pFull(free[i]) = p(i), qFull(free[i]) = q(i);
    const Eigen::VectorXd aP = candidates.relationship * pFull, aQ = candidates.relationship * qFull;
    const double t = largestStep(pFull.dot(aP) / 2, pFull.dot(aQ), qFull.dot(aQ) / 2, limit);
    share = qFull + t * pFull;
    // Only the sire furthest outside his bounds is held: holding every one outside at once
    // can hold more of the sum than there is.
    int worst = -1;
    double furthest = kTiny;
    for (const int s : free) {
        const double outside = std::max(-share(s), share(s) - candidates.largestShare(s));
        if (outside > furthest) furthest = outside, worst = s;
    }
    if (worst < 0) return true;
    held[static_cast<std::size_t>(worst)] = share(worst) < 0 ? Held::AtZero : Held::AtLargest;
    return false;
}

}  // namespace

Contributions contributionsOf(const ContributionCandidates& candidates, Eigen::VectorXd share) {
    Contributions result;
    result.coancestry = share.dot(candidates.relationship * share) / 2;
    result.meanIndex = share.dot(candidates.index);
    result.share = std::move(share);
    return result;
}

Contributions equalContributions(const ContributionCandidates& candidates) {
    Eigen::VectorXd share = withEqualDams(candidates);
    if (candidates.sires > 0) share.head(candidates.sires).setConstant(0.5 / candidates.sires);
    return contributionsOf(candidates, std::move(share));
}

Contributions truncationContributions(const ContributionCandidates& candidates) {
    std::vector<int> order(static_cast<std::size_t>(candidates.sires));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return candidates.index(a) > candidates.index(b); });
    Eigen::VectorXd share = withEqualDams(candidates);
    double left = 0.5;
    for (const int s : order) {
        share(s) = std::min(left, candidates.largestShare(s));
        left -= share(s);
    }
    return contributionsOf(candidates, std::move(share));
}

Contributions optimumContributions(const ContributionCandidates& candidates, double coancestryLimit) {
    Eigen::VectorXd share = withEqualDams(candidates);
    std::vector<Held> held(static_cast<std::size_t>(candidates.sires), Held::Free);
    // Each round holds one more sire, so it ends within one round a sire.
    for (int round = 0; round <= candidates.sires; ++round)
        if (solveFreeSires(candidates, coancestryLimit, held, share)) break;
    share.head(candidates.sires) = share.head(candidates.sires).cwiseMax(0.0);
    return contributionsOf(candidates, std::move(share));
}

double coancestryLimit(double referenceCoancestry, double deltaF) {
    return referenceCoancestry + deltaF * (1 - referenceCoancestry);
}

}  // namespace tarnwick
