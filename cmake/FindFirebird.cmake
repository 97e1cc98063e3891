# Finds the Firebird client library (fbclient) and its OO API headers.
find_path(Firebird_INCLUDE_DIR firebird/Interface.h)
find_library(Firebird_LIBRARY NAMES fbclient)
# The client's folder: firebird.conf and the character-set module intl/libfbintl.so.
find_path(Firebird_ROOT_DIR firebird.conf
  PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/firebird/3.0 /opt/firebird
  NO_DEFAULT_PATH)
include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(Firebird REQUIRED_VARS Firebird_LIBRARY Firebird_INCLUDE_DIR Firebird_ROOT_DIR)
if(Firebird_FOUND AND NOT TARGET Firebird::fbclient)
  add_library(Firebird::fbclient UNKNOWN IMPORTED)
  set_target_properties(Firebird::fbclient PROPERTIES
    IMPORTED_LOCATION "${Firebird_LIBRARY}"
    INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${Firebird_INCLUDE_DIR}"
    INTERFACE_INCLUDE_DIRECTORIES "${Firebird_INCLUDE_DIR}")
endif()
