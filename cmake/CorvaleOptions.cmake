option(CORVALE_SANITIZE "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(CORVALE_TSAN "Build everything with ThreadSanitizer" OFF)
option(CORVALE_BUILD_BENCHMARKS "Build the benchmarks in bench/" ON)
option(CORVALE_WERROR "Treat compiler warnings in the project's own code as errors (CI turns this on)" OFF)
option(CORVALE_UNITY_BUILD "Compile each target's sources in batches (unity build)" ON)
option(CORVALE_DEBUG_INFO "Compile with full debug information (CI's normal build leaves it out: a fifth of the compile time and most of the link time)" ON)
option(CORVALE_PCH "Precompile the Qt, standard library and test framework headers" ON)
option(CORVALE_TEST_PER_EXECUTABLE "One CTest test per test executable, running all its cases in one process, instead of one per case" OFF)
set(CORVALE_UNITY_BATCH_SIZE 8 CACHE STRING "Sources per unity batch")

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "Build type" FORCE)
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  # Precompiled headers are cacheable only when ccache may ignore the macros and __TIME__ they could hold.
  # Paths are taken relative to the checkout, so that a second clone or worktree reuses the cache of the first.
  # Passing the settings here keeps them to this build: the user's own ccache configuration stays as it is.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      "CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}" CCACHE_NOHASHDIR=true "${CCACHE_PROGRAM}")
endif()

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
if(CORVALE_WERROR)
  # Third-party headers come in as system includes, so this only reaches our own code.
  add_compile_options(-Werror)
endif()
add_compile_definitions(QT_NO_FOREACH)
if(NOT CORVALE_DEBUG_INFO)
  add_compile_options(-g0)
endif()

if(CORVALE_SANITIZE)
  # -O1, as the sanitizers recommend: stack traces stay readable and the build is markedly faster than at -O2.
  # Line tables (-g1) are all a report needs, and they build faster than full debug information.
  add_compile_options(-O1 -g1 -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

if(CORVALE_TSAN)
  if(CORVALE_SANITIZE)
    message(FATAL_ERROR "ThreadSanitizer and AddressSanitizer cannot be combined")
  endif()
  add_compile_options(-O1 -g1 -fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

# Unity batches: a new source file joins a batch with its neighbours, so a name at file scope (even in an anonymous
# namespace) must not clash with one in another file of the same target.
if(CORVALE_UNITY_BUILD)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE ${CORVALE_UNITY_BATCH_SIZE})
  # A batch includes our .cpp files the way it would include headers, and GCC then flags any class that uses a
  # type of the file's anonymous namespace: harmless once the files are compiled together.
  add_compile_options(-Wno-subobject-linkage)
endif()

# A static library's objects need not wait for the libraries it links: more jobs can run at once on few cores.
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
# moc runs on a target's own headers only, so it need not wait for the libraries the target links either.
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)

# Every folder of sources is globbed so that adding a file needs no edit here.
function(corvale_glob out)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp" "${dir}/*.h")
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()
