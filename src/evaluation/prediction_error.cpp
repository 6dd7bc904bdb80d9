// Approximate prediction error variances. Exact ones need the inverse of the mixed model
// equations, far too slow for a large flock; instead each animal's information (a precision
// matrix over the evaluated traits) is gathered from three sources:
//  - its own records, less what the effect of its contemporary group takes of them;
//  - its progeny: a lamb's information from below (its own records and its progeny), seen
//    through the lamb's Mendelian sampling and the uncertainty of its other parent. The
//    lamb's records count less when many of its contemporaries descend from the same
//    parent: with m of the n sheep of a group his progeny or grand-progeny, the group's
//    effect takes m / n of what their records say about him, and all of it when his
//    descendants make the whole group;
//  - its parents: their information without this animal's share, as the prediction error
//    of the parent average, plus the Mendelian sampling variance. The share of the parents'
//    error that the animal has in common with such contemporaries stays: no record of the
//    group can tell it from the group's effect.
// Progeny information passes up the pedigree (youngest first), parent information down
// (oldest first), once: the mates' uncertainty on the way up is taken as their whole genetic
// variance (a second round that used the first round's prediction errors for it changed the
// accuracies by less than 0.001 on average).
// Covariances between the errors of relatives are left out, except the one that inbreeding
// implies between the two parents of an animal.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "evaluation/animal_model.h"
#include "evaluation/model_blocks.h"
#include "evaluation/relationships.h"

namespace tarnwick {
namespace {

using model::at;
using model::inverseOf;
using model::Matrix;
using model::MatrixList;
using model::ModelBlocks;

template <int K>
Matrix<K> symmetric(const Matrix<K>& matrix) {
    return 0.5 * (matrix + matrix.transpose());
}

// Mendelian sampling variances as fractions of G, an unknown parent counting as a known
// one that is not inbred and of whom nothing is known (prediction error G): 1/2 - (Fs + Fd)/4.
std::vector<double> mendelianVariancesBesideParents(const Pedigree& pedigree, std::span<const double> inbreeding) {
    std::vector<double> variance(at(pedigree.size()));
    for (int i = 0; i < pedigree.size(); ++i) {
        double parentsF = 0;
        for (const int parent : {pedigree.sire(i), pedigree.dam(i)})
            if (parent != kUnknownParent) parentsF += inbreeding[at(parent)];
        variance[at(i)] = 0.5 - 0.25 * parentsF;
    }
    return variance;
}

template <int K>
class InformationFlow {
public:
    InformationFlow(const AnimalModelInput& model)
        : blocks_(model),
          pedigree_(*model.pedigree),
          inbreeding_(model.inbreeding),
          mendelian_(mendelianVariancesBesideParents(pedigree_, inbreeding_)),
          own_(ownInformation(model, blocks_)),
          sharing_(model, pedigree_),
          ownKeptForSire_(ownShareKept(&Pedigree::sire)),
          ownKeptForDam_(ownShareKept(&Pedigree::dam)),
          progenyKeptForSire_(progenyShareKept(&Pedigree::sire)),
          progenyKeptForDam_(progenyShareKept(&Pedigree::dam)),
          below_(own_.size()),
          fromProgeny_(own_.size()),
          toSire_(own_.size(), Matrix<K>::Zero()),
          toDam_(own_.size(), Matrix<K>::Zero()),
          reducibleInverse_(own_.size()),
          shared_(own_.size(), Matrix<K>::Zero()),
          predictionError_(own_.size()) {
        for (int i = 0; i < pedigree_.size(); ++i)
            predictionError_[at(i)] = (1 + inbreeding_[at(i)]) * blocks_.geneticCovariance;
    }

    bool run(const std::stop_token& stop) {
        passUp();
        if (stop.stop_requested()) return false;
        passDown();
        return true;
    }

    const MatrixList<K>& predictionErrors() const { return predictionError_; }

private:
    static MatrixList<K> ownInformation(const AnimalModelInput& model, const ModelBlocks<K>& blocks) {
        MatrixList<K> groupInverse;
        groupInverse.reserve(blocks.groupBlock.size());
        for (const Matrix<K>& block : blocks.groupBlock) groupInverse.push_back(inverseOf<K>(block));
        MatrixList<K> own(model.records.size(), Matrix<K>::Zero());
        for (std::size_t i = 0; i < own.size(); ++i) {
            if (model.group[i] == kNoGroup) continue;
            const Matrix<K>& records = blocks.residualPrecision(i);
            own[i] = symmetric<K>(records - records * groupInverse[at(model.group[i])] * records);
        }
        return own;
    }

