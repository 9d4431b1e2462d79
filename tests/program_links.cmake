# Fails when octoseek carries code of the game: the word index, the game, the look-ahead,
# the computer players or the game's presenters, which only gridsolve links.
# Run by ctest: cmake -DPROGRAM=path/to/octoseek -P program_links.cmake
cmake_minimum_required(VERSION 3.25)
find_program(NM nm REQUIRED)
execute_process(COMMAND ${NM} -C ${PROGRAM} OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "nm could not read ${PROGRAM}")
endif()
string(REGEX MATCHALL "[^\n]*(lexicon::|game::|analysis::|players::|GameSession|GameController|MoveFinder)[^\n]*"
       game_symbols "${symbols}")
if(game_symbols)
  list(LENGTH game_symbols count)
  list(SUBLIST game_symbols 0 5 some)
  list(JOIN some "\n" text)
  message(FATAL_ERROR "${PROGRAM} carries ${count} symbols of the game, such as:\n${text}")
endif()
