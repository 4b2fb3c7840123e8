# The hardening Debian builds its own packages with: checked buffer calls in the optimised build
# (the sanitizer build checks them its own way), and every symbol bound at start so that the
# relocation tables are read-only while the game runs.
add_compile_definitions($<$<CONFIG:Release>:_FORTIFY_SOURCE=2>)
add_link_options(LINKER:-z,relro,-z,now)
