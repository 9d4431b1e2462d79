/*
 * Declares the accessor for Gridsolve's shared settings.
 */
#pragma once
#include "board/program_settings.h"

const ProgramSettings& gridsolveSettings();
