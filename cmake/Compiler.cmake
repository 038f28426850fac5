option(BRISQUEL_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-pthread -Wall -Wextra -Wshadow=local -Wnon-virtual-dtor -Werror -Wno-missing-field-initializers)
# GCC 12 raises these two inside its own std::string.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
# An index out of range stops the program instead of corrupting it.
add_compile_definitions(_GLIBCXX_ASSERTIONS)
# Game and server round rewards in single precision, and must get the same result on every processor.
add_compile_options(-ffp-contract=off)
# Exported symbols put names into the stacks of error reports.
add_link_options(-pthread -rdynamic)

if(BRISQUEL_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(-Og -g1 -fno-omit-frame-pointer ${sanitizers})
  add_link_options(${sanitizers})
elseif(NOT CMAKE_BUILD_TYPE)
  add_compile_options(-O2)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # These settings let checkouts in different folders share one cache, precompiled header included.
  set(CMAKE_CXX_COMPILER_LAUNCHER
    env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options(-fpch-preprocess)
endif()
