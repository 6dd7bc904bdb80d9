#pragma once
#include <optional>
#include <span>
#include <vector>

#include "evaluation/pedigree.h"

namespace tarnwick {

// Inbreeding coefficients of every animal of the pedigree (Meuwissen and Luo, 1992): the
// work per animal grows with the number of its ancestors, not with the pedigree's size.
std::vector<double> inbreedingCoefficients(const Pedigree& pedigree);

// The variance of each animal's Mendelian sampling term as a fraction of the additive
// genetic variance: 1 with no known parent, 3/4 - F/4 with one, 1/2 - (Fs + Fd)/4 with two.
std::vector<double> mendelianSamplingVariances(const Pedigree& pedigree, std::span<const double> inbreeding);

// The Mendelian sampling variances as the simulation draws them: half the additive genetic
// variance whatever the parents' inbreeding. An unknown parent is taken as an unrelated base
// animal, which gives 3/4 with one parent known and 1 with none.
std::vector<double> simulatedMendelianSamplingVariances(const Pedigree& pedigree);

// Each animal's additive genetic variance as a multiple of G under these Mendelian sampling
// variances: the diagonal of T D T' (1 + F when they are A's own).
std::vector<double> geneticVarianceMultiples(const Pedigree& pedigree, std::span<const double> mendelian);

// Equivalent complete generations of each animal: the sum over its known ancestors of
// (1/2)^n, n the number of generations between them (Maignel et al., 1996).
std::vector<double> equivalentGenerations(const Pedigree& pedigree);

// The individual rate of inbreeding per generation, 1 - (1 - F)^(1 / (g - 1)) for g
// equivalent generations (Gutierrez et al., 2009); none for g of 1 or less.
std::optional<double> inbreedingRatePerGeneration(double inbreeding, double equivalentGenerations);

// Additive relationships on demand, from the pedigree and its inbreeding coefficients (of
// which it keeps its own copy).
class Relationships {
public:
    Relationships(const Pedigree& pedigree, std::span<const double> inbreeding);

    // The additive relationship of two animals: 1 + F for an animal with itself. Costs as
    // much as the ancestors of the two animals.
    double relationship(int first, int second) const;
    // The inbreeding coefficient a lamb of the two animals would have.
    double offspringInbreeding(int sire, int dam) const { return relationship(sire, dam) / 2; }
    // The relationship of the animal with every animal of the pedigree, in one pass over it
    // (Colleau, 2002).
    std::vector<double> relationshipsTo(int animal) const;
    // The mean relationship over all pairs of distinct animals of the set (each animal once);
    // none for fewer than two. One pass over the pedigree whatever the size of the set.
    std::optional<double> meanRelationship(std::span<const int> animals) const;

private:
    std::vector<double> timesRelationshipMatrix(std::vector<double> x) const;

    std::vector<int> sire_, dam_;
    std::vector<double> inbreeding_;
    std::vector<double> mendelianVariance_;
};

}  // namespace tarnwick