    // How much of what a lamb's group tells is left for one of the lamb's ancestors once the
    // group's effect is taken out: (n - m) / (n - 1), with m of the group's n sheep
    // descending from the ancestor within two generations.
    class GroupSharing {
    public:
        GroupSharing(const AnimalModelInput& model, const Pedigree& pedigree)
            : group_(model.group), groupCount_(model.groupCount), groupSize_(at(model.groupCount), 0) {
            for (int i = 0; i < pedigree.size(); ++i) {
                const int group = group_[at(i)];
                if (group == kNoGroup) continue;
                ++groupSize_[at(group)];
                std::array<int, 6> ancestors{};
                int count = 0;
                const auto add = [&](int ancestor) {
                    if (ancestor == kUnknownParent) return;
                    if (std::find(ancestors.begin(), ancestors.begin() + count, ancestor) == ancestors.begin() + count)
                        ancestors[at(count++)] = ancestor;
                };
                for (const int parent : {pedigree.sire(i), pedigree.dam(i)}) {
                    add(parent);
                    if (parent != kUnknownParent) {
                        add(pedigree.sire(parent));
                        add(pedigree.dam(parent));
                    }
                }
                for (int k = 0; k < count; ++k) ++descendants_[key(ancestors[at(k)], group)];
            }
        }

        // Of the sheep's own records, for its ancestor; 1 for a sheep without records.
        double kept(int sheep, int ancestor) const {
            const int group = group_[at(sheep)];
            if (group == kNoGroup || groupSize_[at(group)] < 2) return 1;
            const auto found = descendants_.find(key(ancestor, group));
            const double n = groupSize_[at(group)], m = found == descendants_.end() ? 0 : found->second;
            return (n - m) / (n - 1);
        }

    private:
        std::int64_t key(int ancestor, int group) const {
            return static_cast<std::int64_t>(ancestor) * groupCount_ + group;
        }

        const std::vector<int>& group_;
        int groupCount_;
        std::vector<int> groupSize_;
        std::unordered_map<std::int64_t, int> descendants_;
    };

    // The prediction error of an animal's parent, or the genetic covariance for an unknown one.
    const Matrix<K>& parentError(int parent) const {
        return parent == kUnknownParent ? blocks_.geneticCovariance : predictionError_[at(parent)];
    }

    // What a lamb with the information below it tells about one of its parents, the other
    // parent's value being uncertain by the mate's prediction error:
    // 1/4 (below^-1 + d G + 1/4 PEV(mate))^-1, written so that below need not be invertible.
    Matrix<K> progenyContribution(int lamb, int mate, double ownKept, double progenyKept) const {
        const Matrix<K> seenThrough = mendelian_[at(lamb)] * blocks_.geneticCovariance + 0.25 * parentError(mate);
        const Matrix<K> below = ownKept * own_[at(lamb)] + progenyKept * fromProgeny_[at(lamb)];
        return symmetric<K>(0.25 * (below - below * inverseOf<K>(inverseOf<K>(seenThrough) + below) * below));
    }

    // For each sheep, what its group leaves of its records for its sire (or dam).
    std::vector<double> ownShareKept(int (Pedigree::*parentOf)(int) const) const {
        std::vector<double> kept(at(pedigree_.size()), 1.0);
        for (int i = 0; i < pedigree_.size(); ++i)
            if (const int parent = (pedigree_.*parentOf)(i); parent != kUnknownParent)
                kept[at(i)] = sharing_.kept(i, parent);
        return kept;
    }

    // For each sheep, the mean over its lambs of what their groups leave for the sheep's
    // sire (or dam): the lambs are the grandchildren of that parent.
    std::vector<double> progenyShareKept(int (Pedigree::*parentOf)(int) const) const {
        std::vector<double> sum(at(pedigree_.size()), 0.0);
        std::vector<int> lambs(at(pedigree_.size()), 0);
        for (int lamb = 0; lamb < pedigree_.size(); ++lamb)
            for (const int parent : {pedigree_.sire(lamb), pedigree_.dam(lamb)}) {
                if (parent == kUnknownParent) continue;
                const int grandparent = (pedigree_.*parentOf)(parent);
                if (grandparent == kUnknownParent) continue;
                sum[at(parent)] += sharing_.kept(lamb, grandparent);
                ++lambs[at(parent)];
            }
        for (std::size_t i = 0; i < sum.size(); ++i) sum[i] = lambs[i] > 0 ? sum[i] / lambs[i] : 1.0;
        return sum;
    }

