# Fonts shipped with the app. The CJK font comes from Debian's fonts-wqy-microhei (Apache-2.0, or
# GPL-3+ with the font exception): at build time it is copied, with its copyright notice and the
# Apache licence we ship it under, into the build's asset output. The 5 MB font never enters git.
#
# FIGURINE_BUILT_ASSETS is where the build puts assets it makes or copies; the engine reads assets
# from the source asset folder first, then from there.
set(FIGURINE_BUILT_ASSETS "${CMAKE_BINARY_DIR}/built-assets")

find_program(FC_MATCH fc-match REQUIRED)
execute_process(COMMAND ${FC_MATCH} -f "%{family}|%{file}" "WenQuanYi Micro Hei"
                OUTPUT_VARIABLE cjk_match OUTPUT_STRIP_TRAILING_WHITESPACE)
string(FIND "${cjk_match}" "WenQuanYi Micro Hei" cjk_family_at)
if(cjk_family_at LESS 0)
  message(FATAL_ERROR "The font 'WenQuanYi Micro Hei' is not installed (Debian package fonts-wqy-microhei; "
                      "run scripts/setup.sh); fontconfig offered: ${cjk_match}")
endif()
string(REGEX REPLACE "^[^|]*\\|" "" cjk_font "${cjk_match}")

set(cjk_copyright "/usr/share/doc/fonts-wqy-microhei/copyright")
set(apache_licence "/usr/share/common-licenses/Apache-2.0")
foreach(required IN ITEMS "${cjk_font}" "${cjk_copyright}" "${apache_licence}")
  if(NOT EXISTS "${required}")
    message(FATAL_ERROR "Shipping the CJK font needs ${required}, which is missing")
  endif()
endforeach()

set(fonts_out "${FIGURINE_BUILT_ASSETS}/fonts")
set(shipped_fonts "${fonts_out}/wqy-microhei.ttc" "${fonts_out}/wqy-microhei.copyright.txt"
                  "${fonts_out}/wqy-microhei.Apache-2.0.txt")
add_custom_command(
  OUTPUT ${shipped_fonts}
  COMMAND ${CMAKE_COMMAND} -E make_directory "${fonts_out}"
  COMMAND ${CMAKE_COMMAND} -E copy_if_different "${cjk_font}" "${fonts_out}/wqy-microhei.ttc"
  COMMAND ${CMAKE_COMMAND} -E copy_if_different "${cjk_copyright}" "${fonts_out}/wqy-microhei.copyright.txt"
  COMMAND ${CMAKE_COMMAND} -E copy_if_different "${apache_licence}" "${fonts_out}/wqy-microhei.Apache-2.0.txt"
  DEPENDS "${cjk_font}" "${cjk_copyright}" "${apache_licence}"
  COMMENT "Copying the shipped CJK font and its licence into the build's assets"
  VERBATIM)
add_custom_target(fig_shipped_fonts ALL DEPENDS ${shipped_fonts})

# The asset reader in fig_core looks there, and everything linking fig_core gets the fonts built.
target_compile_definitions(fig_core PRIVATE FIGURINE_BUILT_ASSETS="${FIGURINE_BUILT_ASSETS}")
add_dependencies(fig_core fig_shipped_fonts)
