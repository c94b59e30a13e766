#pragma once

#include <string>
#include <tuple>

#include "engine/core/Component.hpp"
#include "engine/core/FieldTable.hpp"

namespace glumo {
class GameObject;
class Text;
}  // namespace glumo

namespace glumo::game {

// Counts the run's score on every fixed step while counting is on, and shows and saves the high
// score when the run controller asks at the end of a run.
class Score : public Component {
public:
    GameObject* skortext = nullptr;  // carries the text that shows the running score
    Text* skor = nullptr;            // that text, fetched again on every counting step
    float scoreartis = 1.0f;         // the score; it only grows during a run
    float kati = 1.0f;               // added to the score on each fixed step
    Text* highsc = nullptr;          // shows the high score
    bool timecheker = false;         // the score counts only while this is true

    // Every fixed step: adds `kati` to the score and shows it, while `timecheker` is true.
    void FixedUpdate() override;

    // Shows "High Score :" followed by the saved high score.
    void yuksekscore();
    // Saves the score as the high score when it beats the saved one, then shows it.
    void yuksekscoredegis();

    // A score as the game prints it: the shortest text that reads back as the same float, so
    // whole numbers have no decimal point.
    [[nodiscard]] static std::string Format(float value);
};

// Score's fields, declared once: the state dump, the wiring checks and the scene tests read them.
constexpr auto Fields(FieldsOf<Score>) {
    using namespace fields;
    return std::make_tuple(Reference("skortext", &Score::skortext), Value("skor", &Score::skor),
                           Value("scoreartis", &Score::scoreartis), Value("kati", &Score::kati),
                           Reference("highsc", &Score::highsc), Value("timecheker", &Score::timecheker));
}

}  // namespace glumo::game