    void passUp() {
        std::fill(fromProgeny_.begin(), fromProgeny_.end(), Matrix<K>::Zero());
        for (int lamb = pedigree_.size() - 1; lamb >= 0; --lamb) {
            below_[at(lamb)] = own_[at(lamb)] + fromProgeny_[at(lamb)];
            const int sire = pedigree_.sire(lamb), dam = pedigree_.dam(lamb);
            if (sire != kUnknownParent) {
                toSire_[at(lamb)] =
                    progenyContribution(lamb, dam, ownKeptForSire_[at(lamb)], progenyKeptForSire_[at(lamb)]);
                fromProgeny_[at(sire)] += toSire_[at(lamb)];
            }
            if (dam != kUnknownParent) {
                toDam_[at(lamb)] =
                    progenyContribution(lamb, sire, ownKeptForDam_[at(lamb)], progenyKeptForDam_[at(lamb)]);
                fromProgeny_[at(dam)] += toDam_[at(lamb)];
            }
        }
    }

    // The prediction error of an animal given information beside its prior from its parents:
    // shared + ((prior - shared)^-1 + information)^-1, where shared is the part of the prior
    // common to the animal's whole group, beyond the reach of the group's records.
    Matrix<K> errorGiven(int animal, const Matrix<K>& information) const {
        return symmetric<K>(shared_[at(animal)] + inverseOf<K>(reducibleInverse_[at(animal)] + information));
    }

    // The prediction error of a parent without the information its lamb gave it.
    Matrix<K> parentErrorWithout(int parent, const Matrix<K>& lambsShare) const {
        if (parent == kUnknownParent) return blocks_.geneticCovariance;
        return errorGiven(parent, below_[at(parent)] - lambsShare);
    }

    void passDown() {
        for (int i = 0; i < pedigree_.size(); ++i) {
            const int sire = pedigree_.sire(i), dam = pedigree_.dam(i);
            const Matrix<K> sireError = parentErrorWithout(sire, toSire_[at(i)]);
            const Matrix<K> damError = parentErrorWithout(dam, toDam_[at(i)]);
            const double sireF = sire == kUnknownParent ? 0 : inbreeding_[at(sire)];
            const double damF = dam == kUnknownParent ? 0 : inbreeding_[at(dam)];
            // The parents' errors are correlated as the parents are related: 2 F of the lamb.
            const Matrix<K> parentAverageError =
                0.25 * (sireError + damError) +
                0.5 * inbreeding_[at(i)] * (sireError / (1 + sireF) + damError / (1 + damF));
            const Matrix<K> prior = mendelian_[at(i)] * blocks_.geneticCovariance + parentAverageError;
            shared_[at(i)] = 0.25 * ((1 - ownKeptForSire_[at(i)]) * sireError + (1 - ownKeptForDam_[at(i)]) * damError);
            reducibleInverse_[at(i)] = inverseOf<K>(symmetric<K>(prior - shared_[at(i)]));
            predictionError_[at(i)] = errorGiven(i, below_[at(i)]);
        }
    }

    ModelBlocks<K> blocks_;
    const Pedigree& pedigree_;
    std::span<const double> inbreeding_;
    std::vector<double> mendelian_;
    MatrixList<K> own_;
    GroupSharing sharing_;
    std::vector<double> ownKeptForSire_, ownKeptForDam_, progenyKeptForSire_, progenyKeptForDam_;
    MatrixList<K> below_, fromProgeny_, toSire_, toDam_, reducibleInverse_, shared_, predictionError_;
};

template <int K>
std::vector<TraitMatrix> approximate(const AnimalModelInput& model, const std::stop_token& stop) {
    InformationFlow<K> flow(model);
    if (!flow.run(stop)) return {};
    std::vector<TraitMatrix> result(model.records.size(), TraitMatrix{});
    for (std::size_t i = 0; i < result.size(); ++i)
        for (int a = 0; a < K; ++a)
            for (int b = 0; b < K; ++b)
                result[i][at(model.traits[at(a)])][at(model.traits[at(b)])] = flow.predictionErrors()[i](a, b);
    return result;
}

}  // namespace

std::vector<TraitMatrix> approximatePredictionErrorVariances(const AnimalModelInput& model,
                                                             const std::stop_token& stop) {
    return model::withTraitCount(static_cast<int>(model.traits.size()),
                                 [&]<int K>() { return approximate<K>(model, stop); });
}

}  // namespace tarnwick
