/*
 * Turns the sires' shares of the lambs' genes into whole numbers of matings, then pairs the dams
 * with sires so that the summed relationship of the pairs is least. wholeMatings gives each sire
 * his share times twice the dams, rounded down and capped by his most, and hands the dams left
 * over out by largest remainder. pairMates makes one place for each mating and solves the
 * assignment of dams to places. It needs at least as many places as dams.
 */
#include "evaluation/mate_allocation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace tarnwick {

std::vector<int> wholeMatings(const Eigen::VectorXd& sireShares, int dams, const std::vector<int>& mostMatings) {
    const auto sires = static_cast<std::size_t>(sireShares.size());
    std::vector<int> matings(sires);
    std::vector<double> remainder(sires);
    int given = 0;
    for (std::size_t s = 0; s < sires; ++s) {
        // Twice the dams because the sires' shares sum to 1/2, so a share of 0.25 with 6 dams
        // gives exactly 3. A negative share counts as none, and the 1e-9 stops a product such as
        // 2.9999999999 from rounding down to 2.
        const double exact = std::max(0.0, sireShares(static_cast<Eigen::Index>(s))) * 2 * dams;
        matings[s] = std::min(mostMatings[s], static_cast<int>(std::floor(exact + 1e-9)));
        remainder[s] = exact - matings[s];
        given += matings[s];
    }
    std::vector<std::size_t> order(sires);
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Stable, so equal remainders keep sire order: shares of 0.25 and 0.25 with 3 dams give 1 and
    // 1, each with remainder 0.5, and sire 0 takes the third dam.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return remainder[a] > remainder[b]; });
    for (const std::size_t s : order)
        if (given < dams && matings[s] < mostMatings[s] && remainder[s] > 1e-9) {
            ++matings[s];
            ++given;
        }
    // What the mosts turned away goes to the others in the same order.
    for (const std::size_t s : order) {
        const int more = std::min(mostMatings[s] - matings[s], dams - given);
        matings[s] += more;
        given += more;
    }
    return matings;
}

std::vector<int> pairMates(const Eigen::MatrixXd& relationship, const std::vector<int>& matings) {
    std::vector<int> placeSire;  // the sire of each place
    for (std::size_t s = 0; s < matings.size(); ++s) placeSire.insert(placeSire.end(), matings[s], static_cast<int>(s));
    const int n = static_cast<int>(relationship.cols());
    const int m = static_cast<int>(placeSire.size());
    // With no dams, or too few places for every dam to get a sire, every dam is left at -1.
    if (n == 0 || m < n) return std::vector<int>(static_cast<std::size_t>(n), -1);
    // Dams and places are numbered from 1 here, because place 0 is the search's sentinel.
    const auto cost = [&](int dam, int place) {
        return relationship(placeSire[static_cast<std::size_t>(place - 1)], dam - 1);
    };
    // Rows are dams 1..n, columns places 1..m; u and v the potentials, way the path back.
    const double infinity = std::numeric_limits<double>::infinity();
    std::vector<double> u(static_cast<std::size_t>(n) + 1), v(static_cast<std::size_t>(m) + 1);
    std::vector<int> rowOfPlace(static_cast<std::size_t>(m) + 1), way(static_cast<std::size_t>(m) + 1);
    // Each dam is added in turn, with an augmenting path found from her by a shortest-path search
    // over reduced costs, so the matching is of least cost after every dam.
    for (int dam = 1; dam <= n; ++dam) {
        rowOfPlace[0] = dam;
        int place0 = 0;
        std::vector<double> least(static_cast<std::size_t>(m) + 1, infinity);
        std::vector<bool> used(static_cast<std::size_t>(m) + 1, false);
        do {
            used[static_cast<std::size_t>(place0)] = true;
            const int row = rowOfPlace[static_cast<std::size_t>(place0)];
            double delta = infinity;
            int place1 = 0;
            for (int place = 1; place <= m; ++place) {
                const auto p = static_cast<std::size_t>(place);
                if (used[p]) continue;
                const double reduced = cost(row, place) - u[static_cast<std::size_t>(row)] - v[p];
                // least holds each place's smallest reduced cost so far, and way holds the place
                // it was reached from.
                if (reduced < least[p]) least[p] = reduced, way[p] = place0;
                if (least[p] < delta) delta = least[p], place1 = place;
            }
            // Shifting the potentials by delta keeps every reduced cost at zero or above and makes
            // place1's zero, which adds it to the search.
            for (int place = 0; place <= m; ++place) {
                const auto p = static_cast<std::size_t>(place);
                if (used[p]) {
                    u[static_cast<std::size_t>(rowOfPlace[p])] += delta;
                    v[p] -= delta;
                } else {
                    least[p] -= delta;
                }
            }
            place0 = place1;
        } while (rowOfPlace[static_cast<std::size_t>(place0)] != 0);
        // Walks way back to place 0, moving each dam on the path one place along, which seats the
        // new dam.
        do {
            const int place1 = way[static_cast<std::size_t>(place0)];
            rowOfPlace[static_cast<std::size_t>(place0)] = rowOfPlace[static_cast<std::size_t>(place1)];
            place0 = place1;
        } while (place0 != 0);
    }
    std::vector<int> sireOfDam(static_cast<std::size_t>(n), -1);
    // With more places than dams, the spare places hold 0 and give no dam a sire.
    for (int place = 1; place <= m; ++place)
        if (const int dam = rowOfPlace[static_cast<std::size_t>(place)]; dam > 0)
            sireOfDam[static_cast<std::size_t>(dam - 1)] = placeSire[static_cast<std::size_t>(place - 1)];
    return sireOfDam;
}

}  // namespace tarnwick
