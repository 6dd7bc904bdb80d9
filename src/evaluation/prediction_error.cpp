// Approximate prediction error variances. Exact ones need the inverse of the mixed model
// equations, far too slow for a large flock; instead each animal's information (a precision
// matrix over the evaluated traits) is gathered from three sources:
//  - its own records, less what the effect of its contemporary group takes of them;
//  - its progeny: a lamb's information from below (its own records and its progeny), seen
//    through the lamb's Mendelian sampling and the uncertainty of its other parent, once for
//    each family of full sibs. The lamb's records count less when many of its contemporaries
//    descend from the same parent: with m of the n sheep of a group his progeny or grand-progeny, the group's
//    effect takes m / n of what their records say about him, and all of it when his
//    descendants make the whole group;
//  - its parents: their information without this animal's share, as the prediction error
//    of the parent average, plus the Mendelian sampling variance. The share of the parents'
//    error that the animal has in common with such contemporaries stays: no record of the
//    group can tell it from the group's effect.
//  - the level its lambs are measured from: a group's effect takes the mean of its records, so
//    the lambs compare a parent with the other parents of their group (the share of it his
//    own lambs make is the m / n above). What they tell about him is blurred by the
//    uncertainty of the others' mean, which no record of the group removes, however many
//    lambs he has: without it a ram with many progeny in groups of few sires looked up to 1.4
//    times as accurate as he is. The others' errors are taken without their own progeny's
//    information, which compares them with the same parents again (on a farm the sires of
//    one year are mostly those of the next); the groups are the contemporary groups but for
//    sex, as ram and ewe lambs of a year have the same sires. All the progeny's information
//    about a parent is blurred once, by the mean level of the groups of his lambs.
// Progeny information passes up the pedigree (youngest first), parent information down
// (oldest first); then once more, with the levels measured. The mates' uncertainty on the
// way up is taken as their whole genetic variance (their prediction errors instead changed
// the accuracies by less than 0.001 on average).
// Covariances between the errors of relatives are left out, except the one between the two
// parents of an animal that their relationship implies.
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

// The Mendelian sampling variance of every lamb as a fraction of G, as the simulation draws
// it. An unknown parent counts as a known one of whom nothing is known (prediction error G).
constexpr double kMendelian = 0.5;

constexpr int kNoFamily = -1;

// The full-sib families of a pedigree: the lambs of each pair of known parents.
struct FullSibFamilies {
    int count = 0;
    std::vector<int> of;                 // by animal; kNoFamily with a parent unknown
    std::vector<std::vector<int>> lambs;  // by family
    std::vector<int> first;              // by family: its lamb of the lowest position

    explicit FullSibFamilies(const Pedigree& pedigree) : of(at(pedigree.size()), kNoFamily) {
        std::unordered_map<std::int64_t, int> familyOf;
        for (int lamb = 0; lamb < pedigree.size(); ++lamb) {
            const int sire = pedigree.sire(lamb), dam = pedigree.dam(lamb);
            if (sire == kUnknownParent || dam == kUnknownParent) continue;
            const std::int64_t key = static_cast<std::int64_t>(sire) * pedigree.size() + dam;
            const auto [found, added] = familyOf.try_emplace(key, count);
            if (added) {
                ++count;
                lambs.emplace_back();
                first.push_back(lamb);
            }
            of[at(lamb)] = found->second;
            lambs[at(found->second)].push_back(lamb);
        }
    }
};

template <int K>
class InformationFlow {
public:
    InformationFlow(const AnimalModelInput& model)
        : blocks_(model),
          pedigree_(*model.pedigree),
          variance_(model.geneticVarianceMultiple),
          families_(pedigree_),
          samplingPrecision_(inverseOf<K>(kMendelian * blocks_.geneticCovariance)),
          own_(ownInformation(model, blocks_)),
          sharing_(model, pedigree_),
          ownKeptForSire_(ownShareKept(&Pedigree::sire)),
          ownKeptForDam_(ownShareKept(&Pedigree::dam)),
          progenyKeptForSire_(progenyShareKept(&Pedigree::sire)),
          progenyKeptForDam_(progenyShareKept(&Pedigree::dam)),
          below_(own_.size()),
          aboutSire_(own_.size(), Matrix<K>::Zero()),
          aboutDam_(own_.size(), Matrix<K>::Zero()),
          fromProgeny_(own_.size()),
          toSire_(own_.size(), Matrix<K>::Zero()),
          toDam_(own_.size(), Matrix<K>::Zero()),
          reducibleInverse_(own_.size()),
          shared_(own_.size(), Matrix<K>::Zero()),
          predictionError_(own_.size()),
          levelGroup_(model.levelGroup.empty() ? model.group : model.levelGroup),
          levelGroupCount_(model.levelGroup.empty() ? model.groupCount : model.levelGroupCount),
          level_(own_.size(), Matrix<K>::Zero()),
          unblurred_(own_.size(), Matrix<K>::Zero()) {}

