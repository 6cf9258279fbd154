# Copies every file of the folder SOURCE into the folder TARGET where TARGET
# lacks it. Files already in TARGET are the user's (an edited settings file,
# sender block or database) and stay as they are.
#   cmake -DSOURCE=<folder> -DTARGET=<folder> -P copy_missing.cmake
file(MAKE_DIRECTORY "${TARGET}")
file(GLOB_RECURSE files RELATIVE "${SOURCE}" "${SOURCE}/*")
foreach(name IN LISTS files)
  if(NOT EXISTS "${TARGET}/${name}")
    get_filename_component(folder "${TARGET}/${name}" DIRECTORY)
    file(MAKE_DIRECTORY "${folder}")
    file(COPY_FILE "${SOURCE}/${name}" "${TARGET}/${name}")
  endif()
endforeach()
