# The runner takes several scenario files in one process (CI runs every scenario so, to see
# leaks that only build up across runs): each is checked against its own .expected, and the
# exit status fails when any of them differs, wherever it stands in the list.
set(dir "${WORK}/several_files")
file(REMOVE_RECURSE "${dir}")
file(MAKE_DIRECTORY "${dir}")
file(WRITE "${dir}/a.scn" "frobnicate\n")
file(WRITE "${dir}/b.scn" "# nothing\nwibble\n")

execute_process(COMMAND "${RUNNER}" --update "${dir}/a.scn" "${dir}/b.scn" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "--update of two files ended with ${rc}")
endif()
file(READ "${dir}/a.expected" a)
file(READ "${dir}/b.expected" b)
if(NOT a STREQUAL "error: line 1: unknown action frobnicate\n" OR NOT b STREQUAL "error: line 2: unknown action wibble\n")
  message(FATAL_ERROR "--update of two files wrote:\n${a}and\n${b}")
endif()

execute_process(COMMAND "${RUNNER}" --check "${dir}/a.scn" "${dir}/b.scn" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "--check of two agreeing files ended with ${rc}")
endif()

# One file differing, first or last: the run fails and names that file only.
file(WRITE "${dir}/a.expected" "something else\n")
foreach(order "a;b" "b;a")
  set(args)
  foreach(f ${order})
    list(APPEND args "${dir}/${f}.scn")
  endforeach()
  execute_process(COMMAND "${RUNNER}" --check ${args} RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 1 OR NOT err MATCHES "a\\.scn: output differs" OR err MATCHES "b\\.scn")
    message(FATAL_ERROR "--check with a.scn differing (order ${order}) ended with ${rc}:\n${err}")
  endif()
endforeach()

# A file that cannot be read fails the run too, and the others are still checked.
execute_process(COMMAND "${RUNNER}" --check "${dir}/missing.scn" "${dir}/b.scn" RESULT_VARIABLE rc ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT err MATCHES "missing\\.scn: cannot read")
  message(FATAL_ERROR "--check with an unreadable file ended with ${rc}:\n${err}")
endif()
