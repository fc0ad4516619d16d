# MIMZEL_SANITIZE=ON builds everything, tests included, with AddressSanitizer and
# UndefinedBehaviorSanitizer, and any report ends the program that made it. CI runs the offscreen
# suite in such a build of its own (.ci/run, which also gives the sanitizers their options and
# .ci/lsan.supp); it is no build to play or to measure with.
option(MIMZEL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(MIMZEL_SANITIZE)
  set(_mimzel_sanitize -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${_mimzel_sanitize})
  add_link_options(${_mimzel_sanitize})
endif()
