# Cross build for ARM Linux with Debian's cross compilers and the target's
# libraries installed by multiarch (scripts/cross). Included by the toolchain
# file named after the target triple, which sets TOSEONG_CROSS (CMake reads
# the toolchain file again for each compile check, without our variables).
set(CMAKE_SYSTEM_NAME Linux)
if(TOSEONG_CROSS MATCHES "^aarch64")
  set(CMAKE_SYSTEM_PROCESSOR aarch64)
  set(qemu qemu-aarch64-static)
  set(binfmt qemu-aarch64)
else()
  set(CMAKE_SYSTEM_PROCESSOR arm)
  set(qemu qemu-arm-static)
  set(binfmt qemu-arm)
endif()
set(CMAKE_C_COMPILER ${TOSEONG_CROSS}-gcc)
set(CMAKE_CXX_COMPILER ${TOSEONG_CROSS}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${TOSEONG_CROSS})
# Libraries and packages only from the target's multiarch folders; programs
# (pkg-config, python) from the build machine.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${TOSEONG_CROSS}/pkgconfig:/usr/share/pkgconfig)
# Where the kernel starts the target's programs itself (binfmt), ctest runs
# them as they are; otherwise through the emulator.
if(NOT EXISTS /proc/sys/fs/binfmt_misc/${binfmt})
  set(CMAKE_CROSSCOMPILING_EMULATOR ${qemu})
endif()
