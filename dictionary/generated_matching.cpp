#include "dictionary/generated_matching.h"

#include <algorithm>
#include <string>

#include "state/state.h"
#include "dictionary/candidate_index.h"
#include "dictionary/matching.h"
#include "dictionary/word_match.h"
#include "dictionary/matching_progress.h"
#include "dictionary/prefilter.h"
#include "dictionary/results.h"
#include "platform/saturating.h"

namespace {


// Every hit is listed; FoundList stores them while it has room. False once the memo is full.
bool recordHit(State& s, std::string_view word, int position) {
    Word8 marked = markedWord(word, position);
    recordFoundWord(s, marked);
    return listResult(s.Memo1, marked.view());
}

}  // namespace

void cycle5(State& s) {
    s.Memo1->clear();
    s.candidateCount = s.generated.generatedCount;
    s.sweep.pathLength = kEightLetters;
    s.foundCount = 0;
    cycle7(s);
    s.listLineNo = 1;
    // Discarded walks hold no blank, so they never match and the index leaves them out.
    CandidateIndex candidates(candidatePatterns(s), kEightLetters);
    // A list that repeats its words can hit without end: the pass stops once the memo is full.
    bool listing = true;
    while (listing && !s.wordReader.eof()) {
        std::string_view word = s.wordReader.readLine();
        saturatingIncrement(s.listLineNo);
        if (word.size() == kEightLetters)
            candidates.forEachMatch(word, [&](int, int position) {
                if (listing) listing = recordHit(s, word, position);
            });
        // The total counts the whole eight-letter file while this pass reads the
        // filtered one, so the shown percentage is stretched.
        showMatchingProgress(s, 2.1L);
    }
    s.view->showProgress(s, "100%  ");
    s.wordReader.close();
    s.wordReader.assign(std::string(kEightLetterFile));
}
