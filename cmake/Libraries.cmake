# The outside libraries. scripts/packages names the Debian packages that hold them.

find_package(PkgConfig REQUIRED)
find_package(OpenMP REQUIRED)
find_package(Boost REQUIRED)
find_package(Eigen3 3.4 REQUIRED NO_MODULE)
pkg_check_modules(FFTW REQUIRED IMPORTED_TARGET fftw3)

find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets PrintSupport Test)
find_package(QCustomPlotQt6 REQUIRED)
find_package(CURL REQUIRED)
pkg_check_modules(MAGICK REQUIRED IMPORTED_TARGET GraphicsMagick++)
