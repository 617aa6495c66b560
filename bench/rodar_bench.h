#pragma once
// The main of a benchmark that needs widgets: an offscreen application,
// dialogs answered without a person (a message is printed and answered OK),
// the data prepared by preparar and kept alive while the benchmarks run.
#include <functional>
#include <memory>

int RodarBenchmarksComJanelas(int argc, char** argv, const std::function<std::shared_ptr<void>()>& preparar);
