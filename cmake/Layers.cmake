# One library for each folder of src/.

set(KORVANE_STANDARD_HEADERS <algorithm> <array> <cmath> <complex> <filesystem> <functional> <map> <memory>
    <optional> <span> <string> <vector>)

# korvane_layer(<folder> [QT] USES <libraries...>) makes the library korvane_<folder> from all that the folder holds.
function(korvane_layer folder)
    cmake_parse_arguments(LAYER "QT" "" "USES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    set(target korvane_${folder})
    add_library(${target} STATIC ${sources})
    target_link_libraries(${target} PUBLIC ${LAYER_USES})
    if(LAYER_QT)
        set_target_properties(${target} PROPERTIES AUTOMOC ON)
        # AUTOMOC looks for new headers only when a CMake file has changed, so one of them lists the sources.
        file(CONFIGURE OUTPUT ${target}_sources.cmake CONTENT "# ${sources}\n")
        include(${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.cmake)
        target_compile_options(${target} PRIVATE $<$<CONFIG:Release>:-O2>)
        target_precompile_headers(${target} PRIVATE <QtWidgets> ${KORVANE_STANDARD_HEADERS})
    endif()
endfunction()
