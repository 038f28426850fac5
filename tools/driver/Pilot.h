#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace brisquel {

// Says what went wrong, and what was on the screen.
class DriveFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Target {
  Handle<Node> node;
  Vec2 point;
};

// Plays whatever runs on the engine as a person would: by what is on the screen, through the real input path.
// A name is that of an active node; "A/B" is a B somewhere below an A, and "(Clone)" may be left out.
// Points are in canvas units. Every call throws DriveFailure when it cannot be done, and so does any frame in which
// an error is raised or a text overflows its box.
class Pilot {
 public:
  // Waits give up after this many seconds of the game's real time.
  static constexpr float kPatience = 20;

  virtual ~Pilot() = default;

  // Waits until the node is uncovered, on the screen and interactable, then taps it.
  void Tap(std::string_view name);
  void TapAt(Vec2 point);
  // Keeps the finger down until Release.
  void Press(std::string_view name);
  void Release();
  void Drag(Vec2 from, Vec2 to);
  // Turns the wheel over the node's scroll view until the node is in the middle of it, or as near as can be.
  void ScrollTo(std::string_view name);
  void Type(std::string_view text);

  void Step();
  void Run(float seconds);
  void WaitUntil(const std::function<bool()>& condition, std::string_view what, float patience = kPatience);
  // For a node or a scene of that name.
  void WaitFor(std::string_view name, float patience = kPatience);
  void WaitUntilGone(std::string_view name, float patience = kPatience);
  // For a label that contains the text.
  void WaitForText(std::string_view text, float patience = kPatience);

  std::vector<Handle<Node>> FindAll(std::string_view name) const;
  // Waits for it; of several, the last in the tree.
  Handle<Node> Find(std::string_view name);
  bool IsShown(std::string_view name) const { return !FindAll(name).empty(); }
  // Where a tap would reach it now, if anywhere.
  std::optional<Vec2> PointOf(std::string_view name) const;
  bool CanTap(std::string_view name) const { return PointOf(name).has_value(); }
  // Every button and text field that a tap could reach now.
  std::vector<Target> Targets() const;
  // Of the node's label, or the first one below it.
  std::string TextOf(std::string_view name);
  bool ShowsText(std::string_view text) const;
  // The active nodes with their texts, indented.
  std::string Tree() const;
  // Each text drawn with letters smaller than that many canvas units: its size, words and path.
  std::vector<std::string> SmallTexts(float smallest) const;
  // What the toast now shown hides that a player would read, by path: the buttons and fields under it, the texts whose
  // letters it touches and the marked pictures, such as faces, whose middle it touches. Empty without a toast.
  // Where a page holds no place that hides nothing, it may still be asked for only the controls and the marked titles,
  // faces, timers and amounts.
  enum class Hidden { Anything, WhatMustStayInSight };
  std::vector<std::string> ToastHides(Hidden asked = Hidden::Anything) const;

  // Lets errors pass while the action runs, and gives their messages.
  std::vector<std::string> ErrorsDuring(const std::function<void()>& action);
  [[noreturn]] void Fail(std::string_view problem) const;

 protected:
  virtual void AdvanceFrame() = 0;
  // These feed the input directly, unless a pilot has a real mouse and keyboard. Points are in world units.
  virtual void PutFinger(Vec2 point);
  virtual void LiftFinger(Vec2 point);
  virtual void SendText(std::string_view text);
  // Call for each new engine: its errors fail the next frame, and a failure names the requests that failed lately.
  void WatchLog();
  void NoteError(std::string message) { _errors.push_back(std::move(message)); }

 private:
  static void VisitScreen(const std::function<void(Node&, int depth)>& visit);
  Vec2 WaitForTapPoint(std::string_view name);
  void CheckTexts() const;

  std::vector<std::string> _errors;
  std::deque<std::string> _failedRequests;  // The latest last.
  bool _errorsAllowed = false;
  Vec2 _finger{};
};

}  // namespace brisquel
