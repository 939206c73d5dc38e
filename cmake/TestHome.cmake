# The HOME every test runs with (ASHVALE_TEST_HOME in AshvaleTargets.cmake). MODE=clear empties
# it before the first test; MODE=check fails, naming what it finds, when any test left
# something there: a test that writes under HOME would write into the player's folders.
#   cmake -DHOME_DIR=<folder> -DMODE=clear|check -P TestHome.cmake
cmake_policy(SET CMP0009 NEW)  # a link in HOME is listed, not followed
if(MODE STREQUAL "clear")
  file(REMOVE_RECURSE "${HOME_DIR}")
  file(MAKE_DIRECTORY "${HOME_DIR}")
  return()
endif()
file(GLOB_RECURSE found LIST_DIRECTORIES true "${HOME_DIR}/*")
if(found)
  list(JOIN found "\n  " names)
  message(FATAL_ERROR "tests wrote under HOME (${HOME_DIR}), where the player's data folder "
    "is:\n  ${names}")
endif()
