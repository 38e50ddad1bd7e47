# The runner's rewrite flag: --update writes FILE.expected beside FILE with the output,
# --check then agrees with it, and --check fails once the two differ.
set(dir "${WORK}/update_flag")
file(REMOVE_RECURSE "${dir}")
file(MAKE_DIRECTORY "${dir}")
file(WRITE "${dir}/a.scn" "frobnicate\n")

execute_process(COMMAND "${RUNNER}" --update "${dir}/a.scn" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "--update ended with ${rc}")
endif()
file(READ "${dir}/a.expected" written)
if(NOT written STREQUAL "error: line 1: unknown action frobnicate\n")
  message(FATAL_ERROR "--update wrote: ${written}")
endif()

execute_process(COMMAND "${RUNNER}" --check "${dir}/a.scn" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "--check disagrees with what --update wrote")
endif()

file(WRITE "${dir}/a.expected" "something else\n")
execute_process(COMMAND "${RUNNER}" --check "${dir}/a.scn" RESULT_VARIABLE rc ERROR_QUIET)
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "--check of a different output ended with ${rc}, not 1")
endif()
