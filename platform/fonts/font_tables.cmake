# The glyph tables of the character generator, from Debian's console fonts (console-setup-linux),
# made at build time. Included by platform/ and by the browser build (web/), whose generator is
# compiled for the build machine.

find_file(FLIPDOM_FONT14 Uni2-VGA14.psf.gz PATHS /usr/share/consolefonts NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH)
find_file(FLIPDOM_FONT8 Uni2-VGA8.psf.gz PATHS /usr/share/consolefonts NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH)
if(NOT FLIPDOM_FONT14 OR NOT FLIPDOM_FONT8)
    message(FATAL_ERROR "The console fonts Uni2-VGA14 and Uni2-VGA8 are missing: "
                        "install the Debian package console-setup-linux.")
endif()
set(FLIPDOM_GUNZIP ${CMAKE_CURRENT_LIST_DIR}/gunzip.cmake)

# FONT_DIR/font_tables.cpp, written by TOOL (a target or a program's path) from the two fonts
# unpacked into FONT_DIR.
function(flipdom_font_tables font_dir tool)
    set(fonts)
    foreach(font FONT14 FONT8)
        get_filename_component(name ${FLIPDOM_${font}} NAME_WE)
        set(psf ${font_dir}/${name}.psf)
        add_custom_command(
            OUTPUT ${psf}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${font_dir}
            COMMAND ${CMAKE_COMMAND} -DIN=${FLIPDOM_${font}} -DOUT=${psf} -P ${FLIPDOM_GUNZIP}
            DEPENDS ${FLIPDOM_${font}} ${FLIPDOM_GUNZIP}
            VERBATIM)
        list(APPEND fonts ${psf})
    endforeach()
    add_custom_command(
        OUTPUT ${font_dir}/font_tables.cpp
        COMMAND ${tool} ${fonts} ${font_dir}/font_tables.cpp
        DEPENDS ${tool} ${fonts}
        VERBATIM)
endfunction()
