#pragma once
// Why something failed or was refused, as a sentence pattern and the values in it, so that
// each program says it in its player's language: the batch prints the English sentence, the
// window looks the pattern up among its translations and puts the values in.
//
//   Reason("the score is %1, not %2", {"6", "7"}).text() == "the score is 6, not 7"

#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

class Reason {
public:
    Reason() = default;
    // The pattern is English, with %1 to %9 where the values go, in any order.
    explicit Reason(std::string pattern, std::vector<std::string> values = {})
        : pattern_(std::move(pattern)), values_(std::move(values)) {}

    const std::string& pattern() const { return pattern_; }
    const std::vector<std::string>& values() const { return values_; }
    bool empty() const { return pattern_.empty(); }
    // The English sentence.
    std::string text() const;

    // A reason is the sentence it says.
    friend bool operator==(const Reason& reason, std::string_view sentence) { return reason.text() == sentence; }
    friend std::ostream& operator<<(std::ostream& out, const Reason& reason) { return out << reason.text(); }

private:
    std::string pattern_;
    std::vector<std::string> values_;
};

// The pattern with its %N replaced by the values given (what the window does with a
// translated pattern too); a %N without its value is kept as it stands.
std::string fillPattern(std::string_view pattern, const std::vector<std::string>& values);

// A reason tied to where it arose: a file, or a file and line ("game.txt:3"); nothing for a
// reason of no file.
struct Fault {
    std::string where;
    Reason why;

    bool empty() const { return why.empty(); }
    // "WHERE: sentence", as the batch prints it.
    std::string text() const { return where.empty() ? why.text() : where + ": " + why.text(); }
    friend bool operator==(const Fault& fault, std::string_view sentence) { return fault.text() == sentence; }
    friend std::ostream& operator<<(std::ostream& out, const Fault& fault) { return out << fault.text(); }
};
