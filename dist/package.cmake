# The Debian package: cpack -G DEB in the build directory makes flipdom_VERSION_ARCH.deb of the
# install rules under /usr, its library dependencies computed by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME flipdom)
set(CPACK_PACKAGE_VENDOR "The Flipdom developers")
set(CPACK_PACKAGE_CONTACT "The Flipdom developers <developers@flipdom.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "classic DOS Othello game against the computer")
# The long description, in lines short enough for an 80-column terminal.
set(CPACK_PACKAGE_DESCRIPTION
    "Flipdom is a classic Othello game of the DOS years, rebuilt screen for
screen, key for key and move for move on an emulated PC of its time: the EGA
board or the CGA screen, the keyboard, the clock and the beep, in a window.

Choose your colour and the computer's level (Novice, Intermediate or Master)
on the settings screen, or set up a position of your own, then play with the
arrow keys and Enter, or with the mouse. The computer plays from an opening
book, searches up to nine moves ahead and plays the endgame perfectly. Every
game is recorded in GGF, the format other Othello programs read.

The package also holds flipdom-engine, the computer player as a command-line
tool that answers in JSON: for scripts and for measuring, to go through your
recorded games move by move, and as an engine for Othello programs that speak
the NBoard protocol.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The programs in /usr/games, the data in /usr/share/games/flipdom.
set(CPACK_CUSTOM_INSTALL_VARIABLES FLIPDOM_PROGRAM_DIR=games)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://flipdom.org/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
