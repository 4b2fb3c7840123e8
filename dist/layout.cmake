# What an installed Flipdom is made of and where it lies, shared by the build (the window's
# class, the data directory found beside the program, the run-time files seeded from it) and
# the install rules of dist/.
include(GNUInstallDirs)

# One application id names the desktop entry, the metainfo, the icons and the window's class.
set(FLIPDOM_APP_ID org.flipdom.Flipdom)

# The run-time files of data/, as the game opens them. The build copies them beside the
# programs, the install puts them into share/flipdom/, and flipdom seeds the player's game
# directory from there.
set(FLIPDOM_DATA_FILES fdm.par open.pos flipdom.ega flipdom.cga fdmlab.ega scrn.ega chk.ega)
# The same names as the elements of a C++ array of strings, for the code that seeds them.
list(TRANSFORM FLIPDOM_DATA_FILES REPLACE "(.+)" "\"\\1\"" OUTPUT_VARIABLE FLIPDOM_DATA_FILES_CXX)
list(JOIN FLIPDOM_DATA_FILES_CXX "," FLIPDOM_DATA_FILES_CXX)

# The data directory as seen from the programs: in the build tree, and installed (from bin/ to
# share/flipdom/ under the same prefix, so that any prefix and an unpacked package work).
set(FLIPDOM_BUILD_DATA_DIR share/flipdom)
set(FLIPDOM_INSTALL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/flipdom)
file(RELATIVE_PATH FLIPDOM_INSTALLED_DATA_DIR ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/flipdom)
