/*
 * Hands the arguments, program name included, to RunProgram and returns its result as the exit
 * code.
 */
#include <string>
#include <vector>

#include "app/Program.hpp"

int main(int argc, char** argv) {
    return glumo::app::RunProgram(std::vector<std::string>(argv, argv + argc));
}
