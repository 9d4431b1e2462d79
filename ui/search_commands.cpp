/*
 * Binds the searches to the form: one shared view redraws and shows progress through the form's
 * drawing calls, and the standard searches are start, nnproc and minus8.
 */
#include "ui/search_commands.h"

#include "state/board.h"
#include "state/state.h"
#include "octo/generated_paths.h"
#include "octo/word_tracer.h"
#include "search/sweep.h"
#include "ui/form.h"
#include "ui/form_services.h"

namespace {

class FormView : public View {
public:
    void redrawAll(State& s) override { vidw2(s); }
    void showProgress(State& s, std::string_view text) override { drawProgressText(s, text); }
};

}  // namespace

View& formView() {
    // A function-local static, built on first use and shared by every caller.
    static FormView view;
    return view;
}

SearchCommands standardSearches() { return {start, nnproc, minus8}; }

void saveBoardAndSweep(State& s) {
    reshet(s);
    s.searches.sweep(s);
}
