# Writes FOLDER/assets.index: every file under FOLDER (except the index) with its size in bytes, one
# "<size> <name>" line each after a header, sorted by name (the format AssetIndex reads). Run as
#   cmake -DFOLDER=<folder> -P WriteAssetIndex.cmake
# The file is replaced only when its text changes, and atomically, so that two builds sharing an
# asset folder never leave a half-written index.
if(NOT IS_DIRECTORY "${FOLDER}")
  message(FATAL_ERROR "The asset folder ${FOLDER} does not exist")
endif()
file(GLOB_RECURSE files RELATIVE "${FOLDER}" LIST_DIRECTORIES false "${FOLDER}/*")
list(REMOVE_ITEM files "assets.index")
list(FILTER files EXCLUDE REGEX "(^|/)assets\\.index\\.[^/]*$") # another build's file being written
list(SORT files)
set(text "figurine-asset-index 1\n")
foreach(name IN LISTS files)
  file(SIZE "${FOLDER}/${name}" size)
  string(APPEND text "${size} ${name}\n")
endforeach()

set(index "${FOLDER}/assets.index")
if(EXISTS "${index}")
  file(READ "${index}" old)
  if(old STREQUAL text)
    return()
  endif()
endif()
string(RANDOM LENGTH 12 suffix)
file(WRITE "${index}.${suffix}" "${text}")
file(RENAME "${index}.${suffix}" "${index}")
