# Builds for 64-bit Arm with Debian's cross compiler, against the arm64 builds of the libraries that lie beside the
# host's under /usr/lib/aarch64-linux-gnu. The programs that the build itself runs, and the tests, run under qemu-user.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(PKG_CONFIG_EXECUTABLE aarch64-linux-gnu-pkg-config CACHE FILEPATH "The pkg-config of the arm64 libraries")
# The arm64 C library puts its loader where qemu looks for it, so no sysroot is needed.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)

