#pragma once

namespace tarnwick {

class Session;

// Loads the genetic model of the open project from Genetics and ProjectVariables, shows any
// failure and appends what it reads to the debugging file. Returns 0 loaded, 1 a table did
// not have the expected rows, 2 a matrix is not a variance-covariance matrix or a run-time
// error occurred.
int LoadGeneticParameters(Session& session);

}  // namespace tarnwick
