// glumo-gallery: writes the game's pictures into a folder (see Gallery).
#include <CLI/CLI.hpp>
#include <iostream>
#include <sstream>
#include <string>

#include "app/Gallery.hpp"
#include "engine/log/Log.hpp"

int main(int argc, char** argv) {
    glumo::app::Gallery::Options options;
    std::string folder;
    std::string window = "540x960";
    bool showFps = false;
    CLI::App cli{
        "Writes the game's pictures (menu, shop, every theme of the run, a jump, a jetpack "
        "flight, pause, game over) into FOLDER as PNG files.",
        "glumo-gallery"};
    cli.add_option("folder", folder, "where the pictures go")->required()->type_name("FOLDER");
    cli.add_option("--window", window, "the window's size in pixels")->type_name("WxH");
    cli.add_option("--seed", options.seed, "seed of the random source")->type_name("N");
    cli.add_flag("--show-fps", showFps, "show the frame-rate text, as the game does when asked");
    // The macro returns from main for --help or a bad argument, so the lines below run only with a
    // folder given.
    CLI11_PARSE(cli, argc, argv);
    int width = 0;
    int height = 0;
    char x = 0;
    std::istringstream size(window);
    // The height's last digit must be the end of the text: "540x960" reaches eof, "540x960px" does
    // not and is refused. Blanks before a field are skipped by >>, so "540 x 960" passes as well.
    if (!(size >> width >> x >> height) || x != 'x' || width < 64 || height < 64 || width > 8192 ||
        height > 8192 || !size.eof()) {
        std::cerr << "glumo-gallery: --window: '" << window << "' is not a size such as 540x960\n";
        return 2;
    }
    options.folder = folder;
    options.window = {width, height};
    options.showFrameRate = showFps;

    // The gallery keeps a reference to this log, so the log is declared first and destroyed last.
    glumo::Log log(glumo::Log::Options{.toStderr = true, .filePath = {}, .capture = false});
    glumo::app::Gallery gallery(options, log);
    const int failed = gallery.Take();
    // Without a window there is no count to print, yet the exit code is 1, as for missing
    // pictures; 2 stands for a bad size.
    if (failed < 0) return 1;
    if (failed > 0) std::cerr << "glumo-gallery: " << failed << " pictures were not taken\n";
    return failed == 0 ? 0 : 1;
}
