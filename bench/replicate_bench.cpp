// tarnwick-cli replicate as a class runs it: ten seeds of fifty periods (ten years) of two
// flocks of 100 ewes and 5 rams, auto-mating, each flock culled after every period to its
// size by the selection index, both archives on, on both cores. The project is made once.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "bench_support.h"
#include "cli/cli_commands.h"

namespace {

namespace fs = std::filesystem;

int runCliQuietly(const std::vector<std::string>& args) {
    std::ostringstream out, errors;
    const int status = tarnwick::runCli(args, out, errors);
    if (status != 0) throw std::runtime_error(errors.str());
    return status;
}

void BM_TenReplicatesOfFiftyPeriods(benchmark::State& state) {
    const fs::path dir = tarnwick::bench::freshDirectory("tarnwick-replicate-bench");
    const std::string project = (dir / "two_flocks.mdb").string();
    runCliQuietly(
        {"new", project, "--year", "2001", "--flock", "1=5,100,0,0", "--flock", "2=5,100,0,0", "--seed", "1"});
    for (auto _ : state)
        runCliQuietly({"replicate", project, "--seeds", "1-10", "--periods", "50", "--auto-mate", "on", "--keep",
                       "rams=5,ewes=100,ram-lambs=10,ewe-lambs=30", "--by", "index", "--out",
                       (dir / "summary.csv").string()});
    state.counters["peak_MiB"] = tarnwick::bench::peakResidentMiB();
    fs::remove_all(dir);
}

}  // namespace

BENCHMARK(BM_TenReplicatesOfFiftyPeriods)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();
