# 32-bit ARM Linux (hard float): scripts/cross armhf.
set(TOSEONG_CROSS arm-linux-gnueabihf)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
