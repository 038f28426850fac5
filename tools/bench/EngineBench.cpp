/*
 * Times the engine on one crowded scene, first with no window and then with an offscreen one, and
 * holds each figure to a budget. Stir runs before each step, so that no measured frame shows the
 * same texts as the last. The windowless run has to come first, because the window, once made,
 * lives to the end of the benchmark.
 */
#include "bench/Bench.h"
#include "engine/physics/Body.h"
#include "engine/render/text/Text.h"
#include "engine/render/window/Window.h"
#include "engine/scene/Scenes.h"
#include "gallery/Gallery.h"

namespace brisquel {
namespace {

constexpr int kWarmUpFrames = 60;
constexpr int kFrames = 600;
constexpr float kFloor = -8;
constexpr Vec2 kBounce{0, 24};

// Every label changes in every frame, and every body stays on the screen.
void Stir() {
  for (const auto& label : Node::Named("Labels")->Children()) {
    label->Get<Text>()->SetText(std::to_string(Time::Frame() + label->SiblingIndex()));
  }
  for (const auto& pop : Node::Named("Pops")->Children()) {
    if (pop->Position().y < kFloor) pop->Get<Body>()->SetVelocity(kBounce);
  }
}

const Benchmark kEngine("engine", [] {
  Engine engine({.shippedBundleFolders = {Gallery::PackedContent() / "shipped"}});
  Scenes::Load("Crowd");
  while (Scenes::IsLoading()) engine.Step();
  const auto update = [&] {
    Stir();
    engine.Step();
  };
  const double headless = Milliseconds([&] { Sample(kFrames, update); }) / kFrames;

  Window window({.offscreenSize = kCanvasSize / 2.0f});
  std::vector<double> submission, whole, bare;
  // The 60 frames below zero run in full but their times are dropped, which leaves 600 samples of
  // each kind.
  for (int frame = -kWarmUpFrames; frame < kFrames; ++frame) {
    const double submitted = Milliseconds([&] {
      update();
      window.Draw();
    });
    const double drawn = Milliseconds([&] { window.Finish(); });
    // The mesh goes out once more on its own, so the ratio of medians below compares the same
    // quads on the same machine.
    const double drawnBare = Milliseconds([&] {
      window.SubmitLastMesh();
      window.Finish();
    });
    if (frame < 0) continue;
    submission.push_back(submitted);
    whole.push_back(submitted + drawn);
    bare.push_back(drawnBare);
  }
  ReportAtMost("update and draw submission, 99th percentile", Percentile(submission, 99), 2, "ms");
  ReportAtMost("whole frame against a bare loop of the same quads", Median(whole) / Median(bare), 1.5, "times");
  // Game time over the time spent: were a frame 16 ms long, a step of 0.16 ms would give 100.
  ReportAtLeast("without drawing, against real time", kFrameSeconds * 1000 / headless, 100, "times");
});

}  // namespace
}  // namespace brisquel
