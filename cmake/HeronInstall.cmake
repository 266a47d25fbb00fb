# cmake --install: both libraries, their headers (the tree of src/ under
# include/heron), the shader sources and the font sheet a program of the
# engine loads at start, and the package files that give a project of one's
# own Heron::core (no GL or SDL) and Heron::engine.
include(CMakePackageConfigHelpers)

set(HERON_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Heron)
set(HERON_DATA_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/heron)

set_target_properties(heron_core PROPERTIES EXPORT_NAME core)
install(TARGETS heron_core EXPORT HeronCoreTargets ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(EXPORT HeronCoreTargets NAMESPACE Heron:: DESTINATION ${HERON_PACKAGE_DIR})

install(DIRECTORY ${PROJECT_SOURCE_DIR}/src/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/heron
        FILES_MATCHING PATTERN "*.h"
        PATTERN "app" EXCLUDE
        PATTERN "CoreWithoutGlOrSdl.h" EXCLUDE)

if(NOT HERON_CORE_ONLY)
  set_target_properties(heron PROPERTIES EXPORT_NAME engine)
  install(TARGETS heron EXPORT HeronEngineTargets ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
  install(EXPORT HeronEngineTargets NAMESPACE Heron:: DESTINATION ${HERON_PACKAGE_DIR})
  # A program of the engine runs from a folder holding shaders/ and
  # Data/Font/font.tga; these are the pieces to lay it out from.
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/shaders DESTINATION ${HERON_DATA_INSTALL_DIR})
  install(FILES ${HERON_RUN_DIR}/Data/Font/font.tga DESTINATION ${HERON_DATA_INSTALL_DIR}/Data/Font)
endif()

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/HeronConfig.cmake.in
  ${PROJECT_BINARY_DIR}/HeronConfig.cmake
  INSTALL_DESTINATION ${HERON_PACKAGE_DIR}
  PATH_VARS HERON_DATA_INSTALL_DIR)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/HeronConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/HeronConfig.cmake ${PROJECT_BINARY_DIR}/HeronConfigVersion.cmake
        DESTINATION ${HERON_PACKAGE_DIR})
