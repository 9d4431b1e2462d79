#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "search/shape_catalogue.h"

// Classes of path shapes: two move strings are of one class when one of the eight
// orientations of the square turns the one into the other, and of one reading class when
// that holds for the one and the other or the other's reversal. Worked out here from the
// move letters alone, independently of the template code.

namespace {

using Moves = std::string;

std::pair<int, int> deltaOf(char move) {
    switch (move) {
        case 'U': return {-1, 0};
        case 'D': return {1, 0};
        case 'L': return {0, -1};
        default: return {0, 1};
    }
}

char moveOf(std::pair<int, int> delta) {
    if (delta.first != 0) return delta.first < 0 ? 'U' : 'D';
    return delta.second < 0 ? 'L' : 'R';
}

// Where a step (dr, dc) goes under orientation 1 to 8.
std::pair<int, int> orientStep(int orientation, std::pair<int, int> d) {
    const auto [dr, dc] = d;
    switch (orientation) {
        case 1: return {dr, dc};
        case 2: return {dc, dr};
        case 3: return {dc, -dr};
        case 4: return {-dc, dr};
        case 5: return {-dc, -dr};
        case 6: return {-dr, dc};
        case 7: return {dr, -dc};
        default: return {-dr, -dc};
    }
}

Moves oriented(const Moves& m, int orientation) {
    Moves out;
    for (char move : m) out += moveOf(orientStep(orientation, deltaOf(move)));
    return out;
}

Moves reversed(const Moves& m) {
    Moves out;
    for (auto it = m.rbegin(); it != m.rend(); ++it) out += moveOf(orientStep(8, deltaOf(*it)));
    return out;
}

Moves classOf(const Moves& m) {
    Moves least = m;
    for (int o = 2; o <= 8; ++o) least = std::min(least, oriented(m, o));
    return least;
}

Moves readingClassOf(const Moves& m) { return std::min(classOf(m), classOf(reversed(m))); }

bool fits(const Moves& m) {
    std::set<std::pair<int, int>> seen{{0, 0}};
    int r = 0, c = 0, minR = 0, maxR = 0, minC = 0, maxC = 0;
    for (char move : m) {
        r += deltaOf(move).first;
        c += deltaOf(move).second;
        if (!seen.insert({r, c}).second) return false;
        minR = std::min(minR, r), maxR = std::max(maxR, r), minC = std::min(minC, c), maxC = std::max(maxC, c);
    }
    return maxR - minR < 5 && maxC - minC < 5;
}

// Every self-avoiding path of the given number of cells that fits in five by five cells.
std::vector<Moves> allPaths(int length) {
    std::vector<Moves> paths{""};
    for (int step = 1; step < length; ++step) {
        std::vector<Moves> longer;
        for (const Moves& p : paths)
            for (char move : {'U', 'R', 'D', 'L'})
                if (fits(p + move)) longer.push_back(p + move);
        paths = std::move(longer);
    }
    return paths;
}

std::vector<Moves> entriesOf(const ShapeCatalogue& catalogue) {
    std::vector<Moves> entries;
    for (int n = 1; n <= catalogue.size(); ++n) entries.emplace_back(catalogue.moves(n));
    return entries;
}

template <class Key>
std::set<Moves> keysOf(const std::vector<Moves>& shapes, Key key) {
    std::set<Moves> keys;
    for (const Moves& m : shapes) keys.insert(key(m));
    return keys;
}

// Groups of shape numbers (from 1) that share a class, for the classes held more than once.
std::vector<std::vector<int>> sharedClasses(const std::vector<Moves>& shapes) {
    std::map<Moves, std::vector<int>> byClass;
    for (std::size_t n = 0; n < shapes.size(); ++n) byClass[classOf(shapes[n])].push_back(static_cast<int>(n) + 1);
    std::vector<std::vector<int>> groups;
    for (const auto& [cls, numbers] : byClass)
        if (numbers.size() > 1) groups.push_back(numbers);
    std::sort(groups.begin(), groups.end());
    return groups;
}

TEST(ShapeClasses, CountAllPathsThatFitTheGrid) {
    struct Row {
        int length, classes, readingClasses;
    };
    for (const Row& row : std::vector<Row>{{2, 1, 1}, {3, 2, 2}, {4, 5, 4}, {5, 13, 9}, {6, 35, 21}, {7, 91, 52}, {8, 226, 120}}) {
        const auto paths = allPaths(row.length);
        EXPECT_EQ(keysOf(paths, classOf).size(), static_cast<std::size_t>(row.classes)) << "length " << row.length;
        EXPECT_EQ(keysOf(paths, readingClassOf).size(), static_cast<std::size_t>(row.readingClasses)) << "length " << row.length;
    }
}

struct CoverageCase {
    const char* name;
    const ShapeCatalogue& catalogue;
    std::vector<Moves> absentClassesOf;         // one path of each class the catalogue lacks
    std::vector<std::vector<int>> sharedClasses;  // shape numbers sharing a class
};

// What each catalogue covers, taken in all eight orientations; every reading class is
// always there.
TEST(ShapeClasses, CatalogueCoverage) {
    const std::vector<CoverageCase> cases = {
        {"length 2", twoCellShapes, {}, {{1, 2}}},
        {"length 3", threeCellShapes, {}, {{1, 3}, {2, 4}}},
        {"length 4", fourCellShapes, {}, {{4, 5}, {6, 7}}},
        {"length 5", fiveCellShapes, {"RRRD", "LDRR", "URDR", "RRDR"}, {}},
        {"length 6", sixCellShapes, {"RRRDR"}, {{2, 25, 26}, {4, 5}, {10, 40}, {11, 23}, {12, 43}, {13, 41}, {14, 22}, {15, 44}, {17, 35}, {18, 27}, {19, 29}, {20, 33}, {32, 45}, {38, 46}, {47, 48}}},
        {"length 7", sevenCellShapes, {"RRRDRU"}, {{88, 89}}},
        {"gridsolve length 8", gridsolveEightCellShapes, {}, {{223, 224}}},
    };
    for (const auto& c : cases) {
        const auto shapes = entriesOf(c.catalogue);
        const auto paths = allPaths(c.catalogue.pathLength());
        std::set<Moves> absent = keysOf(paths, classOf);
        for (const Moves& held : keysOf(shapes, classOf)) absent.erase(held);
        EXPECT_EQ(absent, keysOf(c.absentClassesOf, classOf)) << c.name;
        EXPECT_EQ(keysOf(shapes, readingClassOf), keysOf(paths, readingClassOf)) << c.name;
        EXPECT_EQ(sharedClasses(shapes), c.sharedClasses) << c.name;
    }
}

// The classes missing at lengths 5 to 7 are reversals of catalogued shapes, so every
// path is still searched from its other end.
TEST(ShapeClasses, AbsentClassesAreReversalsOfCataloguedShapes) {
    struct Case {
        const ShapeCatalogue& catalogue;
        int shape;
        Moves absent;
    };
    for (const Case& c : std::vector<Case>{{fiveCellShapes, 1, "RRRD"}, {fiveCellShapes, 3, "LDRR"}, {fiveCellShapes, 4, "URDR"}, {fiveCellShapes, 6, "RRDR"}, {sixCellShapes, 14, "RRRDR"}, {sevenCellShapes, 61, "RRRDRU"}})
        EXPECT_EQ(classOf(reversed(Moves(c.catalogue.moves(c.shape)))), classOf(c.absent)) << c.absent;

    std::vector<int> selfReversed;
    for (int n = 1; n <= fiveCellShapes.size(); ++n) {
        const Moves m(fiveCellShapes.moves(n));
        if (classOf(m) == classOf(reversed(m))) selfReversed.push_back(n);
    }
    EXPECT_EQ(selfReversed, (std::vector<int>{2, 5, 7, 8, 9}));
}

TEST(ShapeClasses, SomeShapesRepeatEarlierOnesMoveForMove) {
    struct Case {
        const ShapeCatalogue& catalogue;
        std::vector<std::pair<int, int>> repeats;  // (later, earlier)
    };
    const std::vector<Case> cases = {
        {sixCellShapes, {{26, 2}, {23, 11}, {22, 14}, {33, 20}, {45, 32}, {46, 38}}},
        {sevenCellShapes, {}},
        {gridsolveEightCellShapes, {}},
        {octoseekEightCellShapes, {{2, 1}}},
    };
    for (const auto& c : cases) {
        std::vector<std::pair<int, int>> repeats;
        for (int later = 1; later <= c.catalogue.size(); ++later)
            for (int earlier = 1; earlier < later; ++earlier)
                if (c.catalogue.moves(later) == c.catalogue.moves(earlier)) {
                    repeats.emplace_back(later, earlier);
                    break;
                }
        std::sort(repeats.begin(), repeats.end());
        auto expected = c.repeats;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(repeats, expected) << "length " << c.catalogue.pathLength() << ", " << c.catalogue.size() << " shapes";
    }
}

TEST(ShapeClasses, SevenCellShape89IsShape88Transposed) {
    EXPECT_EQ(oriented(Moves(sevenCellShapes.moves(88)), 2), sevenCellShapes.moves(89));
}

// The length-6 shapes are the one-cell extensions of the length-5 shapes: at the end of
// shapes 1 to 8, before their start, then at either end of shape 9.
TEST(ShapeClasses, SixCellShapesExtendTheFiveCellShapes) {
    auto extensions = [](int firstShape, int lastShape, bool atEnd) {
        std::multiset<Moves> out;
        for (int n = firstShape; n <= lastShape; ++n)
            for (char move : {'U', 'R', 'D', 'L'}) {
                const Moves base(fiveCellShapes.moves(n));
                const Moves longer = atEnd ? base + move : move + base;
                if (fits(longer)) out.insert(longer);
            }
        return out;
    };
    auto shapes = [](int first, int last) {
        std::multiset<Moves> out;
        for (int n = first; n <= last; ++n) out.emplace(sixCellShapes.moves(n));
        return out;
    };
    EXPECT_EQ(shapes(1, 21), extensions(1, 8, true));
    EXPECT_EQ(shapes(22, 44), extensions(1, 8, false));
    EXPECT_EQ(shapes(45, 47), extensions(9, 9, true));
    EXPECT_EQ(shapes(48, 50), extensions(9, 9, false));
}

// octoseek's additions bring no new class, only repeats: 37 classes once, 135 twice, 48
// three times, 6 four times.
TEST(ShapeClasses, OctoseekRepeatsGridsolvesClasses) {
    const auto octoseek = entriesOf(octoseekEightCellShapes);
    EXPECT_EQ(keysOf(octoseek, classOf), keysOf(entriesOf(gridsolveEightCellShapes), classOf));
    std::map<Moves, int> timesHeld;
    for (const Moves& m : octoseek) ++timesHeld[classOf(m)];
    std::map<int, int> classesHeldTimes;
    for (const auto& [cls, times] : timesHeld) ++classesHeldTimes[times];
    EXPECT_EQ(classesHeldTimes, (std::map<int, int>{{1, 37}, {2, 135}, {3, 48}, {4, 6}}));
}

}  // namespace
