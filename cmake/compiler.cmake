set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
# Alignment goes unchecked: 32-bit hosts keep their VARIANTs on four-byte boundaries, where the compiler expects eight.
set(CMAKE_CXX_FLAGS_CHECKED
    "-Og -D_GLIBCXX_ASSERTIONS -fsanitize=undefined -fno-sanitize=alignment -fsanitize-undefined-trap-on-error")

add_compile_definitions(NOMINMAX STRICT WIN32_LEAN_AND_MEAN)
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra;-Werror>")

# Nothing of the compiler's run time may be left to import.
add_link_options(-static "$<$<CONFIG:Release>:-s;-Wl,--gc-sections>")
