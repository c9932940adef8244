# The key that texture containers are encrypted with: a setting of the build, shared by the
# asset generator that packs the pictures and the game that loads them. It reaches code as
# the generated header <pawpop/TextureKey.h> (target pawpop_texture_key), never as a literal.
set(PAWPOP_TEXTURE_KEY "5a3c9e17 b24f06d8 e9137ac5 0c6d52fb"
    CACHE STRING "Texture container key: four hexadecimal 32-bit words separated by spaces")

string(REGEX MATCHALL "[^ ,;]+" _pawpop_key_words "${PAWPOP_TEXTURE_KEY}")
list(LENGTH _pawpop_key_words _pawpop_key_count)
if(NOT _pawpop_key_count EQUAL 4)
  message(FATAL_ERROR "PAWPOP_TEXTURE_KEY must be four hexadecimal 32-bit words, such as "
                      "-DPAWPOP_TEXTURE_KEY=\"5a3c9e17 b24f06d8 e9137ac5 0c6d52fb\"; it is \"${PAWPOP_TEXTURE_KEY}\"")
endif()
set(PAWPOP_TEXTURE_KEY_WORDS "")
foreach(_word ${_pawpop_key_words})
  string(REGEX REPLACE "^0[xX]" "" _word "${_word}")
  if(NOT _word MATCHES "^[0-9a-fA-F]+$")
    message(FATAL_ERROR "PAWPOP_TEXTURE_KEY: \"${_word}\" is not a hexadecimal word; give four words of up to 8 hex digits")
  endif()
  string(LENGTH "${_word}" _length)
  if(_length GREATER 8)
    message(FATAL_ERROR "PAWPOP_TEXTURE_KEY: \"${_word}\" has more than 8 hex digits; give four 32-bit words")
  endif()
  string(APPEND PAWPOP_TEXTURE_KEY_WORDS "0x${_word}u, ")
endforeach()
string(REGEX REPLACE ", $" "" PAWPOP_TEXTURE_KEY_WORDS "${PAWPOP_TEXTURE_KEY_WORDS}")

configure_file(${CMAKE_CURRENT_LIST_DIR}/TextureKey.h.in ${PROJECT_BINARY_DIR}/generated/pawpop/TextureKey.h @ONLY)
add_library(pawpop_texture_key INTERFACE)
target_include_directories(pawpop_texture_key INTERFACE ${PROJECT_BINARY_DIR}/generated)
