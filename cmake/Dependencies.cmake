# NSPR and libjpeg-turbo, cross-built by scripts/setup.sh into a cache
# outside the clone.
set(QUILL_DEPS_DIR "$ENV{HOME}/.cache/quill-deps/nspr-4.35-jpeg-2.1.5" CACHE PATH
    "Cross-built NSPR and libjpeg-turbo")
if(NOT EXISTS "${QUILL_DEPS_DIR}/.complete")
  message(FATAL_ERROR "No dependencies in ${QUILL_DEPS_DIR}: run scripts/setup.sh")
endif()

foreach(lib nspr4 plc4 plds4)
  add_library(nspr::${lib} SHARED IMPORTED GLOBAL)
  set_target_properties(nspr::${lib} PROPERTIES
    IMPORTED_LOCATION "${QUILL_DEPS_DIR}/lib/lib${lib}.dll"
    IMPORTED_IMPLIB "${QUILL_DEPS_DIR}/lib/lib${lib}.a"
    INTERFACE_INCLUDE_DIRECTORIES "${QUILL_DEPS_DIR}/include/nspr")
  # Programs find the DLLs beside them, as in an installation.
  file(COPY "${QUILL_DEPS_DIR}/lib/lib${lib}.dll" DESTINATION "${CMAKE_BINARY_DIR}/bin")
endforeach()
add_library(nspr INTERFACE)
target_link_libraries(nspr INTERFACE nspr::nspr4 nspr::plc4 nspr::plds4)

add_library(jpeg STATIC IMPORTED GLOBAL)
set_target_properties(jpeg PROPERTIES
  IMPORTED_LOCATION "${QUILL_DEPS_DIR}/lib/libjpeg.a"
  INTERFACE_INCLUDE_DIRECTORIES "${QUILL_DEPS_DIR}/include")
