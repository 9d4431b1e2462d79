#pragma once
// The form's side of the services the state is made with: its view, which draws with the
// form's own drawing, and the searches its keys and buttons start.

#include "state/form_services.h"

// Draws the whole picture with vidw2 and progress texts with drawProgressText.
View& formView();

// start, nnproc and minus8.
SearchCommands standardSearches();
