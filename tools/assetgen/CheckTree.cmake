# Run before the asset groups on every build: when the asset tree, or one of its generated
# folders, is gone, touching MARKER makes every group's step out of date, so the build writes
# the whole tree again. (The copied level files alone do not count as a tree.)
foreach(entry pictures animations audio csb map)
  if(NOT EXISTS "${TREE}/${entry}")
    set(missing TRUE)
  endif()
endforeach()
if(missing OR NOT EXISTS "${MARKER}")
  file(TOUCH "${MARKER}")
endif()
