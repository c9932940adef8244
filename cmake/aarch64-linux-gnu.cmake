# 64-bit ARM, the processor of a phone's arm64-v8a: Debian's g++-aarch64-linux-gnu, the arm64
# libraries, and qemu-aarch64 to run the tests.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(PAWPOP_CROSS_TRIPLE aarch64-linux-gnu)
set(PAWPOP_CROSS_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/CrossLinux.cmake)
