# The dev preset runs everything under ASan, UBSan and LeakSanitizer (part of ASan on Linux).
if(PAWPOP_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# RapidJSON 1.1 (Debian's) adds offsets to the null pointer of its empty internal stack before
# it first allocates; harmless, but UBSan's pointer-overflow check stops on it. Sources that
# parse JSON with RapidJSON call this to spare them that one check.
function(pawpop_rapidjson_sources)
  target_include_directories(${ARGV0} SYSTEM PRIVATE ${RAPIDJSON_INCLUDE_DIRS})
  if(PAWPOP_SANITIZE)
    list(SUBLIST ARGV 1 -1 sources)
    set_source_files_properties(${sources} TARGET_DIRECTORY ${ARGV0} PROPERTIES COMPILE_OPTIONS -fno-sanitize=pointer-overflow)
  endif()
endfunction()
