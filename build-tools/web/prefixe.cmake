# The libraries built for the browser (build-tools/web/bibliotheques.sh prints their prefix), as the same targets
# the desktop build finds on the system. Static archives, linked in dependency order.
set(ORIBELLE_WEB_PREFIX "" CACHE PATH "Prefix of the libraries built for the browser")
if(NOT IS_DIRECTORY "${ORIBELLE_WEB_PREFIX}/lib" OR NOT IS_DIRECTORY "${ORIBELLE_WEB_PREFIX}/include")
  message(FATAL_ERROR "ORIBELLE_WEB_PREFIX (${ORIBELLE_WEB_PREFIX}) has no lib/ and include/: run "
                      "build-tools/web/bibliotheques.sh and pass the prefix it prints, or use `make web`")
endif()

# Release or debug names, whichever the library's build made.
function(oribelle_archive variable)
  foreach(nom ${ARGN})
    if(EXISTS "${ORIBELLE_WEB_PREFIX}/lib/lib${nom}.a")
      set(${variable} "${ORIBELLE_WEB_PREFIX}/lib/lib${nom}.a" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "lib${ARGV1}.a is not in ${ORIBELLE_WEB_PREFIX}/lib")
endfunction()
oribelle_archive(web_sdl2_ttf SDL2_ttf SDL2_ttfd)
oribelle_archive(web_freetype freetype freetyped)
oribelle_archive(web_sdl2_image SDL2_image SDL2_imaged)
oribelle_archive(web_sdl2_mixer SDL2_mixer SDL2_mixerd)
oribelle_archive(web_sdl2 SDL2 SDL2d)
oribelle_archive(web_sqlite3 sqlite3)

add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
set_target_properties(PkgConfig::SDL2 PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${ORIBELLE_WEB_PREFIX}/include/SDL2;${ORIBELLE_WEB_PREFIX}/include"
  INTERFACE_LINK_LIBRARIES "${web_sdl2_ttf};${web_freetype};${web_sdl2_image};${web_sdl2_mixer};${web_sdl2}")
add_library(SQLite::SQLite3 INTERFACE IMPORTED)
set_target_properties(SQLite::SQLite3 PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${ORIBELLE_WEB_PREFIX}/include" INTERFACE_LINK_LIBRARIES "${web_sqlite3}")
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${ORIBELLE_WEB_PREFIX}/include")

# A failed check must not stop the game: exceptions are caught, with the browser's own exception handling.
add_compile_options(-fwasm-exceptions -sUSE_SDL=0)
add_link_options(-fwasm-exceptions)
