// The main of every benchmark program: Google Benchmark's run, then the
// figures in a form scripts/bench.sh reads.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "figure_reporter.hpp"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  bf::FigureReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  std::fflush(stdout);
  reporter.printFigures(stdout);
  return 0;
}
