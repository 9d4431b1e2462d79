/*
 * Reviews a game's played turns on a background JobThread and keeps one result per turn. start()
 * cancels any job, drops all results when the index differs in word or node count, keeps each
 * result whose turn and position still match, and sends the rest to workers::reviewTurns. Each
 * result is posted back to the owner's thread, stored there and announced through changed_.
 * screen() and reviewOf() use only results that holds() still matches; drawnMove() gives a move's
 * cells and UTF-8 text.
 */
#include "play/game_review.h"

#include "game/move_text.h"
#include "platform/cp1251.h"
#include "workers/review_turns.h"

DrawnMove drawnMove(const game::Grid& grid, const game::Move& move) {
    DrawnMove drawn;
    for (int i = 0; i < move.path.size(); ++i) drawn.path.push_back(move.path[i]);
    drawn.cell = move.cell;
    drawn.letter = cp1251::toUtf8(std::string(1, move.letter));
    drawn.word = cp1251::toUtf8(game::markedWord(grid, move));
    drawn.where = game::cellText(move.where());
    return drawn;
}

GameReview::GameReview(std::function<void()> wake, std::function<void()> changed)
    : thread_(std::move(wake), changed), changed_(std::move(changed)), threads_(workers::cores()) {}

bool GameReview::holds(const std::vector<analysis::PlayedTurn>& turns, std::size_t turn) const {
    // Both sizes are checked before indexing; a kept result counts only while its turn and the
    // position before it equal the record's.
    return turn < turns.size() && turn < turns_.size() && reviews_[turn] && turns_[turn].turn == turns[turn].turn &&
           turns_[turn].before == turns[turn].before;
}

void GameReview::start(const game::GameRecord& record, const lexicon::WordIndex& index) {
    thread_.cancel();
    // Another dictionary numbers the words anew: nothing found with the old one stands.
    if (!index_ || index_->wordCount() != index.wordCount() || index_->nodeCount() != index.nodeCount()) {
        // The job holds its own pointer to this copy, so it outlives a later replacement of
        // index_.
        index_ = std::make_shared<const lexicon::WordIndex>(index);
        reviews_.clear();
    }
    const std::vector<analysis::PlayedTurn> turns = analysis::playedTurns(record);
    std::vector<std::optional<analysis::TurnReview>> kept(turns.size());
    std::vector<std::size_t> left;
    for (std::size_t i = 0; i < turns.size(); ++i) {
        if (holds(turns, i))
            kept[i] = reviews_[i];
        else
            left.push_back(i);
    }
    turns_ = turns;
    reviews_ = std::move(kept);
    // With every turn kept no job starts and changed_ is not called.
    if (left.empty()) return;
    analysis::Limits limits;
    if (depth_ > 0)
        limits.depth = depth_;
    else
        limits.seconds = seconds_;
    // The job captures copies of turns, left, limits and the index, so a later start cannot alter
    // what it reviews.
    thread_.start([this, turns, left, limits, index = index_, threads = threads_](const std::atomic<bool>& stop,
                                                                                  const JobThread::Post& post) {
        workers::Team team(*index, threads);
        analysis::Limits stoppable = limits;
        stoppable.stop = &stop;
        workers::reviewTurns(team, turns, left, stoppable, [&](const analysis::TurnReview& review) {
            // post runs this on the owner's thread, so reviews_ is written only there.
            post([this, review] {
                reviews_[review.turn] = review;
                changed_();
            });
        });
    });
    changed_();
}

const analysis::TurnReview* GameReview::reviewOf(const game::GameRecord& record, std::size_t turn) const {
    return holds(analysis::playedTurns(record), turn) ? &*reviews_[turn] : nullptr;
}

ReviewScreen GameReview::screen(const game::GameRecord& record) const {
    ReviewScreen screen;
    screen.running = running();
    const std::vector<analysis::PlayedTurn> turns = analysis::playedTurns(record);
    for (std::size_t p = 0; p < screen.players.size(); ++p) screen.players[p].name = record.names()[p];
    std::vector<analysis::TurnReview> reviewed;
    for (std::size_t i = 0; i < turns.size(); ++i) {
        const game::Grid& grid = turns[i].before.grid();
        const int side = turns[i].before.toMove();
        ReviewSummary& player = screen.players[static_cast<std::size_t>(side)];
        ReviewRow row;
        row.number = i + 1;
        row.player = player.name;
        row.side = side;
        if (const std::optional<game::Move>& move = turns[i].turn.move) {
            row.played = drawnMove(grid, *move);
            const std::string word = cp1251::toUtf8(game::wordOf(grid, *move));
            player.words.push_back(word);
            player.total += move->length();
            // longest is UTF-8, so its length is taken in CP1251 bytes, one per letter; a tie
            // keeps the earlier word.
            if (move->length() > static_cast<int>(cp1251::fromUtf8(player.longest).size())) player.longest = word;
        }
        if (holds(turns, i)) {
            const analysis::TurnReview& review = *reviews_[i];
            row.reviewed = true;
            row.value = review.values.playedValue;
            if (review.values.best) row.best = drawnMove(grid, *review.values.best);
            row.bestValue = review.values.bestValue;
            row.loss = review.loss;
            row.label = static_cast<TurnLabel>(review.label);  // the same labels in the same order
            row.depth = review.values.depth;
            row.exact = review.values.exact;
            row.advantage = review.advantage;
            row.bestAdvantage = review.bestAdvantage;
            reviewed.push_back(review);
        }
        screen.rows.push_back(std::move(row));
    }
    screen.reviewed = reviewed.size();
    const auto sums = analysis::summarize(reviewed);
    for (std::size_t p = 0; p < sums.size(); ++p) {
        screen.players[p].turns = sums[p].turns;
        screen.players[p].lost = sums[p].lost;
        screen.players[p].labels = sums[p].labels;
    }
    return screen;
}
