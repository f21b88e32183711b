/*
 * Figures pile up over successive ReportRuns calls, beside the usual console output, and
 * printFigures writes them in arrival order, so call it after the last run.
 */
#include "figure_reporter.hpp"

namespace bf {

void FigureReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    // Aggregate rows and failed runs add no figure.
    if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
    const std::string benchmark = run.run_name.function_name;
    for (const auto& [counter, value] : run.counters)
      figures_.push_back({benchmark + "/" + counter, value.value});
  }
}

void FigureReporter::printFigures(std::FILE* out) const {
  for (const Figure& f : figures_) std::fprintf(out, "figure %s %.6g\n", f.name.c_str(), f.value);
}

}  // namespace bf
