// What the start sequence needs from the operating system: the one instance per
// user, the window with its web view, full screen and the fatal message box.
// Each backend (platform_gtk.cpp, and one file per further system) implements it.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace platform {

enum class Instance {
  First,  // this process holds the game for its user
  Other,  // another one does; it has been asked to bring its window forward
};

// Claims the game for this user. The claim lasts until the process ends. When the
// claim can't be checked at all, this process counts as the first.
Instance claimInstance(const std::filesystem::path& gameFolder);

// Process-wide settings that must precede the web view.
void prepareProcess();

struct WindowOptions {
  std::string title;
  int width = 0;   // restored size, centred on the screen
  int height = 0;
  std::filesystem::path dataFolder;  // the web view's storage: local storage lives here
};

// A top-level window filled by one web view. Everything runs on the thread that
// created it.
class WindowHost {
 public:
  virtual ~WindowHost() = default;  // destroys the window when still open

  // Before any script of the page runs, the page has a global function `name`;
  // calling it runs `fn` on the window's thread and gives the page a promise.
  virtual void bind(const std::string& name, std::function<void()> fn) = 0;
  // Loads the page; the web view refuses to leave this URL afterwards.
  virtual void navigate(const std::string& url) = 0;
  // Runs the message loop until terminate() or until the window is closed. False
  // when the web view broke down before the page could show; `failure` says why.
  virtual bool run(std::string& failure) = 0;
  // Queues `fn`; it runs on the window's thread from within the message loop.
  virtual void dispatch(std::function<void()> fn) = 0;
  virtual void terminate() = 0;
  virtual void destroy() = 0;

  virtual void showMaximized() = 0;
  // Full screen covers the whole monitor the window mostly lies on, without frame;
  // leaving it ends in the maximised window.
  virtual void enterFullScreen() = 0;
  virtual void leaveFullScreen() = 0;
  // Whether the window is in full screen as it last reported itself: also after the
  // window manager took it in or out on its own.
  virtual bool fullScreen() const = 0;
};

// Null when no web view can be made; `failure` then holds the text for the player.
std::unique_ptr<WindowHost> createWindow(const WindowOptions& options, std::string& failure);

// A message box captioned "Solvanei" with an error sign, or the text on the
// standard error stream when there is nothing to show a box on.
void showFatal(const std::string& text);

}  // namespace platform