    bool run(const std::stop_token& stop) {
        passUp();
        if (stop.stop_requested()) return false;
        passDown();
        if (levelGroupCount_ == 0) return true;
        measureLevels(&Pedigree::sire);
        measureLevels(&Pedigree::dam);
        levelsMeasured_ = true;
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

    // The prior of an animal's parent: its whole genetic variance (G for an unknown one).
    Matrix<K> parentPrior(int parent) const {
        return parent == kUnknownParent ? blocks_.geneticCovariance
                                        : Matrix<K>(variance_[at(parent)] * blocks_.geneticCovariance);
    }

    // The level of each parent in one role (sires or dams), after the first round: over the
    // level groups of its lambs, weighted by its lambs there, the uncertainty of the mean of
    // the group's other parents in that role, each weighted by its share w of the group's
    // sheep: sum over the others of (w_k / (1 - w_j))^2 E_k, E_k the error of k without
    // progeny. An unknown parent counts as one of its own, with prior G.
    void measureLevels(int (Pedigree::*parentOf)(int) const) {
        const auto key = [this](int parent, int group) {
            return static_cast<std::int64_t>(parent) * levelGroupCount_ + group;
        };
        std::unordered_map<std::int64_t, int> lambsOf;  // by parent and group
        std::vector<double> size(at(levelGroupCount_), 0);
        MatrixList<K> sum(at(levelGroupCount_), Matrix<K>::Zero());
        for (int lamb = 0; lamb < pedigree_.size(); ++lamb) {
            const int group = levelGroup_[at(lamb)];
            if (group == kNoGroup) continue;
            ++size[at(group)];
            if (const int parent = (pedigree_.*parentOf)(lamb); parent != kUnknownParent)
                ++lambsOf[key(parent, group)];
            else
                sum[at(group)] += blocks_.geneticCovariance;  // divided by n squared below
        }
        for (int group = 0; group < levelGroupCount_; ++group)
            if (size[at(group)] > 0) sum[at(group)] /= size[at(group)] * size[at(group)];
        MatrixList<K> withoutProgeny(own_.size());
        std::vector<bool> known(own_.size(), false);
        for (const auto& [parentAndGroup, lambs] : lambsOf) {
            const int parent = static_cast<int>(parentAndGroup / levelGroupCount_);
            const int group = static_cast<int>(parentAndGroup % levelGroupCount_);
            if (!known[at(parent)]) withoutProgeny[at(parent)] = errorGiven(parent, own_[at(parent)]);
            known[at(parent)] = true;
            const double weight = lambs / size[at(group)];
            sum[at(group)] += weight * weight * withoutProgeny[at(parent)];
        }
        std::vector<double> lambsCounted(own_.size(), 0);
        for (const auto& [parentAndGroup, lambs] : lambsOf) {
            const int parent = static_cast<int>(parentAndGroup / levelGroupCount_);
            const int group = static_cast<int>(parentAndGroup % levelGroupCount_);
            const double weight = lambs / size[at(group)];
            // When his lambs make the whole group, its effect takes all they tell already.
            if (weight < 1)
                level_[at(parent)] += lambs * (sum[at(group)] - weight * weight * withoutProgeny[at(parent)]) /
                                      ((1 - weight) * (1 - weight));
            lambsCounted[at(parent)] += lambs;
        }
        for (std::size_t parent = 0; parent < level_.size(); ++parent)
            if (lambsCounted[parent] > 0) level_[parent] /= lambsCounted[parent];
    }

    // Information I about a parent, blurred by the uncertainty V of the level it is measured
    // from: (I^-1 + V)^-1, written so that I need not be invertible.
    static Matrix<K> blurred(const Matrix<K>& information, const Matrix<K>& level) {
        const Matrix<K> spread = Matrix<K>::Identity() + information * level;
        return symmetric<K>(spread.inverse() * information);
    }

    // What a lamb with the information below it tells about the mean of its parents, through
    // its Mendelian sampling: (below^-1 + d G)^-1, written so that below need not be invertible.
    Matrix<K> throughSampling(int lamb, double ownKept, double progenyKept) const {
        const Matrix<K> below = ownKept * own_[at(lamb)] + progenyKept * fromProgeny_[at(lamb)];
        return symmetric<K>(below - below * inverseOf<K>(samplingPrecision_ + below) * below);
    }

    // What lambs that tell this much about their parents' mean tell about one parent, the
    // other's value being uncertain by the mate's prior: 1/4 (F^-1 + 1/4 prior(mate))^-1.
    Matrix<K> parentShare(const Matrix<K>& family, int mate) const {
        const Matrix<K> mateError = 0.25 * parentPrior(mate);
        return symmetric<K>(0.25 * (family - family * inverseOf<K>(inverseOf<K>(mateError) + family) * family));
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

    // Full sibs share their other parent: a family's lambs are seen through that parent's
    // uncertainty once, not once per lamb, which would count a prolific ewe's many lambs by
    // one ram as if each had another dam. A lamb's own share is what its family tells less
    // what the family tells without it.
    void passUp() {
        std::fill(fromProgeny_.begin(), fromProgeny_.end(), Matrix<K>::Zero());
        MatrixList<K> forSire(families_.count, Matrix<K>::Zero()), forDam(families_.count, Matrix<K>::Zero());
        for (int lamb = pedigree_.size() - 1; lamb >= 0; --lamb) {
            // All its lambs are in.
            if (levelsMeasured_) {
                unblurred_[at(lamb)] = fromProgeny_[at(lamb)];
                fromProgeny_[at(lamb)] = blurred(unblurred_[at(lamb)], level_[at(lamb)]);
            }
            below_[at(lamb)] = own_[at(lamb)] + fromProgeny_[at(lamb)];
            const int sire = pedigree_.sire(lamb), dam = pedigree_.dam(lamb);
            if (sire != kUnknownParent)
                aboutSire_[at(lamb)] = throughSampling(lamb, ownKeptForSire_[at(lamb)], progenyKeptForSire_[at(lamb)]);
            if (dam != kUnknownParent)
                aboutDam_[at(lamb)] = throughSampling(lamb, ownKeptForDam_[at(lamb)], progenyKeptForDam_[at(lamb)]);
            const int family = families_.of[at(lamb)];
            if (family == kNoFamily) {
                if (sire != kUnknownParent) addShare(sire, toSire_[at(lamb)] = parentShare(aboutSire_[at(lamb)], dam));
                if (dam != kUnknownParent) addShare(dam, toDam_[at(lamb)] = parentShare(aboutDam_[at(lamb)], sire));
                continue;
            }
            forSire[at(family)] += aboutSire_[at(lamb)];
            forDam[at(family)] += aboutDam_[at(lamb)];
            if (families_.first[at(family)] != lamb) continue;
            // Every lamb of the family is in: its parents come before all of them.
            const Matrix<K> toSire = parentShare(forSire[at(family)], dam);
            const Matrix<K> toDam = parentShare(forDam[at(family)], sire);
            addShare(sire, toSire);
            addShare(dam, toDam);
            for (const int sib : families_.lambs[at(family)]) {
                toSire_[at(sib)] = toSire - parentShare(forSire[at(family)] - aboutSire_[at(sib)], dam);
                toDam_[at(sib)] = toDam - parentShare(forDam[at(family)] - aboutDam_[at(sib)], sire);
            }
        }
        if (levelsMeasured_) blurShares();
    }

    // Each lamb's share of what its parents learn, once their information is blurred.
    void blurShares() {
        for (int lamb = 0; lamb < pedigree_.size(); ++lamb)
            for (auto [parent, shares] :
                 {std::pair{pedigree_.sire(lamb), &toSire_}, std::pair{pedigree_.dam(lamb), &toDam_}}) {
                if (parent == kUnknownParent) continue;
                Matrix<K>& share = (*shares)[at(lamb)];
                share = fromProgeny_[at(parent)] - blurred(unblurred_[at(parent)] - share, level_[at(parent)]);
            }
    }

    void addShare(int parent, const Matrix<K>& share) { fromProgeny_[at(parent)] += share; }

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
            // The parents' errors are correlated as the parents are related.
            Matrix<K> parentAverageError = 0.25 * (sireError + damError);
            if (const double related = parentsRelationship(i); related != 0)
                parentAverageError +=
                    0.25 * related * (sireError / variance_[at(sire)] + damError / variance_[at(dam)]);
            const Matrix<K> prior = kMendelian * blocks_.geneticCovariance + parentAverageError;
            shared_[at(i)] = 0.25 * ((1 - ownKeptForSire_[at(i)]) * sireError + (1 - ownKeptForDam_[at(i)]) * damError);
            reducibleInverse_[at(i)] = inverseOf<K>(symmetric<K>(prior - shared_[at(i)]));
            predictionError_[at(i)] = errorGiven(i, below_[at(i)]);
        }
    }

