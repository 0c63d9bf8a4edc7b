# The outside libraries. scripts/packages names the Debian packages that hold them.

find_package(PkgConfig REQUIRED)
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

# GCC's OpenMP library reads its settings as it is loaded. Linked into the program, it does so after base/parallel.cpp
# has made them. It stays hidden there, since GraphicsMagick brings the shared one.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libgomp.a
                    OUTPUT_VARIABLE OpenMP_gomp_LIBRARY OUTPUT_STRIP_TRAILING_WHITESPACE)
    add_link_options(LINKER:--exclude-libs,libgomp.a)
endif()
find_package(OpenMP REQUIRED)

find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets PrintSupport Test)
find_package(QCustomPlotQt6 REQUIRED)
find_package(CURL REQUIRED)
pkg_check_modules(MAGICK REQUIRED IMPORTED_TARGET GraphicsMagick++)
