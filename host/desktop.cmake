# The game as a desktop application: install rules for the program, its menu entry,
# its icons drawn from the window's emblem, its AppStream metadata and manual page.
include(GNUInstallDirs)

# The application's id names the menu entry, the icons and the metadata alike; the
# window's class (set in platform_gtk.cpp) groups the running game under its entry.
set(SOLVANEI_ID "de.solvanei.Solvanei")
set(SOLVANEI_WM_CLASS "Solvanei")
target_compile_definitions(solvanei_gtk PRIVATE SOLVANEI_ID="${SOLVANEI_ID}"
                                                SOLVANEI_WM_CLASS="${SOLVANEI_WM_CLASS}")

set(SOLVANEI_METAINFO "${CMAKE_CURRENT_BINARY_DIR}/${SOLVANEI_ID}.metainfo.xml")
configure_file(data/solvanei.metainfo.xml.in "${SOLVANEI_METAINFO}" @ONLY)
configure_file(data/solvanei.6 "${CMAKE_CURRENT_BINARY_DIR}/solvanei.6" @ONLY)

# Icon files at every hicolor size and as SVG, written by a small build tool.
pkg_check_modules(CAIRO_SVG REQUIRED IMPORTED_TARGET cairo cairo-svg)
add_executable(solvanei-icons src/emblem_files.cpp src/emblem_cairo.cpp)
target_link_libraries(solvanei-icons PRIVATE PkgConfig::CAIRO_SVG)
set(SOLVANEI_ICONS "${CMAKE_CURRENT_BINARY_DIR}/icons")
add_custom_command(
  OUTPUT "${SOLVANEI_ICONS}/stamp"
  COMMAND "${CMAKE_COMMAND}" -E rm -rf "${SOLVANEI_ICONS}"
  COMMAND solvanei-icons "${SOLVANEI_ICONS}" "${SOLVANEI_ID}"
  COMMAND "${CMAKE_COMMAND}" -E touch "${SOLVANEI_ICONS}/stamp"
  DEPENDS solvanei-icons
  COMMENT "Symbole aus dem Emblem")

# The manual page, compressed as the desktop's manual readers expect it.
find_program(GZIP gzip REQUIRED)
set(SOLVANEI_MAN "${CMAKE_CURRENT_BINARY_DIR}/solvanei.6.gz")
add_custom_command(
  OUTPUT "${SOLVANEI_MAN}"
  COMMAND "${GZIP}" -9 -n -c "${CMAKE_CURRENT_BINARY_DIR}/solvanei.6" > "${SOLVANEI_MAN}"
  DEPENDS "${CMAKE_CURRENT_BINARY_DIR}/solvanei.6")
add_custom_target(solvanei_desktop ALL DEPENDS "${SOLVANEI_ICONS}/stamp" "${SOLVANEI_MAN}")

install(TARGETS solvanei RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
# The menu entry starts the program by its full path, which only the install knows:
# the prefix may still change there (cmake --install --prefix).
set(SOLVANEI_DESKTOP "${CMAKE_CURRENT_BINARY_DIR}/install/${SOLVANEI_ID}.desktop")
install(CODE "
  set(SOLVANEI_ID \"${SOLVANEI_ID}\")
  set(SOLVANEI_WM_CLASS \"${SOLVANEI_WM_CLASS}\")
  set(SOLVANEI_BINARY \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/solvanei\")
  set(SOLVANEI_ENTRY_IN \"${CMAKE_CURRENT_SOURCE_DIR}/data/solvanei.desktop.in\")
  set(SOLVANEI_ENTRY \"${SOLVANEI_DESKTOP}\")
  include(\"${CMAKE_CURRENT_SOURCE_DIR}/data/desktop-entry.cmake\")")
install(FILES "${SOLVANEI_DESKTOP}" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${SOLVANEI_METAINFO}" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(DIRECTORY "${SOLVANEI_ICONS}/" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor"
        FILES_MATCHING PATTERN "*.png" PATTERN "*.svg")
install(FILES "${SOLVANEI_MAN}" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
