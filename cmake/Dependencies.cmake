# Every library comes from Debian's packages (scripts/setup installs them).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(spdlog REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark QUIET)

# Physics (src/platform/physics): Bullet, float build, through pkg-config because Debian's
# BulletConfig.cmake is broken.
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
