# The hardening Debian builds its own packages with (dpkg-buildflags with hardening=+all), in
# the optimised build that is installed and packaged; the sanitizer build checks the same
# things its own way:
# - buffer calls checked where the size is known (_FORTIFY_SOURCE), and a canary guarding the
#   return of every function that keeps a buffer or takes an address on its stack (the stack
#   protector), so that an overrun ends the program instead of steering it;
# - a format string that is not a literal is an error where it could be a user's input;
# - every symbol bound at start, so that the relocation tables are read-only while the game
#   runs.
# The programs are position independent, to load at a random address, as Debian's compiler
# makes them by default (dpkg-buildflags adds nothing for it). CMake's own switch for it is
# not used: it would build the libraries with -fPIC, whose calls through the symbol table cost
# the search some 4%.
add_compile_definitions($<$<CONFIG:Release>:_FORTIFY_SOURCE=2>)
add_compile_options($<$<CONFIG:Release>:-fstack-protector-strong> -Wformat
                    -Werror=format-security)
add_link_options(LINKER:-z,relro,-z,now)
