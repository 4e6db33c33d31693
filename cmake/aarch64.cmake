# Cross-builds for 64-bit ARM Linux with Debian's cross compiler, against the arm64 libraries unpacked into
# ZERINTH_SYSROOT, with this machine's Qt supplying the build tools. Programs run under user-mode emulation.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ZERINTH_SYSROOT)
if(NOT ZERINTH_SYSROOT)
    message(FATAL_ERROR "ZERINTH_SYSROOT must name the folder of arm64 libraries.")
endif()
set(CMAKE_SYSROOT ${ZERINTH_SYSROOT})
set(CMAKE_FIND_ROOT_PATH ${ZERINTH_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR env ZERINTH_SYSROOT=${ZERINTH_SYSROOT} ${CMAKE_CURRENT_LIST_DIR}/../tools/arm64/emulate)
