#pragma once

#include "engine/core/Component.hpp"

namespace glumo {
class Text;
}

namespace glumo::game {

class Score;

// Shows the score of the run just ended on the game-over screen, beside the high score: it sits
// on that screen and writes the score each time the screen opens, after the score has stopped.
class RunScoreText : public Component {
public:
    // What the score is shown after, in the form of the high score's line ("High Score :").
    static constexpr const char* kPrefix = "Score :";

    Score* s = nullptr;    // the run's score; set in the scene
    Text* text = nullptr;  // where it is shown; set in the scene

    // Each time the game-over screen opens: shows the prefix and the score as the score prints.
    void OnEnable() override;
};

}  // namespace glumo::game
