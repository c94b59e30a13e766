#pragma once

namespace glumo::game {

class bannerAD;

// Takes the banner down before the run scene is left; a null banner is nothing to take down.
// Declared here and defined with the banner, so the run's ways out call the one operation they
// need without the run depending on the advertising code.
void RemoveBanner(bannerAD* banner);

}  // namespace glumo::game
