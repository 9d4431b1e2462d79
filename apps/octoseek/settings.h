/*
 * Declares the accessor for Octoseek's shared settings.
 */
#pragma once
#include "state/program_settings.h"

const ProgramSettings& octoseekSettings();
