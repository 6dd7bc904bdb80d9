// The class table as a teacher makes it at the end of a term: thirty projects, each two flocks
// of 100 ewes and 5 rams run for ten years (fifty periods) with auto-mating, culled to size by
// the index after every period, both archives on. The projects are made once, with the
// command-line tool, and kept in a folder of the temporary directory for later runs.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "bench_support.h"
#include "class_table/class_table.h"
#include "cli/cli_commands.h"

namespace {

namespace fs = std::filesystem;

constexpr int kProjects = 30;

void runCliQuietly(const std::vector<std::string>& args) {
    std::ostringstream out, errors;
    if (tarnwick::runCli(args, out, errors) != 0) throw std::runtime_error(errors.str());
}

// One student's project, made under a temporary name and renamed when whole, so that a run
// killed halfway leaves nothing a later run would take for a project.
void makeProject(const fs::path& file, int seed) {
    const std::string making = file.string() + ".making";
    fs::remove(making);
    runCliQuietly({"new", making, "--year", "2001", "--flock", "1=5,100,0,0", "--flock", "2=5,100,0,0", "--seed",
                   std::to_string(seed), "--force"});
    runCliQuietly({"simulate", making, "--periods", "50", "--auto-mate", "on", "--archive-sheep", "on",
                   "--archive-reports", "on", "--keep", "rams=5,ewes=100,ram-lambs=10,ewe-lambs=30", "--by", "index",
                   "--seed", std::to_string(seed)});
    fs::rename(making, file);
}

std::vector<std::string> classProjects() {
    const fs::path dir = fs::temp_directory_path() / "tarnwick-class-table-bench";
    fs::create_directories(dir);
    std::vector<std::string> files;
    for (int i = 1; i <= kProjects; ++i) files.push_back((dir / ("student" + std::to_string(i) + ".mdb")).string());
    {
        std::vector<std::jthread> makers;  // on both cores; joined at the end of this block
        for (int half = 0; half < 2; ++half)
            makers.emplace_back([&files, half] {
                for (std::size_t i = static_cast<std::size_t>(half); i < files.size(); i += 2)
                    if (!fs::exists(files[i])) makeProject(files[i], static_cast<int>(i) + 1);
            });
    }
    return files;
}

double processCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void BM_CompareThirtyProjects(benchmark::State& state) {
    const std::vector<std::string> files = classProjects();
    const fs::path scratch = tarnwick::bench::freshDirectory("tarnwick-class-table-scratch");
    double cpu = 0;
    for (auto _ : state) {
        const double before = processCpuSeconds();
        const tarnwick::ClassTable table = tarnwick::compareProjects(files, scratch, {true, ""});
        cpu += processCpuSeconds() - before;
        for (const tarnwick::ComparedProject& project : table.projects)
            if (!project.hasFigures()) throw std::runtime_error(project.path + ": " + project.problem);
        benchmark::DoNotOptimize(table);
    }
    // Both workers' time, which the benchmark's own CPU figure (of this thread) leaves out.
    state.counters["process_cpu_s"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
    state.counters["peak_MiB"] = tarnwick::bench::peakResidentMiB();
    fs::remove_all(scratch);
}

}  // namespace

BENCHMARK(BM_CompareThirtyProjects)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1)->Repetitions(5);
