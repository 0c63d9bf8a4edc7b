# The outside libraries. scripts/packages names the Debian packages that hold them.

find_package(PkgConfig REQUIRED)
find_package(OpenMP REQUIRED)
find_package(Boost REQUIRED)
find_package(Eigen3 3.4 REQUIRED NO_MODULE)
pkg_check_modules(FFTW REQUIRED IMPORTED_TARGET fftw3)
pkg_check_modules(NEXUS REQUIRED IMPORTED_TARGET nexus)

find_path(HDF4_INCLUDE_DIR mfhdf.h PATH_SUFFIXES hdf REQUIRED)
find_library(HDF4_SD_LIBRARY mfhdf REQUIRED)
find_library(HDF4_BASE_LIBRARY df REQUIRED)
add_library(HDF4::HDF4 INTERFACE IMPORTED)
target_include_directories(HDF4::HDF4 INTERFACE ${HDF4_INCLUDE_DIR})
target_link_libraries(HDF4::HDF4 INTERFACE ${HDF4_SD_LIBRARY} ${HDF4_BASE_LIBRARY})

find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets PrintSupport Test)
find_package(QCustomPlotQt6 REQUIRED)
find_package(CURL REQUIRED)
pkg_check_modules(MAGICK REQUIRED IMPORTED_TARGET GraphicsMagick++)
