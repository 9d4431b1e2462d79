/*
 * Lists the move strings of the shapes for words of two to seven letters. It turns each list into
 * template pictures during compilation and wraps each pair in a ShapeCatalogue. Array sizes fix
 * the shape counts, and static_asserts fix each list's move length.
 */
#include "search/shape_catalogue.h"

// gridsolve's catalogues of the word lengths 2 to 7, shape 1 first, as move strings. The
// pictures are drawn from them by the compiler; a move string that does not fit the
// template stops the build.

namespace {

// Shape 1 is one step left. drawShape puts cell 1 at the lowest row and rightmost column, so
// template row 6 reads "+   21+" and rows 2 to 5 stay "+     +".
constexpr std::array<std::string_view, 2> kTwoCellMoves = {
    "L", "U",
};
constexpr std::array<std::string_view, 4> kThreeCellMoves = {
    "LL", "LU", "UU", "UL",
};
constexpr std::array<std::string_view, 7> kFourCellMoves = {
    "LLL", "LLU", "LUU", "LUR", "ULD", "LUL", "ULU",
};
constexpr std::array<std::string_view, 9> kFiveCellMoves = {
    "ULLL", "LLLL", "LLUR", "LULD", "UULL", "LULL", "LUUR", "LUUL", "ULUL",
};
constexpr std::array<std::string_view, 50> kSixCellMoves = {
    "ULLLD", "ULLLL", "ULLLU", "LLLLU", "LLLLD", "LLURU", "LLURR", "LULDD", "LULDL", "UULLD",
    "UULLL", "UULLU", "LULLD", "LULLL", "LULLU", "LUURU", "LUURR", "LUURD", "LUULD", "LUULL",
    "LUULU", "LULLL", "UULLL", "RULLL", "DLLLL", "ULLLL", "DLLUR", "LLLUR", "ULLUR", "DLULD",
    "LLULD", "ULULD", "LUULL", "UUULL", "RUULL", "DLULL", "LLULL", "ULULL", "DLUUR", "LLUUR",
    "ULUUR", "DLUUL", "LLUUL", "ULUUL", "ULULD", "ULULL", "ULULU", "LULUL", "UULUL", "RULUL",
};
constexpr std::array<std::string_view, 91> kSevenCellMoves = {
    "ULLLDR", "ULLLDD", "ULLLDL", "LULLLD", "UULLLD", "RULLLD", "ULLLLD", "ULLLLU", "RULLLL", "UULLLL",
    "ULLLUL", "ULLLUU", "ULLLUR", "LULLLU", "UULLLU", "RULLLU", "LLLLUU", "LLLLUR", "LLURUL", "LLURUU",
    "DLLURU", "LLLURU", "ULLURU", "LLURRU", "LLURRR", "LLLURR", "ULLURR", "LULDDR", "LULDDD", "LULDDL",
    "DLULDD", "LLULDD", "ULULDD", "LULDLL", "LULDLU", "LULDLD", "DLULDL", "ULULDL", "LLULDL", "UULLDR",
    "UULLDD", "UULLDL", "LUULLD", "UUULLD", "RUULLD", "LUULLL", "UUULLL", "RUULLL", "UULLUL", "UULLUU",
    "UULLUR", "LUULLU", "UUULLU", "RUULLU", "LULLDR", "LULLDD", "LULLDL", "DLULLD", "LLULLD", "ULULLD",
    "DLULLL", "ULULLL", "LULLUL", "LULLUU", "LULLUR", "DLULLU", "LLULLU", "ULULLU", "LUURUL", "LUURUU",
    "LUURUR", "DLUURU", "DLUURR", "DLUULD", "DLUULL", "LUULUL", "LUULUU", "LUULUR", "DLUULU", "LULULD",
    "UULULD", "RULULD", "LULULL", "UULULL", "RULULL", "ULULUL", "UULULU", "RULULU", "DLULUL", "UUULUL",
    "RRULUL",
};
// Each list's strings have one move fewer than its word length. The array size alone would not
// catch a string of the wrong length, which would still draw.
static_assert(allHaveMoves(kTwoCellMoves, 1));
static_assert(allHaveMoves(kThreeCellMoves, 2));
static_assert(allHaveMoves(kFourCellMoves, 3));
static_assert(allHaveMoves(kFiveCellMoves, 4));
static_assert(allHaveMoves(kSixCellMoves, 5));
static_assert(allHaveMoves(kSevenCellMoves, 6));

// Evaluated as constant expressions, so a string that leaves the five-by-five area, revisits a
// cell or has another letter fails the build.
constexpr auto kTwoCellPictures = drawShapes(kTwoCellMoves);
constexpr auto kThreeCellPictures = drawShapes(kThreeCellMoves);
constexpr auto kFourCellPictures = drawShapes(kFourCellMoves);
constexpr auto kFiveCellPictures = drawShapes(kFiveCellMoves);
constexpr auto kSixCellPictures = drawShapes(kSixCellMoves);
constexpr auto kSevenCellPictures = drawShapes(kSevenCellMoves);

}  // namespace

// The path length is the move length plus one, as the static_asserts above check. The spans view
// the arrays above, which live for the whole program.
constinit const ShapeCatalogue twoCellShapes{2, kTwoCellMoves, kTwoCellPictures};
constinit const ShapeCatalogue threeCellShapes{3, kThreeCellMoves, kThreeCellPictures};
constinit const ShapeCatalogue fourCellShapes{4, kFourCellMoves, kFourCellPictures};
constinit const ShapeCatalogue fiveCellShapes{5, kFiveCellMoves, kFiveCellPictures};
constinit const ShapeCatalogue sixCellShapes{6, kSixCellMoves, kSixCellPictures};
constinit const ShapeCatalogue sevenCellShapes{7, kSevenCellMoves, kSevenCellPictures};
