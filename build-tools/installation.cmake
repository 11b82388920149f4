# `cmake --install`: the program in games, its resources in share/oribelle (the program finds them from its
# own location), a desktop entry, icons, an AppStream entry, a manual page and the package's documents.
# `make paquet` makes a Debian package of the same tree.
include(GNUInstallDirs)

# Debian keeps games in /usr/games.
set(ORIBELLE_BINDIR games)
file(RELATIVE_PATH ORIBELLE_RESSOURCES_INSTALLEES "/${ORIBELLE_BINDIR}" "/${CMAKE_INSTALL_DATADIR}/oribelle")
set_property(SOURCE src/Moteur/application.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  ORIBELLE_RESSOURCES_INSTALLEES="${ORIBELLE_RESSOURCES_INSTALLEES}")

install(TARGETS oribelle RUNTIME DESTINATION "${ORIBELLE_BINDIR}")
install(DIRECTORY "${ORIBELLE_RES_DIR}/" DESTINATION "${CMAKE_INSTALL_DATADIR}/oribelle" PATTERN "Polices" EXCLUDE)
# Installed under /usr (the package), the fonts are links into the Debian font packages the package depends
# on; under any other prefix, copies with their licences.
set(ORIBELLE_LIENS_POLICES)
foreach(entree ${ORIBELLE_POLICES})
  string(REPLACE "|" ";" morceaux "${entree}")
  list(GET morceaux 0 source)
  list(GET morceaux 1 nom)
  file(RELATIVE_PATH cible "/usr/${CMAKE_INSTALL_DATADIR}/oribelle/Polices" "${source}")
  string(APPEND ORIBELLE_LIENS_POLICES
    "file(CREATE_LINK \"${cible}\" \"\${dossier}/${nom}\" SYMBOLIC)\n")
endforeach()
install(CODE "
  if(CMAKE_INSTALL_PREFIX STREQUAL \"/usr\")
    set(dossier \"\$ENV{DESTDIR}/usr/${CMAKE_INSTALL_DATADIR}/oribelle/Polices\")
    file(MAKE_DIRECTORY \"\${dossier}\")
    ${ORIBELLE_LIENS_POLICES}
  else()
    file(INSTALL \"${ORIBELLE_RES_DIR}/Polices\" DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/oribelle\")
  endif()")
install(FILES build-tools/bureau/oribelle.desktop DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
if(TARGET oribelle_icones)
  add_dependencies(oribelle oribelle_icones)
  install(DIRECTORY "${ORIBELLE_ICONES_DIR}/" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor")
endif()

# The package's documents: the AppStream entry, the manual page, the copyright file and the changelog, the
# compressed ones as Debian wants them (gzip -9n).
set(ORIBELLE_BUREAU "${CMAKE_BINARY_DIR}/bureau")
configure_file(build-tools/bureau/fr.oribelle.oribelle.metainfo.xml
  "${ORIBELLE_BUREAU}/fr.oribelle.oribelle.metainfo.xml" @ONLY)
set(VERSION "${PROJECT_VERSION}")
configure_file(build-tools/bureau/oribelle.6 "${ORIBELLE_BUREAU}/oribelle.6" @ONLY)
configure_file(build-tools/bureau/changelog.in "${ORIBELLE_BUREAU}/changelog" @ONLY)
foreach(doc oribelle.6 changelog)
  add_custom_command(OUTPUT "${ORIBELLE_BUREAU}/${doc}.gz"
    COMMAND gzip -9n -c "${ORIBELLE_BUREAU}/${doc}" > "${ORIBELLE_BUREAU}/${doc}.gz"
    DEPENDS "${ORIBELLE_BUREAU}/${doc}")
endforeach()
add_custom_target(oribelle_documents ALL DEPENDS "${ORIBELLE_BUREAU}/oribelle.6.gz" "${ORIBELLE_BUREAU}/changelog.gz")
install(FILES "${ORIBELLE_BUREAU}/fr.oribelle.oribelle.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${ORIBELLE_BUREAU}/oribelle.6.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
install(FILES build-tools/bureau/copyright "${ORIBELLE_BUREAU}/changelog.gz"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/oribelle")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME oribelle)
set(CPACK_PACKAGE_VENDOR "Oribelle")
set(CPACK_PACKAGE_CONTACT "Oribelle <support@oribelle.fr>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "quiz d'histoire du XXe siècle")
# Under the summary line; CPack indents each line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Oribelle pose des questions sur l'histoire du vingtième siècle, en quatre
époques : en mode challenge on monte de niveau en niveau avec trèfles, jokers,
indices et fuites ; en mode blitz on répond à huit questions d'affilée.
History quiz of the twentieth century.")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://oribelle.fr/")
set(CPACK_PACKAGE_DIRECTORY "${CMAKE_BINARY_DIR}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries' packages come from what the program links (dpkg-shlibdeps); the web and mail links open
# through the desktop's opener.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comic-neue, fonts-leckerli-one, fonts-cabin, fonts-dejavu-core")
# The install scripts see the real prefix, /usr, and the package's tree as DESTDIR.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
