# Turns the three ```cpp blocks of engine/README.md (a component, its scene builder, its test)
# into one test source, so the walk-through is compiled and run and cannot drift from the engine.
#   cmake -DREADME=... -DOUTPUT=... -P ReadmeWalkthrough.cmake
file(READ "${README}" text)
# CMake lists split at semicolons, and C++ is full of them: they travel disguised.
string(REPLACE ";" "@SEMICOLON@" text "${text}")
string(REGEX MATCHALL "```cpp\n[^`]*```" blocks "${text}")
list(LENGTH blocks count)
if(NOT count EQUAL 3)
  message(FATAL_ERROR "${README}: expected the walk-through's three cpp blocks, found ${count}")
endif()
set(code "")
foreach(block IN LISTS blocks)
  string(REGEX REPLACE "^```cpp\n" "" block "${block}")
  string(REGEX REPLACE "```$" "" block "${block}")
  list(APPEND code "${block}")
endforeach()
list(GET code 0 component)
list(GET code 1 builder)
list(GET code 2 test)
foreach(part component builder test)
  string(REPLACE "@SEMICOLON@" ";" ${part} "${${part}}")
endforeach()
file(WRITE "${OUTPUT}.tmp" "// Made by cmake/ReadmeWalkthrough.cmake from engine/README.md; edit the README, not this.
#include <gtest/gtest.h>

#include \"engine/Engine.hpp\"
#include \"engine/core/GameObject.hpp\"
#include \"engine/core/Scene.hpp\"
#include \"engine/core/SceneManager.hpp\"
#include \"tests/support/EngineFixture.hpp\"

${component}
namespace {
// The README's scene builder, as it would sit in a builder's function.
[[maybe_unused]] void WireTheDemo(glumo::Engine& engine) {
${builder}}
}  // namespace

${test}
TEST(EngineReadme, TheWalkThroughsSceneLoadsAndBlinks) {
    glumo::testing::EngineFixture f;
    WireTheDemo(f.engine);
    f.Step();
    ASSERT_EQ(f.engine.scenes().activeSceneName(), \"Demo\");
    glumo::GameObject* lamp = f.engine.scene().FindIncludingInactive(\"lamp\");
    ASSERT_NE(lamp, nullptr);
    f.RunFor(0.55);
    EXPECT_FALSE(lamp->activeSelf());
}
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
