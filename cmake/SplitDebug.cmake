# Run by CPack after it has installed the files to pack and before it packs them
# (CPACK_PRE_BUILD_SCRIPTS). The program to be packed is stripped; its debug symbols are kept
# apart, beside the package, as tindlers_<version>-<release>.debug (the build id ties the two):
#   gdb -s tindlers_0.1.0-1.debug /usr/games/tindlers
file(GLOB programs "${CPACK_TEMPORARY_DIRECTORY}/usr/games/tindlers" "${CPACK_TEMPORARY_DIRECTORY}/usr/bin/tindlers")
if(NOT programs)
  message(FATAL_ERROR "No program to strip under ${CPACK_TEMPORARY_DIRECTORY}")
endif()
set(symbols "${CPACK_PACKAGE_DIRECTORY}/tindlers_${CPACK_PACKAGE_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}.debug")
foreach(program IN LISTS programs)
  execute_process(COMMAND "${CPACK_OBJCOPY}" --only-keep-debug --compress-debug-sections=zlib "${program}" "${symbols}" COMMAND_ERROR_IS_FATAL ANY)
  # What a program needs no more once installed: its debug symbols, the symbols no relocation
  # uses, and the compiler's notes.
  execute_process(COMMAND "${CPACK_OBJCOPY}" --strip-unneeded --remove-section=.comment --remove-section=.note
                          "${program}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
file(CHMOD "${symbols}" FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
