#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace bf {

// The console report, and at the end one line per figure for
// scripts/bench.sh: "figure <benchmark>/<counter> <value>".
class FigureReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override;
  void printFigures(std::FILE* out) const;

 private:
  struct Figure {
    std::string name;
    double value;
  };
  std::vector<Figure> figures_;
};

}  // namespace bf
