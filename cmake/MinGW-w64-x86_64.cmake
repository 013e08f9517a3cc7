# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (the posix thread model,
# packages g++-mingw-w64-x86-64-posix): cmake -DCMAKE_TOOLCHAIN_FILE=cmake/MinGW-w64-x86_64.cmake
# The tests run under Wine (the emulator ctest puts in front of every test program).
include(${CMAKE_CURRENT_LIST_DIR}/MinGW-w64-x86_64-compilers.cmake)

# The compiler's own libraries (libstdc++, libgcc, winpthread) linked in, so that an
# executable runs alone, without DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

find_program(KORVANE_WINE NAMES wine wine64)
if(KORVANE_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${KORVANE_WINE})
endif()
