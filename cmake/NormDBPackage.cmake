# The CMake package of an installation: find_package(NormDBUpdate) gives the imported
# target NormDBUpdate::NormDBUpdate (the tool library, the host's include folder and
# libPlatform.so, which the interfaces' counting base and values live in).
include(CMakePackageConfigHelpers)
set(NORMDB_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/NormDBUpdate)
configure_package_config_file(cmake/NormDBUpdateConfig.cmake.in
  ${CMAKE_BINARY_DIR}/package/NormDBUpdateConfig.cmake
  INSTALL_DESTINATION ${NORMDB_PACKAGE_DIR}
  PATH_VARS CMAKE_INSTALL_LIBDIR NORMDB_INSTALL_INCLUDEDIR NORMDB_INSTALL_DATADIR)
write_basic_package_version_file(${CMAKE_BINARY_DIR}/package/NormDBUpdateConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/package/NormDBUpdateConfig.cmake
  ${CMAKE_BINARY_DIR}/package/NormDBUpdateConfigVersion.cmake
  DESTINATION ${NORMDB_PACKAGE_DIR})
