#include "search/catalogues.h"

#include "state/state.h"
#include "search/shape_catalogue.h"

namespace {

// Writes the picture of shape s.sweep.shapeIndex into template rows 2 to 6 when the number lies
// in first to last of the catalogue; true when it did.
bool loadShape(State& s, const ShapeCatalogue& catalogue, int first, int last) {
    if (s.sweep.shapeIndex < first || s.sweep.shapeIndex > last) return false;
    const ShapePicture* picture = catalogue.picture(s.sweep.shapeIndex);
    if (picture == nullptr) return false;
    for (int r = 0; r < 5; ++r) s.PathTemplate.row(r + 2) = (*picture)[static_cast<std::size_t>(r)];
    return true;
}

bool loadShape(State& s, const ShapeCatalogue& catalogue) { return loadShape(s, catalogue, 1, catalogue.size()); }

// Loading a catalogue's last shape leaves a "*" at the window's top left corner, in
// whatever font and brush the canvas has at that moment.
void markLastShape(State& s) { s.canvas->textOut(1, 1, "*"); }

void loadMarkingLast(State& s, const ShapeCatalogue& catalogue, int first, int last) {
    if (loadShape(s, catalogue, first, last) && s.sweep.shapeIndex == catalogue.size()) markLastShape(s);
}

}  // namespace

void tver4(State& s) { loadShape(s, twoCellShapes); }
void tver3(State& s) { loadShape(s, threeCellShapes); }
void tver2(State& s) { loadShape(s, fourCellShapes); }
void tut5(State& s) { loadShape(s, fiveCellShapes); }
void tut6(State& s) { loadMarkingLast(s, sixCellShapes, 1, sixCellShapes.size()); }
void tut7(State& s) { loadMarkingLast(s, sevenCellShapes, 1, sevenCellShapes.size()); }

void tut8_1(State& s) {
    if (!s.settings.allEightCellShapes)
        loadMarkingLast(s, gridsolveEightCellShapes, 1, gridsolveEightCellShapes.size());
    else
        loadShape(s, octoseekEightCellShapes, 1, kFirstShapeOfSecondHalf - 1);
}

// gridsolve's eight-cell catalogue is all in tut8_1; there this writes nothing.
void tut8_2(State& s) {
    if (s.settings.allEightCellShapes)
        loadMarkingLast(s, octoseekEightCellShapes, kFirstShapeOfSecondHalf, octoseekEightCellShapes.size());
}
