# 64-bit ARM Linux: scripts/cross arm64.
set(TOSEONG_CROSS aarch64-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
