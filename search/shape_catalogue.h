#pragma once
// The fixed, numbered catalogues of path shapes, read-only: each entry's move string and
// its ready-made picture for template rows 2 to 6. Shapes are numbered from 1.

#include <span>
#include <string_view>

#include "search/shape_picture.h"

class ShapeCatalogue {
public:
    constexpr ShapeCatalogue(int pathLength, std::span<const std::string_view> moves, std::span<const ShapePicture> pictures)
        : pathLength_(pathLength), moves_(moves), pictures_(pictures) {}

    int pathLength() const { return pathLength_; }
    int size() const { return static_cast<int>(moves_.size()); }
    bool holds(int n) const { return n >= 1 && n <= size(); }
    // Entry n's move string; empty for a number outside the catalogue.
    std::string_view moves(int n) const { return holds(n) ? moves_[n - 1] : std::string_view{}; }
    // Entry n's picture; nullptr for a number outside the catalogue.
    const ShapePicture* picture(int n) const { return holds(n) ? &pictures_[n - 1] : nullptr; }

private:
    int pathLength_;
    std::span<const std::string_view> moves_;
    std::span<const ShapePicture> pictures_;
};

// gridsolve's catalogues of the word lengths 2 to 7.
extern const ShapeCatalogue twoCellShapes;    // 2 shapes
extern const ShapeCatalogue threeCellShapes;  // 4
extern const ShapeCatalogue fourCellShapes;   // 7
extern const ShapeCatalogue fiveCellShapes;   // 9
extern const ShapeCatalogue sixCellShapes;    // 50
extern const ShapeCatalogue sevenCellShapes;  // 91

// The eight-cell catalogues: octoseek's 475 shapes, and gridsolve's 227, which are
// octoseek's entries without its own additions, in the same order.
extern const ShapeCatalogue octoseekEightCellShapes;
extern const ShapeCatalogue gridsolveEightCellShapes;
