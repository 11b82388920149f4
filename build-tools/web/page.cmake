# The page: oribelle.js, oribelle.wasm and oribelle.data (the resources, mounted on /res) beside index.html, its
# script, the web manifest, the service worker and the icons, in a folder of their own, ready to serve: the build
# tree (cache, libraries, compile commands) stays out of what a server shows.

# The question compiler and the generators are host programs: the resources come from the host build's tree.
set(ORIBELLE_WEB_HOTE "${CMAKE_SOURCE_DIR}/build/default" CACHE PATH "Host build whose res/ and icones/ are packed")
set(web_res "${ORIBELLE_WEB_HOTE}/res")
set(ORIBELLE_WEB_PAGE "${CMAKE_SOURCE_DIR}/build/web" CACHE PATH "Folder of the page, the only one to serve")
file(MAKE_DIRECTORY "${ORIBELLE_WEB_PAGE}")
if(NOT EXISTS "${web_res}/reglages.json")
  message(FATAL_ERROR "${web_res} has no resources: build them first (cmake --preset default && "
                      "cmake --build --preset default), or use `make web`")
endif()
file(GLOB_RECURSE web_fichiers_res CONFIGURE_DEPENDS "${web_res}/*")

set_property(SOURCE src/main.cpp APPEND PROPERTY COMPILE_DEFINITIONS ORIBELLE_VERSION="${PROJECT_VERSION}")

add_executable(oribelle src/point_entree_emscripten.cpp)
target_compile_options(oribelle PRIVATE ${ORIBELLE_WARNINGS})
target_link_libraries(oribelle PRIVATE oribelle_jeu)
set_target_properties(oribelle PROPERTIES SUFFIX ".js" LINK_DEPENDS "${web_fichiers_res}"
                                          RUNTIME_OUTPUT_DIRECTORY "${ORIBELLE_WEB_PAGE}")
# SDL2's audio calls two JS functions that emcc adds only for its own SDL2 port; LINK_FLAGS, since link
# options would escape their dollars.
set_property(TARGET oribelle APPEND_STRING PROPERTY LINK_FLAGS
  " '-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=[$autoResumeAudioContext,$dynCall]'")
target_link_options(oribelle PRIVATE
  -sUSE_SDL=0
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sFETCH=1
  -lidbfs.js
  "-sEXPORTED_FUNCTIONS=['_main','_oribelle_etat','_oribelle_documents_prets']"
  "-sEXPORTED_RUNTIME_METHODS=['ccall','UTF8ToString']"
  --preload-file "${web_res}@/res")

set(web_sorties)
foreach(fichier index.html page.js manifest.webmanifest)
  configure_file("${CMAKE_SOURCE_DIR}/web/${fichier}" "${ORIBELLE_WEB_PAGE}/${fichier}" COPYONLY)
endforeach()
# The cache of the service worker is named after the version.
configure_file("${CMAKE_SOURCE_DIR}/web/sw.js" "${ORIBELLE_WEB_PAGE}/sw.js" @ONLY)

# The icons the desktop install uses, at the sizes the manifest names.
foreach(taille 32 128 256 512)
  set(source "${ORIBELLE_WEB_HOTE}/icones/${taille}x${taille}/apps/oribelle.png")
  set(dest "${ORIBELLE_WEB_PAGE}/icones/oribelle-${taille}.png")
  add_custom_command(OUTPUT "${dest}"
    COMMAND ${CMAKE_COMMAND} -E copy "${source}" "${dest}"
    DEPENDS "${source}" VERBATIM)
  list(APPEND web_sorties "${dest}")
endforeach()
add_custom_target(oribelle_icones_web ALL DEPENDS ${web_sorties})
add_dependencies(oribelle oribelle_icones_web)
