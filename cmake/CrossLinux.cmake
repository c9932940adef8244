# A Linux cross build with Debian's cross compiler for PAWPOP_CROSS_TRIPLE and the libraries
# of that processor installed beside the host's (multiarch: dpkg --add-architecture, then
# package:arch). Included by the toolchain files of this folder; scripts/cross-test installs
# what it needs and runs the tests under qemu-user.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${PAWPOP_CROSS_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${PAWPOP_CROSS_TRIPLE}-g++)

# Multiarch keeps the processor's libraries in lib/<triple> of the host's own root, and the
# cross compiler's C library under /usr/<triple>; CMake looks in both and never in the
# host's lib/x86_64-linux-gnu.
set(CMAKE_LIBRARY_ARCHITECTURE ${PAWPOP_CROSS_TRIPLE})
set(CMAKE_FIND_ROOT_PATH /usr/${PAWPOP_CROSS_TRIPLE} /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Debian's pkgconf answers for the processor under its triple's name.
set(PKG_CONFIG_EXECUTABLE ${PAWPOP_CROSS_TRIPLE}-pkg-config CACHE FILEPATH "pkg-config of the target processor")

# Test programs run under qemu-user. The processor's dynamic loader and libraries sit in the
# multiarch root, which is the sysroot qemu is given; a copied or debootstrapped root of the
# processor works the same (-DPAWPOP_CROSS_SYSROOT=DIR).
set(PAWPOP_CROSS_SYSROOT / CACHE PATH "Root of the target processor's libraries, for qemu's -L")
set(CMAKE_CROSSCOMPILING_EMULATOR ${PAWPOP_CROSS_QEMU} -L ${PAWPOP_CROSS_SYSROOT})

# GCC notes, for every call of a standard template that passes a pair of floats, that GCC 7.1
# and 10.1 changed how ARM passes such arguments. Everything here is built by one compiler, so
# nothing mixes the two ways; the notes only bury the build's real messages.
set(CMAKE_C_FLAGS_INIT "-Wno-psabi")
set(CMAKE_CXX_FLAGS_INIT "-Wno-psabi")
