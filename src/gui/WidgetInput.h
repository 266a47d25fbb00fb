#pragma once

// What the widgets ask of the mouse in the current frame, read from the
// event manager after its pump.
class WidgetInput {
public:
    // The mouse lies on the rectangle, edges included.
    static bool MouseOver(float left, float top, float width, float height);
    // This frame's event is a press or a release of the left button.
    static bool LeftButtonPressed();
    static bool LeftButtonReleased();
};
