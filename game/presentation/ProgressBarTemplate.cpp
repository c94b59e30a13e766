/*
 * Searches a bar's children for the image to use as a template, and clones that image's whole
 * object, children included, under the bar.
 */
#include "game/presentation/ProgressBarTemplate.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Image.hpp"

namespace glumo::game {

Image* ProgressBarTemplate::Find(const GameObject& bar) {
    for (std::size_t i = 0; i < bar.childCount(); ++i) {
        // The search starts at each child, which keeps the bar's own image from being found.
        if (Image* image = bar.GetChild(i)->GetComponentInChildren<Image>()) return image;
    }
    return nullptr;
}

Image& ProgressBarTemplate::Copy(GameObject& bar, const Image& templateImage, Image*& fill) {
    GameObject& copy = bar.scene().Instantiate(templateImage.gameObject(), &bar);
    copy.transform().SetPosition(bar.transform().position());
    // glm takes w first, so this is the identity rotation.
    copy.transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    copy.SetActive(true);
    fill = copy.childCount() > 0 ? copy.GetChild(0)->GetComponent<Image>() : nullptr;
    return *copy.GetComponent<Image>();
}

}  // namespace glumo::game
