# Run by CPack on the staged files before packing: the program loses the
# compiler's .comment section too, as Debian's own packages do (CMake's
# install --strip leaves it).
file(GLOB_RECURSE programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/games/dunkadoo")
foreach(program IN LISTS programs)
  execute_process(COMMAND strip --remove-section=.comment --remove-section=.note "${program}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
