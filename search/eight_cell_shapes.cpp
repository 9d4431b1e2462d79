/*
 * Turns one bracketed table into two compile-time catalogues of eight-cell path shapes. Each entry
 * is stripped to its move string, once for every entry and once for the unbracketed ones only.
 * Static_asserts pin both counts and the move length. drawShapes makes the pictures during
 * compilation, and the two ShapeCatalogue objects only point at these arrays, so a bad entry fails
 * the build.
 */
#include "search/shape_catalogue.h"

// The eight-cell catalogues. The table is octoseek's, shape 1 first, ten to a line;
// entries in square brackets are octoseek's own additions. gridsolve's catalogue is the
// entries without brackets, in the same order, and is derived from the table here rather
// than written out a second time.

namespace {

// Entry n is shape n of octoseekEightCellShapes. Its number in gridsolveEightCellShapes is its
// rank among unbracketed entries: entry 1 is shape 1, entry 2 is skipped, entry 3 (ULLLDRD) is
// shape 2. Adding or removing an entry renumbers later shapes in both catalogues and moves the
// shape where tut8_1 and tut8_2 split.
constexpr std::string_view kEightCellEntries[] = {
    /*   1 */ "ULLLDRR", "[ULLLDRR]", "ULLLDRD", "LULLLDR", "UULLLDR", "RULLLDR", "ULLLDDR", "ULLLDDD", "ULLLDDL", "LULLLDD",
    /*  11 */ "UULLLDD", "RULLLDD", "ULLLDLD", "ULLLDLU", "UULLLDL", "RULLLDL", "DLULLLD", "ULULLLD", "LUULLLD", "UUULLLD",
    /*  21 */ "RUULLLD", "URULLLD", "RRULLLD", "ULLLLDR", "ULLLLDD", "UULLLLD", "RULLLLD", "ULLLLUU", "ULLLLUR", "UULLLLU",
    /*  31 */ "RULLLLU", "URULLLL", "RRULLLL", "UUULLLL", "RUULLLL", "ULLLULD", "ULLLULU", "UULLLUL", "RULLLUL", "ULLLUUL",
    /*  41 */ "ULLLUUU", "ULLLUUR", "LULLLUU", "UULLLUU", "RULLLUU", "ULLLURU", "ULLLURR", "LULLLUR", "UULLLUR", "RULLLUR",
    /*  51 */ "DLULLLU", "ULULLLU", "LUULLLU", "UUULLLU", "RUULLLU", "URULLLU", "RRULLLU", "LLLLUUU", "LLLLUUR", "[DLLLLUU]",
    /*  61 */ "LLLLURU", "LLLLURR", "[DLLLLUR]", "[RDLLLLU]", "[DDLLLLU]", "[LLLLDRR]", "[LLLLDRD]", "[DLLLLDR]", "[LLLLDDR]", "[LLLLDDD]",
    /*  71 */ "[DLLLLDD]", "[RDLLLLD]", "[DDLLLLD]", "LLURULL", "LLURULU", "DLLURUL", "LLLURUL", "ULLURUL", "LLURUUL", "LLURUUU",
    /*  81 */ "LLURUUR", "DLLURUU", "LLLURUU", "ULLURUU", "DLLURUR", "DDLLURU", "LDLLURU", "LLLURUR", "[DLLLURU]", "ULLURUR",
    /*  91 */ "LULLURU", "UULLURU", "RULLURU", "LLURRUL", "LLURRUU", "LLURRUR", "LLLURRU", "ULLURRU", "[LLURRRU]", "[LLURRRR]",
    /* 101 */ "[LLURRRD]", "LLLURRR", "ULLURRR", "[DLLLURR]", "LULLURR", "UULLURR", "RULLURR", "LULDDRR", "LULDDRD", "DLULDDR",
    /* 111 */ "LLULDDR", "ULULDDR", "[LULDDDR]", "[LULDDDD]", "[LULDDDL]", "DLULDDD", "LLULDDD", "ULULDDD", "LULDDLD", "LULDDLL",
    /* 121 */ "LULDDLU", "DLULDDL", "LLULDDL", "ULULDDL", "[DDLULDD]", "LDLULDD", "DLLULDD", "LLLULDD", "ULLULDD", "LULULDD",
    /* 131 */ "UULULDD", "RULULDD", "LULDLLD", "LULDLLU", "ULULDLL", "DLULDLL", "LULDLUL", "[LULDLUU]", "DLULDLU", "LLULDLU",
    /* 141 */ "ULULDLU", "LULDLDR", "LULDLDD", "LULDLDL", "DLULDLD", "LLULDLD", "ULULDLD", "[DDLULDL]", "[LDLULDL]", "LULULDL",
    /* 151 */ "UULULDL", "RULULDL", "DLLULDL", "ULLULDL", "[UULLDRD]", "LUULLDR", "UUULLDR", "RUULLDR", "UULLDDR", "UULLDDD",
    /* 161 */ "UULLDDL", "LUULLDD", "UUULLDD", "RUULLDD", "UULLDLD", "UULLDLL", "UULLDLU", "LUULLDL", "UUULLDL", "RUULLDL",
    /* 171 */ "DLUULLD", "LLUULLD", "ULUULLD", "[LUUULLD]", "[UUUULLD]", "[RUUULLD]", "URUULLD", "[RRUULLD]", "DRUULLD", "DLUULLL",
    /* 181 */ "ULUULLL", "[LUUULLL]", "[UUUULLL]", "[RUUULLL]", "URUULLL", "[RRUULLL]", "DRUULLL", "[UULLULD]", "UULLULL", "UULLULU",
    /* 191 */ "LUULLUL", "UUULLUL", "RUULLUL", "UULLUUL", "[UULLUUR]", "LUULLUU", "RUULLUU", "LUULLUR", "UUULLUR", "RUULLUR",
    /* 201 */ "DLUULLU", "[LLUULLU]", "ULUULLU", "[LUUULLU]", "[RUUULLU]", "URUULLU", "[RRUULLU]", "DRUULLU", "[LULLDRD]", "DLULLDR",
    /* 211 */ "LLULLDR", "ULULLDR", "[LULLDDR]", "[LULLDDD]", "[LULLDDL]", "DLULLDD", "LLULLDD", "ULULLDD", "LULLDLD", "LULLDLU",
    /* 221 */ "DLULLDL", "ULULLDL", "[DDLULLD]", "[LDLULLD]", "DLLULLD", "ULLULLD", "LULULLD", "UULULLD", "RULULLD", "[DDLULLL]",
    /* 231 */ "UULULLL", "RULULLL", "LULLULD", "LULLULU", "DLULLUL", "ULULLUL", "[LULLUUL]", "[LULLUUU]", "[LULLUUR]", "DLULLUU",
    /* 241 */ "LLULLUU", "ULULLUU", "DLULLUR", "LLULLUR", "ULULLUR", "[DDLULLU]", "[LDLULLU]", "DLLULLU", "ULLULLU", "LULULLU",
    /* 251 */ "UULULLU", "RULULLU", "[LUURULL]", "[LUURULU]", "DLUURUL", "[ULUURUL]", "[LLUURUL]", "[LUURUUL]", "DLUURUU", "LUURURU",
    /* 261 */ "LUURURR", "LUURURD", "DLUURUR", "[LLUURUR]", "[ULUURUR]", "[LDLUURU]", "[LLUURUU]", "[DLLUURU]", "[LLLUURU]", "[ULLUURU]",
    /* 271 */ "[LULUURU]", "[RULUURU]", "[LUURRUL]", "[LUURRUU]", "[LUURRUR]", "[DLUURRU]", "[LLUURRU]", "[ULUURRU]", "[LUURRRU]", "[LUURRRR]",
    /* 281 */ "[LUURRRD]", "[DLUURRR]", "[LLUURRR]", "[ULUURRR]", "[LUURRDR]", "[LUURRDD]", "[LUURRDL]", "[DLUURRD]", "[LLUURRD]", "[ULUURRD]",
    /* 291 */ "[LDLUURR]", "[DLLUURR]", "[LLLUURR]", "[ULLUURR]", "[LULUURR]", "[UULUURR]", "[RULUURR]", "[LUURDRU]", "[LUURDRR]", "[LUURDRD]",
    /* 301 */ "[LLUURDR]", "[ULUURDR]", "[DLLUURD]", "[LLLUURD]", "[ULLUURD]", "[LULUURD]", "[UULUURD]", "[RULUURD]", "[LUULDDD]", "[LUULDDL]",
    /* 311 */ "[DLUULDD]", "[LLUULDD]", "[ULUULDD]", "[LUULDLD]", "[LUULDLL]", "[LUULDLU]", "[DLUULDL]", "[LLUULDL]", "[ULUULDL]", "[DDLUULD]",
    /* 321 */ "[LDLUULD]", "[DLLUULD]", "[LLLUULD]", "[ULLUULD]", "[LULUULD]", "[UULUULD]", "[RULUULD]", "[DDLUULL]", "[LDLUULL]", "[DLLUULL]",
    /* 331 */ "[ULLUULL]", "[LULUULL]", "[UULUULL]", "[RULUULL]", "LUULULD", "LUULULL", "LUULULU", "DLUULUL", "[LLUULUL]", "[ULUULUL]",
    /* 341 */ "[LUULUUL]", "[LUULUUR]", "DLUULUU", "[LLUULUU]", "[LUULURU]", "[LUULURR]", "DLUULUR", "LLUULUR", "[ULUULUR]", "[DDLUULU]",
    /* 351 */ "[LDLUULU]", "[DLLUULU]", "[LLLUULU]", "[ULLUULU]", "[LULUULU]", "[RULUULU]", "[LURULLL]", "[UURULLL]", "[RURULLL]", "[URRULLL]",
    /* 361 */ "[RRRULLL]", "[RRDLLLL]", "[DRDLLLL]", "[RDDLLLL]", "[DDDLLLL]", "[RDDLLUR]", "[DDDLLUR]", "[DLDLLUR]", "[LLDLLUR]", "[ULDLLUR]",
    /* 371 */ "[RDLLLUR]", "[DDLLLUR]", "[RDDLULD]", "[DDDLULD]", "[LDDLULD]", "[DLDLULD]", "[LLDLULD]", "[ULDLULD]", "DLULULD", "LLULULD",
    /* 381 */ "ULULULD", "UUULULD", "[RUULULD]", "[URULULD]", "RRULULD", "[LLUUULL]", "[ULUUULL]", "[DLUUULL]", "[LUUUULL]", "[RUUUULL]",
    /* 391 */ "[URUUULL]", "[RRUUULL]", "[DRUUULL]", "[LURUULL]", "[UURUULL]", "[RURUULL]", "[URRUULL]", "[RRRUULL]", "[DRRUULL]", "[RDRUULL]",
    /* 401 */ "[RDDLULL]", "[DDDLULL]", "[LDDLULL]", "[DLDLULL]", "[ULDLULL]", "[RDLLULL]", "[DDLLULL]", "[RULLULL]", "DLULULL", "ULULULL",
    /* 411 */ "UUULULL", "[RUULULL]", "[URULULL]", "RRULULL", "[DLDLUUR]", "[LLDLUUR]", "[ULDLUUR]", "[RDLLUUR]", "[DDLLUUR]", "[LDLLUUR]",
    /* 421 */ "[DLLLUUR]", "[RULLUUR]", "[DLULUUR]", "[LLULUUR]", "[ULULUUR]", "[RUULUUR]", "[URULUUR]", "[RRULUUR]", "[DDDLUUL]", "[LDDLUUL]",
    /* 431 */ "[DLDLUUL]", "[LLDLUUL]", "[ULDLUUL]", "[RDLLUUL]", "[DDLLUUL]", "[LDLLUUL]", "[DLLLUUL]", "[RULLUUL]", "[DLULUUL]", "[LLULUUL]",
    /* 441 */ "[ULULUUL]", "[RUULUUL]", "[URULUUL]", "[RRULUUL]", "ULULULU", "LULULUL", "UULULUL", "RULULUL", "[LULULUU]", "[RULULUU]",
    /* 451 */ "[ULULURU]", "[ULULURR]", "[LULULUR]", "[UULULUR]", "[RULULUR]", "[LLULULU]", "[RUULULU]", "[URULULU]", "RRULULU", "[DLULULU]",
    /* 461 */ "[DDLULUL]", "[LDLULUL]", "[DLLULUL]", "[ULLULUL]", "[LUUULUL]", "[RUUULUL]", "[URUULUL]", "[RRUULUL]", "[DRUULUL]", "[LURULUL]",
    /* 471 */ "[UURULUL]", "[RURULUL]", "[URRULUL]", "[RRRULUL]", "[DRRULUL]",
};

// Only an entry bracketed at both ends counts. One with a single bracket keeps it, has eight
// characters and fails the move-length check below.
constexpr bool isOctoseekOnly(std::string_view entry) { return entry.starts_with('[') && entry.ends_with(']'); }

// For "[ULLLDRR]", of size 9, substr(1, 7) gives "ULLLDRR". The view points into the literal,
// which lives for the whole program.
constexpr std::string_view movesOf(std::string_view entry) {
    return isOctoseekOnly(entry) ? entry.substr(1, entry.size() - 2) : entry;
}

constexpr std::size_t kOctoseekCount = std::size(kEightCellEntries);
// Counted with the same bracket test that fills kGridsolveMoves, so the array size always matches
// the entries it receives.
constexpr std::size_t kGridsolveCount = [] {
    std::size_t count = 0;
    for (std::string_view entry : kEightCellEntries) count += isOctoseekOnly(entry) ? 0 : 1;
    return count;
}();
// Adding, removing or bracketing an entry stops the build here until these counts are updated.
static_assert(kOctoseekCount == 475 && kGridsolveCount == 227);

// Index n holds entry n + 1 without brackets, so every entry keeps its place.
constexpr auto kOctoseekMoves = [] {
    std::array<std::string_view, kOctoseekCount> moves;
    for (std::size_t n = 0; n < kOctoseekCount; ++n) moves[n] = movesOf(kEightCellEntries[n]);
    return moves;
}();

// Packs the unbracketed entries without gaps; n ends at exactly kGridsolveCount, leaving no empty
// slot. These are the same strings as their kOctoseekMoves entries, so the check below covers them
// too.
constexpr auto kGridsolveMoves = [] {
    std::array<std::string_view, kGridsolveCount> moves;
    std::size_t n = 0;
    for (std::string_view entry : kEightCellEntries)
        if (!isOctoseekOnly(entry)) moves[n++] = entry;
    return moves;
}();

// drawShape alone accepts one to seven moves; this insists on seven, that is eight cells.
static_assert(allHaveMoves(kOctoseekMoves, 7));

// A string that revisits a cell, uses a letter other than U, R, D or L, or spans more than five
// rows or columns makes drawShape throw, which here is a build error.
constexpr auto kOctoseekPictures = drawShapes(kOctoseekMoves);
constexpr auto kGridsolvePictures = drawShapes(kGridsolveMoves);

}  // namespace

// constinit makes both catalogues constant-initialised, so any static initialiser can already read
// them.
constinit const ShapeCatalogue octoseekEightCellShapes{8, kOctoseekMoves, kOctoseekPictures};
constinit const ShapeCatalogue gridsolveEightCellShapes{8, kGridsolveMoves, kGridsolvePictures};
