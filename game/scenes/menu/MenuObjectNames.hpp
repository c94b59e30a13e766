#pragma once

namespace glumo::game::menunames {

// The names of the main menu's objects, by the run scene's rule: an object is named after the
// component field that references it (`btn`, `yukle`, `mustvote` ...), a button no field names
// after the handler it calls (`mustvotetiklandi`, `discordac`, `starvoid`), anything else plainly.

// The backdrop.
inline constexpr const char* kCamera = "camera";
inline constexpr const char* kSky = "sky";
inline constexpr const char* kCurvedWorld = "curvedWorld";
inline constexpr const char* kRoad = "road";
inline constexpr const char* kBall = "ball";
inline constexpr const char* kShadow = "shadow";

// Sounds.
inline constexpr const char* kTiklamasfx = "tiklamasfx";
inline constexpr const char* kAnaMenuClip = "anaMenuClip";

// Components without a widget of their own.
inline constexpr const char* kAnamenu = "anamenu";
inline constexpr const char* kMarket = "market";
inline constexpr const char* kBanner = "banner";
inline constexpr const char* kNotifications = "notifications";
inline constexpr const char* kFrameRate = "frameRate";

// Widgets.
inline constexpr const char* kCanvas = "canvas";
inline constexpr const char* kHeader = "header";
inline constexpr const char* kControls = "controls";
inline constexpr const char* kTitle = "title";
inline constexpr const char* kTitleShadow = "titleShadow";
inline constexpr const char* kTagline = "tagline";
inline constexpr const char* kBestPlate = "bestPlate";
inline constexpr const char* kHighScore = "highScore";
inline constexpr const char* kGemPlate = "gemPlate";
inline constexpr const char* kGemIcon = "gemIcon";
inline constexpr const char* kGemCount = "gemCount";
inline constexpr const char* kBtn = "btn";
inline constexpr const char* kMarketbtn = "marketbtn";
inline constexpr const char* kButon = "buton";
inline constexpr const char* kYazi = "yazı";
inline constexpr const char* kShareButton = "shareButton";
inline constexpr const char* kDiscordac = "discordac";
inline constexpr const char* kStarvoid = "starvoid";
inline constexpr const char* kYukle = "yukle";
inline constexpr const char* kLoadingText = "loadingText";
inline constexpr const char* kLoadTrack = "loadTrack";
inline constexpr const char* kLoad = "load";
inline constexpr const char* kMustvote = "mustvote";
inline constexpr const char* kPromptCard = "promptCard";
inline constexpr const char* kPromptTitle = "promptTitle";
inline constexpr const char* kPromptStars = "promptStars";
inline constexpr const char* kPromptText = "promptText";
inline constexpr const char* kMustvotetiklandi = "mustvotetiklandi";
// The way out: the corner button and the question it asks.
inline constexpr const char* kQuitButton = "quitButton";
inline constexpr const char* kSettingsButton = "settingsButton";  // opens the settings panel
inline constexpr const char* kQuitPrompt = "quitPrompt";
inline constexpr const char* kQuitCard = "quitCard";
inline constexpr const char* kQuitTitle = "quitTitle";
inline constexpr const char* kQuitYes = "quitYes";
inline constexpr const char* kQuitNo = "quitNo";

}  // namespace glumo::game::menunames
