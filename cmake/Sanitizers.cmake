# The dev preset runs everything under ASan, UBSan and LeakSanitizer (part of ASan on Linux).
if(PAWPOP_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined
                      -fsanitize-ignorelist=${PROJECT_SOURCE_DIR}/cmake/sanitizer-ignorelist.txt)
  add_link_options(-fsanitize=address,undefined)
endif()

# ThreadSanitizer, for the threads that meet in the mixer and the loaders: its own preset
# ("tsan"), which builds the suites that run threads (mixer_tests); docs/performance.md.
option(PAWPOP_TSAN "Build with ThreadSanitizer (not with PAWPOP_SANITIZE)" OFF)
if(PAWPOP_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()
