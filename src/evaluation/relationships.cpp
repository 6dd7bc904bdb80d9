#include "evaluation/relationships.h"

#include <cmath>
#include <queue>
#include <unordered_map>
#include <utility>

namespace tarnwick {
namespace {

std::size_t at(int animal) { return static_cast<std::size_t>(animal); }

double inbreedingOf(std::span<const double> inbreeding, int animal) {
    return animal == kUnknownParent ? 0.0 : inbreeding[at(animal)];
}

// One step of Meuwissen and Luo's walk: put an ancestor into the list of animals still to
// visit, which runs from the largest position down (a child is always visited before its
// parents, so each animal's path coefficient is complete when it is reached).
// Positions here are one above the pedigree's, so that 0 ends the list.
void insertAncestor(std::vector<int>& next, int after, int ancestor) {
    while (next[at(after)] > ancestor) after = next[at(after)];
    if (next[at(after)] != ancestor) {
        next[at(ancestor)] = next[at(after)];
        next[at(after)] = ancestor;
    }
}

// The diagonal of the relationship matrix T D T', D the Mendelian sampling variances that
// mendelianOf(i, diagonal) gives from the diagonal of the animals before i, by Meuwissen and
// Luo's walk over the ancestors of each animal with two known parents.
template <typename MendelianOf>
std::vector<double> relationshipDiagonal(const Pedigree& pedigree, MendelianOf mendelianOf) {
    const int n = pedigree.size();
    std::vector<double> diagonal(at(n), 0.0);
    std::vector<double> mendelian(at(n) + 1, 0.0);  // by position + 1
    std::vector<double> path(at(n) + 1, 0.0);       // the current animal's path coefficients
    std::vector<int> next(at(n) + 1, 0);
    for (int i = 0; i < n; ++i) {
        const int sire = pedigree.sire(i), dam = pedigree.dam(i);
        mendelian[at(i) + 1] = mendelianOf(i, diagonal);
        if (sire == kUnknownParent || dam == kUnknownParent) {
            const int known = sire == kUnknownParent ? dam : sire;
            diagonal[at(i)] = mendelian[at(i) + 1] + (known == kUnknownParent ? 0.0 : 0.25 * diagonal[at(known)]);
            continue;
        }
        if (i > 0 && sire == pedigree.sire(i - 1) && dam == pedigree.dam(i - 1)) {
            diagonal[at(i)] = diagonal[at(i - 1)];  // a full sib of the animal before
            continue;
        }
        double sum = 0;
        path[at(i) + 1] = 1;
        for (int j = i + 1; j != 0;) {
            const double half = 0.5 * path[at(j)];
            int first = pedigree.sire(j - 1) + 1, second = pedigree.dam(j - 1) + 1;
            if (first < second) std::swap(first, second);
            if (first != 0) {
                insertAncestor(next, j, first);
                path[at(first)] += half;
            }
            if (second != 0) {
                insertAncestor(next, j, second);  // below first, so its place comes later
                path[at(second)] += half;
            }
            sum += path[at(j)] * path[at(j)] * mendelian[at(j)];
            path[at(j)] = 0;
            const int visited = j;
            j = next[at(j)];
            next[at(visited)] = 0;
        }
        diagonal[at(i)] = sum;
    }
    return diagonal;
}

}  // namespace

std::vector<double> mendelianSamplingVariances(const Pedigree& pedigree, std::span<const double> inbreeding) {
    std::vector<double> variance(at(pedigree.size()));
    for (int i = 0; i < pedigree.size(); ++i) {
        const int sire = pedigree.sire(i), dam = pedigree.dam(i);
        // An unknown parent counts as an animal with F = -1, which gives all three cases.
        const double sireF = sire == kUnknownParent ? -1.0 : inbreeding[at(sire)];
        const double damF = dam == kUnknownParent ? -1.0 : inbreeding[at(dam)];
        variance[at(i)] = 0.5 - 0.25 * (sireF + damF);
    }
    return variance;
}

std::vector<double> simulatedMendelianSamplingVariances(const Pedigree& pedigree) {
    std::vector<double> variance(at(pedigree.size()));
    for (int i = 0; i < pedigree.size(); ++i)
        variance[at(i)] = 1 - 0.25 * ((pedigree.sire(i) != kUnknownParent) + (pedigree.dam(i) != kUnknownParent));
    return variance;
}

std::vector<double> inbreedingCoefficients(const Pedigree& pedigree) {
    // With A's own rule, D_i = 1 - (a_ss + a_dd) / 4, an unknown parent's a counting 0.
    std::vector<double> inbreeding =
        relationshipDiagonal(pedigree, [&pedigree](int i, const std::vector<double>& diagonal) {
            double parents = 0;
            for (const int parent : {pedigree.sire(i), pedigree.dam(i)})
                if (parent != kUnknownParent) parents += diagonal[at(parent)];
            return 1 - 0.25 * parents;
        });
    for (double& value : inbreeding) value -= 1;
    return inbreeding;
}

std::vector<double> geneticVarianceMultiples(const Pedigree& pedigree, std::span<const double> mendelian) {
    return relationshipDiagonal(pedigree, [mendelian](int i, const std::vector<double>&) { return mendelian[at(i)]; });
}

std::vector<double> equivalentGenerations(const Pedigree& pedigree) {
    std::vector<double> generations(at(pedigree.size()), 0.0);
    for (int i = 0; i < pedigree.size(); ++i)
        for (const int parent : {pedigree.sire(i), pedigree.dam(i)})
            if (parent != kUnknownParent) generations[at(i)] += 0.5 * (1 + generations[at(parent)]);
    return generations;
}

std::optional<double> inbreedingRatePerGeneration(double inbreeding, double equivalentGenerations) {
    if (equivalentGenerations <= 1) return std::nullopt;
    return 1 - std::pow(1 - inbreeding, 1 / (equivalentGenerations - 1));
}

Relationships::Relationships(const Pedigree& pedigree, std::span<const double> inbreeding)
    : inbreeding_(inbreeding.begin(), inbreeding.end()),
      mendelianVariance_(mendelianSamplingVariances(pedigree, inbreeding)) {
    sire_.reserve(at(pedigree.size()));
    dam_.reserve(at(pedigree.size()));
    for (int i = 0; i < pedigree.size(); ++i) {
        sire_.push_back(pedigree.sire(i));
        dam_.push_back(pedigree.dam(i));
    }
}

// The sum over the common ancestors k (each animal its own ancestor) of the two animals'
// path coefficients to k times k's Mendelian sampling variance: a_ij = sum t_ik t_jk d_k.
double Relationships::relationship(int first, int second) const {
    std::unordered_map<int, std::pair<double, double>> coefficients;  // t_ik, t_jk by ancestor k
    std::priority_queue<int> toVisit;                                 // largest position first
    const auto reach = [&](int ancestor, double fromFirst, double fromSecond) {
        if (ancestor == kUnknownParent) return;
        auto [entry, added] = coefficients.try_emplace(ancestor, 0.0, 0.0);
        entry->second.first += fromFirst;
        entry->second.second += fromSecond;
        if (added) toVisit.push(ancestor);
    };
    reach(first, 1, 0);
    reach(second, 0, 1);
    double sum = 0;
    while (!toVisit.empty()) {
        const int k = toVisit.top();
        toVisit.pop();
        const auto [fromFirst, fromSecond] = coefficients[k];
        sum += fromFirst * fromSecond * mendelianVariance_[at(k)];
        reach(sire_[at(k)], fromFirst / 2, fromSecond / 2);
        reach(dam_[at(k)], fromFirst / 2, fromSecond / 2);
    }
    return sum;
}

// A x = T D T' x, with T the path coefficients: T' by a pass from the youngest animal up,
// T by a pass from the oldest down.
std::vector<double> Relationships::timesRelationshipMatrix(std::vector<double> x) const {
    const std::size_t n = sire_.size();
    for (std::size_t k = n; k-- > 0;)
        for (const int parent : {sire_[k], dam_[k]})
            if (parent != kUnknownParent) x[at(parent)] += 0.5 * x[k];
    for (std::size_t k = 0; k < n; ++k) {
        x[k] *= mendelianVariance_[k];
        for (const int parent : {sire_[k], dam_[k]})
            if (parent != kUnknownParent) x[k] += 0.5 * x[at(parent)];
    }
    return x;
}

std::vector<double> Relationships::relationshipsTo(int animal) const {
    std::vector<double> unit(sire_.size(), 0.0);
    unit[at(animal)] = 1;
    return timesRelationshipMatrix(std::move(unit));
}

std::optional<double> Relationships::meanRelationship(std::span<const int> animals) const {
    if (animals.size() < 2) return std::nullopt;
    std::vector<double> member(sire_.size(), 0.0);
    for (const int animal : animals) member[at(animal)] = 1;
    const std::vector<double> product = timesRelationshipMatrix(member);
    double allPairs = 0, selfPairs = 0;
    for (const int animal : animals) {
        allPairs += product[at(animal)];
        selfPairs += 1 + inbreedingOf(inbreeding_, animal);
    }
    const double count = static_cast<double>(animals.size());
    return (allPairs - selfPairs) / (count * (count - 1));
}

}  // namespace tarnwick
