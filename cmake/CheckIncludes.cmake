# Fails when a file includes from a folder it must not (the README's layout table). The
# game's folders stand in an order, and a file of one of them includes only from its own
# folder and those before it; the engine includes none of them.
#
#   cmake -DSOURCE_DIR=<the repository, or a tree laid out like it> -P cmake/CheckIncludes.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckIncludes: give the tree to check with -DSOURCE_DIR=<folder>")
endif()

set(GAME_FOLDERS utility bridge targets board layers shooter scenes)
list(JOIN GAME_FOLDERS "|" GAME_FOLDER_PATTERN)
list(JOIN GAME_FOLDERS ", " GAME_FOLDER_ORDER)

# The folders a file may not include from: those after its own, or every one for the engine.
function(forbidden_for file out)
  file(RELATIVE_PATH relative ${SOURCE_DIR} ${file})
  if(relative MATCHES "^engine/")
    set(${out} ${GAME_FOLDERS} PARENT_SCOPE)
    return()
  endif()
  string(REGEX MATCH "^Classes/([^/]+)/" matched ${relative})
  list(FIND GAME_FOLDERS "${CMAKE_MATCH_1}" rank)
  set(after "")
  if(matched AND rank GREATER_EQUAL 0)
    math(EXPR first "${rank} + 1")
    list(LENGTH GAME_FOLDERS count)
    if(first LESS count)
      list(SUBLIST GAME_FOLDERS ${first} -1 after)
    endif()
  endif()
  set(${out} ${after} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources ${SOURCE_DIR}/Classes/*.h ${SOURCE_DIR}/Classes/*.cpp ${SOURCE_DIR}/Classes/*.def
     ${SOURCE_DIR}/engine/*.h ${SOURCE_DIR}/engine/*.cpp)
set(faults "")
foreach(source ${sources})
  forbidden_for(${source} forbidden)
  if(NOT forbidden)
    continue()
  endif()
  file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"(${GAME_FOLDER_PATTERN})/")
  foreach(line ${includes})
    string(REGEX MATCH "\"([^/\"]+)/[^\"]*\"" included "${line}")
    if(CMAKE_MATCH_1 IN_LIST forbidden)
      file(RELATIVE_PATH relative ${SOURCE_DIR} ${source})
      string(APPEND faults "\n  ${relative} includes ${included}")
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Includes against the layout (a folder includes only its own and those before it: "
                      "${GAME_FOLDER_ORDER}; the engine none of them):${faults}\n"
                      "Move the shared piece down to the lower folder, or reach the higher one "
                      "through a callback or an interface the lower one declares.")
endif()
message(STATUS "Includes follow the layout: ${GAME_FOLDER_ORDER}")
