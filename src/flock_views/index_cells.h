#pragma once
#include "flock_views/sheep_info_common.h"

namespace tarnwick {

struct Evaluation;

// The index columns of the information grids from an evaluation, which the cells keep a copy
// of: the index and its accuracy of each sheep evaluated, "-Unknown" for a sheep it does not
// hold (one born or bought since), "-Evaluating" for every sheep while there is none yet.
IndexCells indexCells(const Evaluation* evaluation);

}  // namespace tarnwick
