# The page: the game's script and wasm, the resources in lots (build-tools/web/page.py), index.html, its script,
# the web manifest, the service worker and the icons, in a folder of their own, ready to serve: the build tree
# (cache, libraries, compile commands) stays out of what a server shows.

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

add_executable(oribelle src/point_entree_emscripten.cpp)
target_compile_options(oribelle PRIVATE ${ORIBELLE_WARNINGS})
target_link_libraries(oribelle PRIVATE oribelle_jeu)
set_target_properties(oribelle PROPERTIES SUFFIX ".js" LINK_DEPENDS "${web_fichiers_res}")
# SDL2's audio calls two JS functions that emcc adds only for its own SDL2 port; LINK_FLAGS, since link
# options would escape their dollars.
set_property(TARGET oribelle APPEND_STRING PROPERTY LINK_FLAGS
  " '-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=[$autoResumeAudioContext,$dynCall]'")
# Compiled for size, the linked module optimised for speed: Binaryen's -O2 inlines across the game and its
# libraries for a few kilobytes, where -Oz made every frame of a slow phone two to three times slower.
target_link_options(oribelle PRIVATE
  -O2
  -sUSE_SDL=0
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sFETCH=1
  -sFORCE_FILESYSTEM=1
  -lidbfs.js
  "-sEXPORTED_FUNCTIONS=['_main','_oribelle_etat','_oribelle_documents_prets']"
  "-sEXPORTED_RUNTIME_METHODS=['ccall','UTF8ToString','FS','addRunDependency','removeRunDependency']")

# The page's files, laid out once the game is linked: the resources are cut into lots, fonts and pictures made
# smaller, every file named after its content. Debian's python3 has fontTools, brotli and PIL.
find_program(ORIBELLE_PYTHON_WEB python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
add_custom_command(TARGET oribelle POST_BUILD
  COMMAND "${ORIBELLE_PYTHON_WEB}" "${CMAKE_SOURCE_DIR}/build-tools/web/page.py" "${web_res}"
          "$<TARGET_FILE:oribelle>" "$<TARGET_FILE_DIR:oribelle>/oribelle.wasm" "${CMAKE_SOURCE_DIR}/web"
          "${ORIBELLE_WEB_PAGE}" "${CMAKE_BINARY_DIR}/page"
  VERBATIM)
file(GLOB web_sources_page CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/web/*" "${CMAKE_SOURCE_DIR}/build-tools/web/page.py")
set_property(TARGET oribelle APPEND PROPERTY LINK_DEPENDS ${web_sources_page})

set(web_sorties)
# The icons the desktop install uses, at the sizes the manifest names; 192 px and the maskable one are drawn
# from the 512 px one.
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
