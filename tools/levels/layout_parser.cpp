/*
 * Reads a level picture into bricks at pixel positions and collects an error for each symbol it
 * cannot place. parseLayout works out the height of each row and parseRow walks its characters,
 * both filling the same ParsedLevel. The scan goes on after an error, so one pass can report
 * several.
 */
#include "layout_parser.hpp"

#include <algorithm>

namespace bf::levels {
namespace {

bool isEmptyCell(char c) {
  return c == '.' || c == ' ';
}

const LegendEntry* findSymbol(const std::vector<LegendEntry>& legend, char symbol) {
  auto it = std::find_if(legend.begin(), legend.end(),
                         [symbol](const LegendEntry& e) { return e.symbol == symbol; });
  return it == legend.end() ? nullptr : &*it;
}

std::string quoted(char symbol) {
  std::string text(3, '\'');
  text[1] = symbol;
  return text;
}

std::string where(std::size_t row, std::size_t column) {
  return "row " + std::to_string(row + 1) + " column " + std::to_string(column + 1);
}

void parseRow(const std::string& row, std::size_t rowIndex, int y,
              const std::vector<LegendEntry>& legend, ParsedLevel& out) {
  for (std::size_t i = 0; i < row.size(); ++i) {
    char symbol = row[i];
    if (isEmptyCell(symbol)) continue;
    // An odd run leaves its last symbol unpaired: "rrr" gives one brick and an error at column 3.
    if (i + 1 >= row.size() || row[i + 1] != symbol) {
      out.errors.push_back(where(rowIndex, i) + ": " + quoted(symbol) +
                           " must be written twice, once per half brick");
      continue;
    }
    const LegendEntry* entry = findSymbol(legend, symbol);
    if (entry == nullptr) {
      out.errors.push_back(where(rowIndex, i) + ": " + quoted(symbol) + " is not in the legend");
    } else {
      int x = kAreaLeft + static_cast<int>(i) * kGridStepX;
      out.bricks.push_back({x, y, entry->type, entry->colour, entry->effect});
    }
    // Steps over the second half of the pair, for unknown symbols too, so that a pair gives one
    // error and not two.
    ++i;
  }
}

}  // namespace

ParsedLevel parseLayout(const LevelLayout& layout, const std::vector<LegendEntry>& legend) {
  ParsedLevel out;
  // The offset counts half rows, while the rows themselves lie a whole brick height apart.
  int top = kAreaTop + layout.topOffset * kGridStepY;
  for (std::size_t r = 0; r < layout.rows.size(); ++r) {
    int y = top + static_cast<int>(r) * kBrickHeight;
    parseRow(layout.rows[r], r, y, legend, out);
  }
  return out;
}

}  // namespace bf::levels
