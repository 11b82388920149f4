# Fonts come from Debian font packages, with their licence files.
set(ORIBELLE_POLICES
  "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf|ComicNeue-Bold.otf|fonts-comic-neue"
  "/usr/share/fonts/truetype/leckerli-one/LeckerliOne-Regular.ttf|LeckerliOne-Regular.ttf|fonts-leckerli-one"
  "/usr/share/fonts/opentype/cabin/Cabin-SemiBold.otf|Cabin-SemiBold.otf|fonts-cabin"
  "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf|DejaVuSans.ttf|fonts-dejavu-core")

# A build may take the resources of another build of this tree instead of making its own (the sanitizer build
# those of the default one): the same files, drawn, synthesised and compiled once. ORIBELLE_RESSOURCES_DE names
# the preset of that build; its resource targets are built from here, the preset configured first if need be.
set(ORIBELLE_RESSOURCES_DE "" CACHE STRING "Preset of the build whose resources this one uses (empty: its own)")
set(ORIBELLE_ICONES_DIR "${CMAKE_BINARY_DIR}/icones")
set(ORIBELLE_CIBLES_RESSOURCES
  oribelle_polices oribelle_reglages oribelle_graphismes oribelle_sons oribelle_donnees oribelle_icones)
if(ORIBELLE_RESSOURCES_DE)
  file(READ "${CMAKE_SOURCE_DIR}/CMakePresets.json" presets_json)
  string(JSON nombre_presets LENGTH "${presets_json}" configurePresets)
  math(EXPR dernier_preset "${nombre_presets} - 1")
  set(ressources_hote)
  foreach(i RANGE ${dernier_preset})
    string(JSON nom_preset GET "${presets_json}" configurePresets ${i} name)
    if(nom_preset STREQUAL ORIBELLE_RESSOURCES_DE)
      string(JSON ressources_hote GET "${presets_json}" configurePresets ${i} binaryDir)
    endif()
  endforeach()
  if(NOT ressources_hote)
    message(FATAL_ERROR "ORIBELLE_RESSOURCES_DE: no configure preset '${ORIBELLE_RESSOURCES_DE}' with a binaryDir")
  endif()
  string(REPLACE "\${sourceDir}" "${CMAKE_SOURCE_DIR}" ressources_hote "${ressources_hote}")
  set(ORIBELLE_RES_DIR "${ressources_hote}/res")
  # The build tree's program looks for its resources beside itself: there, a link to the other build's.
  set(res_locales "${CMAKE_BINARY_DIR}/res")
  # (A folder there is an older build's own copy, made by the build: it goes.)
  if(IS_DIRECTORY "${res_locales}" AND NOT IS_SYMLINK "${res_locales}")
    file(REMOVE_RECURSE "${res_locales}")
  endif()
  if(NOT IS_SYMLINK "${res_locales}")
    file(CREATE_LINK "${ORIBELLE_RES_DIR}" "${res_locales}" SYMBOLIC)
  endif()
  set(ORIBELLE_ICONES_DIR "${ressources_hote}/icones")
  string(REPLACE ";" "," cibles_hote "${ORIBELLE_CIBLES_RESSOURCES}")
  add_custom_target(oribelle_ressources_hote
    COMMAND "${CMAKE_COMMAND}" "-DPRESET=${ORIBELLE_RESSOURCES_DE}" "-DHOTE=${ressources_hote}"
            "-DCIBLES=${cibles_hote}" -P "${CMAKE_SOURCE_DIR}/build-tools/ressources_hote.cmake"
    WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}"
    COMMENT "Resources of the ${ORIBELLE_RESSOURCES_DE} build, in ${ressources_hote}"
    VERBATIM)
  foreach(cible ${ORIBELLE_CIBLES_RESSOURCES})
    add_custom_target(${cible} ALL)
    add_dependencies(${cible} oribelle_ressources_hote)
  endforeach()
  return()
endif()

set(sorties_polices)
foreach(entree ${ORIBELLE_POLICES})
  string(REPLACE "|" ";" morceaux "${entree}")
  list(GET morceaux 0 source)
  list(GET morceaux 1 nom)
  list(GET morceaux 2 paquet)
  set(dest "${ORIBELLE_RES_DIR}/Polices/${nom}")
  set(licence "${ORIBELLE_RES_DIR}/Polices/licences/${paquet}.txt")
  add_custom_command(OUTPUT "${dest}" "${licence}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${ORIBELLE_RES_DIR}/Polices/licences"
    COMMAND ${CMAKE_COMMAND} -E copy "${source}" "${dest}"
    COMMAND ${CMAKE_COMMAND} -E copy "/usr/share/doc/${paquet}/copyright" "${licence}"
    DEPENDS "${source}" VERBATIM)
  list(APPEND sorties_polices "${dest}" "${licence}")
endforeach()
add_custom_target(oribelle_polices ALL DEPENDS ${sorties_polices})

add_custom_command(OUTPUT "${ORIBELLE_RES_DIR}/reglages.json"
  COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_SOURCE_DIR}/settings/reglages.json" "${ORIBELLE_RES_DIR}/reglages.json"
  DEPENDS "${CMAKE_SOURCE_DIR}/settings/reglages.json" VERBATIM)
add_custom_target(oribelle_reglages ALL DEPENDS "${ORIBELLE_RES_DIR}/reglages.json")
