# 32-bit ARM, the processor of a phone's armeabi-v7a (32-bit long, size_t and pointers; an
# unsigned char): Debian's g++-arm-linux-gnueabihf, the armhf libraries, and qemu-arm.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(PAWPOP_CROSS_TRIPLE arm-linux-gnueabihf)
set(PAWPOP_CROSS_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/CrossLinux.cmake)
