# Read by ctest after the discovered tests: the long ones start first. A first run has no timings recorded yet
# and takes the tests in file order, so that with two cores it would end on the longest ones, one at a time.
# Each line: a pattern of test names, then the COST ctest orders by (about their seconds in the default build).
set(oribelle_tests_longs
  "^Tranches/AutojeuTuer\\." 25
  "^Tranches/AutojeuEndurance\\." 10
  "^Autojeu" 5
  "Captures\\." 5)
foreach(test IN LISTS oribelle_tests_TESTS)
  foreach(indice RANGE 0 6 2)
    list(GET oribelle_tests_longs ${indice} motif)
    if(test MATCHES "${motif}")
      math(EXPR suivant "${indice} + 1")
      list(GET oribelle_tests_longs ${suivant} cout)
      set_tests_properties("${test}" PROPERTIES COST ${cout})
      break()
    endif()
  endforeach()
endforeach()
