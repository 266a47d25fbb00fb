#pragma once
#include <string>
#include <vector>

// HeronView's text over the scene: the model's summary at the top left on a
// dark band, the playing animation and the switches' state, and the keys at
// the bottom. Drawn in the 2D state with font 1; always filled, also while
// the scene is drawn as wireframe.
class ViewerOverlay {
public:
    struct State {
        // "stand 0-39", or empty for a model without animations.
        std::string playing;
        bool shadows = true;
        bool wireframe = false;
        bool boxes = false;
    };

    // The summary lines; each is cut to the line width on screen.
    void SetLines(const std::vector<std::string>& summary);
    void Draw(const State& state) const;

private:
    std::vector<std::string> lines;
};
