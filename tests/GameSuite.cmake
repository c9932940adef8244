# A suite of the game's own behaviour, headless, one per folder of the game it mirrors (and the
# level bot's): the game with the built asset tree and the fixtures of tests/support, plus the
# fixtures of the suites named after FIXTURES. The format writers make real sheets and
# animations for the tests' own asset folders; the SDL backend decodes the built pictures and
# draws the screenshots, which go beside the suite.
function(pawpop_game_suite suite)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "LABEL" "FIXTURES;SOURCES")
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${suite} ${sources} ${arg_SOURCES})
  set(fixtures ${PROJECT_SOURCE_DIR}/tests/support)
  foreach(folder ${arg_FIXTURES})
    list(APPEND fixtures ${PROJECT_SOURCE_DIR}/tests/${folder})
  endforeach()
  target_include_directories(${suite} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${fixtures})
  target_link_libraries(${suite} PRIVATE pawpop_dummy_drivers pawpop_game pawpop_levelbot pawpop_levelcurve
                                         pawpop_formats pawpop_engine_sdl pawpop_texture_key GTest::gtest
                                         GTest::gtest_main)
  # The shipped level and target files are checked where they are authored.
  target_compile_definitions(${suite} PRIVATE PAWPOP_SOURCE_ASSETS="${PROJECT_SOURCE_DIR}/assets"
                                              PAWPOP_ASSET_TREE="${CMAKE_BINARY_DIR}/assets"
                                              PAWPOP_SCREENSHOT_DIR="${CMAKE_CURRENT_BINARY_DIR}/screenshots")
  add_dependencies(${suite} assets)
  pawpop_warnings(${suite})
  gtest_discover_tests(${suite} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${arg_LABEL})
endfunction()
