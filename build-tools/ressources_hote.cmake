# cmake -DPRESET=name -DHOTE=dir -DCIBLES=a,b -P ressources_hote.cmake, from the source folder: builds the
# resource targets of another build of this tree, configuring it by its preset when it is not yet.
if(NOT EXISTS "${HOTE}/CMakeCache.txt")
  execute_process(COMMAND "${CMAKE_COMMAND}" --preset "${PRESET}" RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "cmake --preset ${PRESET} failed (${code})")
  endif()
endif()
# That build's own make, not a child of this one's job server.
unset(ENV{MAKEFLAGS})
unset(ENV{MFLAGS})
unset(ENV{MAKELEVEL})
string(REPLACE "," ";" CIBLES "${CIBLES}")
cmake_host_system_information(RESULT coeurs QUERY NUMBER_OF_LOGICAL_CORES)
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${HOTE}" -j ${coeurs} --target ${CIBLES} RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the resources of ${HOTE} failed to build (${code})")
endif()
