find_program(WIDL i686-w64-mingw32-widl REQUIRED)
find_path(STDOLE_FOLDER stdole2.tlb REQUIRED
    PATHS /usr/lib/i386-linux-gnu /usr/lib32 /usr/lib /opt/wine-stable/lib
    PATH_SUFFIXES wine/i386-windows
    DOC "Where the 32-bit stdole2.tlb is")

# Compiles <name>.idl of the calling folder to <name>.tlb, for the resource script <target>.rc beside it.
# The module that links the target directly carries the type library as its resource.
function(lingotrove_add_type_library target name)
    file(GLOB_RECURSE descriptions CONFIGURE_DEPENDS *.idl)
    set(compiled ${CMAKE_CURRENT_BINARY_DIR}/${name}.tlb)
    add_custom_command(OUTPUT ${compiled}
        COMMAND ${WIDL} --win32 -t -I ${PROJECT_SOURCE_DIR}/src -L ${STDOLE_FOLDER} -o ${compiled} ${name}.idl
        DEPENDS ${descriptions}
        WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
        VERBATIM)

    add_library(${target} OBJECT ${target}.rc)
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
    set_source_files_properties(${target}.rc PROPERTIES OBJECT_DEPENDS ${compiled})
endfunction()
