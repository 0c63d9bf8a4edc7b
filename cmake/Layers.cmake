# One library for each folder of src/.

set(KORVANE_STANDARD_HEADERS <algorithm> <array> <cmath> <complex> <filesystem> <functional> <map> <memory>
    <optional> <span> <string> <vector>)

# korvane_layer(<folder> [QT] USES <libraries...>) makes the library korvane_<folder> from all that the folder holds.
function(korvane_layer folder)
    cmake_parse_arguments(LAYER "QT" "" "USES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    set(target korvane_${folder})
    if(NOT sources)
        add_library(${target} INTERFACE)
        target_link_libraries(${target} INTERFACE ${LAYER_USES})
        return()
    endif()
    add_library(${target} STATIC ${sources})
    target_link_libraries(${target} PUBLIC ${LAYER_USES})
    if(LAYER_QT)
        # Without the second property, a new header with signals goes unnoticed in an existing build.
        set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOGEN_TARGET_DEPENDS "${sources}")
        target_compile_options(${target} PRIVATE $<$<CONFIG:Release>:-O2>)
        target_precompile_headers(${target} PRIVATE <QtWidgets> ${KORVANE_STANDARD_HEADERS})
    endif()
endfunction()