    // The relationship of an animal's two parents, from its own genetic variance
    // v_i = 1/2 + (v_s + v_d + 2 a_sd) / 4; 0 when a parent is unknown.
    double parentsRelationship(int animal) const {
        const int sire = pedigree_.sire(animal), dam = pedigree_.dam(animal);
        if (sire == kUnknownParent || dam == kUnknownParent) return 0;
        return 2 * (variance_[at(animal)] - kMendelian) - 0.5 * (variance_[at(sire)] + variance_[at(dam)]);
    }

    ModelBlocks<K> blocks_;
    const Pedigree& pedigree_;
    std::span<const double> variance_;  // each animal's genetic variance as a multiple of G
    FullSibFamilies families_;
    Matrix<K> samplingPrecision_;
    MatrixList<K> own_;
    GroupSharing sharing_;
    std::vector<double> ownKeptForSire_, ownKeptForDam_, progenyKeptForSire_, progenyKeptForDam_;
    MatrixList<K> below_, aboutSire_, aboutDam_, fromProgeny_, toSire_, toDam_, reducibleInverse_, shared_,
        predictionError_;
    const std::vector<int>& levelGroup_;
    int levelGroupCount_;
    bool levelsMeasured_ = false;
    // Of each parent: the uncertainty of the level its lambs compare it with, and what they
    // tell about it before that blurs it.
    MatrixList<K> level_, unblurred_;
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
