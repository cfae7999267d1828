# The libraries of the web build, compiled by emcc from Debian's own sources, which
# scripts/setup_web.sh unpacks into RECESS_WEB_DEPS (Bullet's unity files and SQLite's amalgamation).
set(RECESS_WEB_DEPS ${PROJECT_SOURCE_DIR}/.cache/web-deps CACHE PATH "Unpacked sources of the web build's libraries")
set(RECESS_BULLET_SOURCE ${RECESS_WEB_DEPS}/bullet/src)
set(RECESS_SQLITE_SOURCE ${RECESS_WEB_DEPS}/sqlite-amalgamation)
foreach(required ${RECESS_BULLET_SOURCE}/btBulletDynamicsAll.cpp ${RECESS_SQLITE_SOURCE}/sqlite3.c)
  if(NOT EXISTS ${required})
    message(FATAL_ERROR "${required} is missing: run scripts/setup_web.sh")
  endif()
endforeach()

# Third-party code keeps its own warnings; ours stay errors.
add_library(recess_bullet STATIC ${RECESS_BULLET_SOURCE}/btLinearMathAll.cpp
                                 ${RECESS_BULLET_SOURCE}/btBulletCollisionAll.cpp
                                 ${RECESS_BULLET_SOURCE}/btBulletDynamicsAll.cpp)
target_include_directories(recess_bullet SYSTEM PUBLIC ${RECESS_BULLET_SOURCE})
target_compile_options(recess_bullet PRIVATE -w)
set(BULLET_INCLUDE_DIRS ${RECESS_BULLET_SOURCE})
set(BULLET_LIBRARIES recess_bullet)

enable_language(C)
add_library(recess_sqlite STATIC ${RECESS_SQLITE_SOURCE}/sqlite3.c)
target_include_directories(recess_sqlite SYSTEM PUBLIC ${RECESS_SQLITE_SOURCE})
target_compile_definitions(recess_sqlite PRIVATE SQLITE_THREADSAFE=1 SQLITE_OMIT_LOAD_EXTENSION SQLITE_DQS=0
                                                 SQLITE_DEFAULT_MEMSTATUS=0)
target_compile_options(recess_sqlite PRIVATE -w)
add_library(SQLite::SQLite3 ALIAS recess_sqlite)

# Header-only, from Debian's package; only its own folder, never the rest of /usr/include.
set(RECESS_JSON_INCLUDE ${CMAKE_BINARY_DIR}/json-include)
file(MAKE_DIRECTORY ${RECESS_JSON_INCLUDE})
file(CREATE_LINK /usr/include/nlohmann ${RECESS_JSON_INCLUDE}/nlohmann SYMBOLIC)
add_library(recess_json INTERFACE)
target_include_directories(recess_json SYSTEM INTERFACE ${RECESS_JSON_INCLUDE})
add_library(nlohmann_json::nlohmann_json ALIAS recess_json)

# Standard headers Emscripten's libc++ lacks (platform/web/compat).
include_directories(SYSTEM ${PROJECT_SOURCE_DIR}/platform/web/compat)
# Its clang takes C++20 coroutines only through those experimental names, and says so on every one.
add_compile_options(-Wno-deprecated-experimental-coroutine)
