# What an installed Flipdom is made of and where it lies, shared by the build (the window's
# class, the data directory found beside the program, the run-time files seeded from it) and
# the install rules of dist/.
include(GNUInstallDirs)

# One application id names the desktop entry, the metainfo, the icons and the window's class.
set(FLIPDOM_APP_ID org.flipdom.Flipdom)

# The run-time files of data/, as the game opens them. The build copies them beside the
# programs and the install puts them into share/games/flipdom/. The player's own files are
# seeded from there into the player's game directory once and are the player's from then on;
# the read-only ones (the pictures) are read from the data directory on every run, so that a
# package's fix reaches every player. No install ever writes into a game directory.
set(FLIPDOM_PLAYER_FILES fdm.par open.pos)
set(FLIPDOM_READ_ONLY_FILES flipdom.ega flipdom.cga fdmlab.ega scrn.ega chk.ega)
set(FLIPDOM_DATA_FILES ${FLIPDOM_PLAYER_FILES} ${FLIPDOM_READ_ONLY_FILES})
# The same names as the elements of a C++ array of strings, for the code that seeds and reads
# them.
foreach(list PLAYER_FILES READ_ONLY_FILES DATA_FILES)
    list(TRANSFORM FLIPDOM_${list} REPLACE "(.+)" "\"\\1\"" OUTPUT_VARIABLE FLIPDOM_${list}_CXX)
    list(JOIN FLIPDOM_${list}_CXX "," FLIPDOM_${list}_CXX)
endforeach()

# The data directory as seen from the programs: in the build tree, and installed (from bin/,
# or games/ in the Debian package, to share/games/flipdom/ under the same prefix, so that any
# prefix and an unpacked package work). It lies apart from every game directory under any
# prefix: ~/.local/share/games/flipdom is not ~/.local/share/flipdom.
set(FLIPDOM_BUILD_DATA_DIR share/games/flipdom)
set(FLIPDOM_INSTALL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/games/flipdom)
file(RELATIVE_PATH FLIPDOM_INSTALLED_DATA_DIR ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/games/flipdom)
