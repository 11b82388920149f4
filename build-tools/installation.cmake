# `cmake --install`: the program in bin, its resources in share/oribelle (the program finds them from its
# own location), a desktop entry and icons. `make paquet` makes a Debian package of the same tree.
include(GNUInstallDirs)

file(RELATIVE_PATH ORIBELLE_RESSOURCES_INSTALLEES "/${CMAKE_INSTALL_BINDIR}" "/${CMAKE_INSTALL_DATADIR}/oribelle")
set_property(SOURCE src/Moteur/application.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  ORIBELLE_RESSOURCES_INSTALLEES="${ORIBELLE_RESSOURCES_INSTALLEES}")
set_property(SOURCE src/main.cpp APPEND PROPERTY COMPILE_DEFINITIONS ORIBELLE_VERSION="${PROJECT_VERSION}")

install(TARGETS oribelle RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(DIRECTORY "${ORIBELLE_RES_DIR}/" DESTINATION "${CMAKE_INSTALL_DATADIR}/oribelle")
install(FILES build-tools/bureau/oribelle.desktop DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
if(TARGET oribelle_icones)
  add_dependencies(oribelle oribelle_icones)
  install(DIRECTORY "${CMAKE_BINARY_DIR}/icones/" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME oribelle)
set(CPACK_PACKAGE_VENDOR "Oribelle")
set(CPACK_PACKAGE_CONTACT "Oribelle <support@oribelle.fr>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Quiz d'histoire, de l'Antiquite au XXe siecle")
# Under the summary line; CPack indents each line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Oribelle pose des questions d'histoire en quatre epoques, avec jokers,
indices et records. History quiz game from Antiquity to the twentieth century.")
set(CPACK_PACKAGE_DIRECTORY "${CMAKE_BINARY_DIR}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries' packages come from what the program links (dpkg-shlibdeps); the web and mail links open
# through the desktop's opener.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
