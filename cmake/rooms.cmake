# Lists the C++ sources below a folder.
function(lingotrove_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Makes a static library of one top folder of src/. The arguments after its name are all that it may use.
function(lingotrove_add_room name)
    lingotrove_sources(sources ${PROJECT_SOURCE_DIR}/src/${name})
    list(FILTER sources EXCLUDE REGEX "/src/controls/entry/")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARGN})

    if(name STREQUAL "platform")
        target_precompile_headers(platform PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)
    else()
        target_precompile_headers(${name} REUSE_FROM platform)
    endif()
endfunction()
