#pragma once
#include <functional>

#include "app/DemoOptions.h"

// The main loop of the engine's applications, as their options ask. Each
// turn renders a frame, writes it as the screenshot when it is the last one
// (--frames), swaps the buffers, then runs the turn's update, which answers
// true when the user quits; a quit writes the frame it left behind as the
// screenshot. With --frames, the mean frame time and rate are printed last.
void RunFrameLoop(const DemoOptions& options, const std::function<void()>& render,
                  const std::function<bool()>& update);
