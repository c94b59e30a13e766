/*
 * Turns font patterns into file paths through fontconfig. Find loads one configuration, hands it
 * to Match for each pattern in turn and then destroys it. The result has one slot per pattern, in
 * the same order.
 */
#include "platform/gles/FontLocator.hpp"

#include <fontconfig/fontconfig.h>

#include <filesystem>

#include "engine/log/Log.hpp"

namespace glumo {

namespace {

std::optional<std::string> Match(FcConfig* config, const std::string& pattern, Log& log) {
    std::optional<std::string> found;
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (wanted != nullptr) {
        // FcFontMatch expects both substitutions first: the configuration's own rules, then
        // defaults for what the pattern leaves out.
        FcConfigSubstitute(config, wanted, FcMatchPattern);
        FcDefaultSubstitute(wanted);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(config, wanted, &result);
        FcChar8* file = nullptr;
        FcChar8* family = nullptr;
        if (match != nullptr && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
            file != nullptr) {
            // Copied into a string here because file points into match, which is destroyed below.
            found = reinterpret_cast<const char*>(file);
            // Fontconfig answers with the closest font it has, not necessarily the one asked for,
            // so the family is compared by name.
            if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch && family != nullptr &&
                std::string(reinterpret_cast<const char*>(family)) != FontLocator::kFamily) {
                log.Info("text: '{}' is not installed; using '{}' ({})", FontLocator::kFamily,
                         reinterpret_cast<const char*>(family), *found);
            }
        }
        if (match != nullptr) FcPatternDestroy(match);
        FcPatternDestroy(wanted);
    }
    std::error_code error;
    // A path that is no regular file counts as not found; with the error code passed in, a failed
    // check gives false instead of throwing.
    if (found && !std::filesystem::is_regular_file(*found, error)) found.reset();
    if (!found) {
        log.Error(
            "text: no font found for '{}'; install fonts-dejavu-core (and fontconfig) to see the "
            "interface's text",
            pattern);
    }
    return found;
}

}  // namespace

std::vector<std::optional<std::string>> FontLocator::Find(const std::vector<std::string>& patterns,
                                                          Log& log) {
    std::vector<std::optional<std::string>> found(patterns.size());
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config == nullptr) {
        log.Error("text: fontconfig could not load its configuration; no font for the interface's text");
        return found;
    }
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        found[i] = Match(config, patterns[i], log);
        // With two patterns, a miss on the first leaves both slots empty and logs one line, not
        // two.
        if (!found[i]) break;
    }
    FcConfigDestroy(config);
    return found;
}

}  // namespace glumo
