// A windowless backend for testing the start sequence: every platform call is
// written to standard output, one line each, and the page is played by a script.
//   SOLVANEI_STUB_PAGE       what the page does once the loop runs, comma-separated:
//                            full (calls appFull), quit (calls appQuit), close (the player
//                            closes the window), wait (waits up to 10 s for a later start),
//                            broken (the web view breaks down before the page shows),
//                            desktop (the desktop takes the window out of full screen)
//   SOLVANEI_STUB_NO_WEBVIEW when set, no web view can be made
#include <poll.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <sstream>

#include "app.h"
#include "instance_unix.h"
#include "platform.h"

namespace {

std::unique_ptr<InstanceLock> heldInstance;

void log(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

class StubHost final : public platform::WindowHost {
 public:
  void bind(const std::string& name, std::function<void()> fn) override {
    log("bind " + name);
    bindings_[name] = std::move(fn);
  }
  void navigate(const std::string& url) override { log("navigate " + url); }
  void dispatch(std::function<void()> fn) override {
    log("dispatch");
    queue_.push_back(std::move(fn));
  }
  void terminate() override {
    log("terminate");
    ended_ = true;
  }
  void destroy() override { log("destroy"); }
  void showMaximized() override { log("maximize"); }
  // The window manager grants every request at once.
  void enterFullScreen() override {
    log("fullscreen on");
    full_ = true;
  }
  void leaveFullScreen() override {
    log("fullscreen off");
    full_ = false;
  }
  bool fullScreen() const override { return full_; }

  bool run(std::string& failure) override {
    log("run");
    const char* script = std::getenv("SOLVANEI_STUB_PAGE");
    std::istringstream steps(script ? script : "");
    std::string step;
    while (!ended_ && std::getline(steps, step, ',')) {
      if (step == "full") call("appFull");
      else if (step == "quit") call("appQuit");
      else if (step == "close") ended_ = true, log("closed");
      else if (step == "wait") waitForLaterStart();
      else if (step == "desktop") full_ = false, log("desktop leaves full screen");
      else if (step == "broken") {
        log("broken");
        failure = app::WEBKITGTK_MISSING;
        return false;
      }
      // The loop comes round: queued work runs now, never inside a page's call.
      while (!queue_.empty()) {
        auto fn = std::move(queue_.front());
        queue_.pop_front();
        fn();
      }
    }
    if (!ended_) log("idle");
    return true;
  }

 private:
  void call(const std::string& name) {
    log("call " + name);
    auto it = bindings_.find(name);
    if (it != bindings_.end()) it->second();
    log("return " + name);
  }

  void waitForLaterStart() {
    const int fd = heldInstance ? heldInstance->requestFd() : -1;
    pollfd p{fd, POLLIN, 0};
    if (fd >= 0 && poll(&p, 1, 10000) == 1 && heldInstance->takeRequests()) log("present");
    else log("no request");
  }

  std::map<std::string, std::function<void()>> bindings_;
  std::deque<std::function<void()>> queue_;
  bool ended_ = false;
  bool full_ = false;
};

}  // namespace

namespace platform {

Instance claimInstance(const std::filesystem::path& gameFolder) {
  const Instance i = InstanceLock::claim(gameFolder, heldInstance);
  log(i == Instance::First ? "instance first" : "instance other");
  return i;
}

void prepareProcess() { log("prepare"); }

std::unique_ptr<WindowHost> createWindow(const WindowOptions& o, std::string& failure) {
  if (std::getenv("SOLVANEI_STUB_NO_WEBVIEW")) {
    log("create failed");
    failure = app::WEBKITGTK_MISSING;
    return nullptr;
  }
  log("create " + o.title + " " + std::to_string(o.width) + "x" + std::to_string(o.height) + " " +
      o.dataFolder.string());
  return std::make_unique<StubHost>();
}

void showFatal(const std::string& text) {
  std::string line;
  for (char c : text) line += c == '\n' ? std::string("\\n") : std::string(1, c);
  log("fatal " + line);
}

}  // namespace platform
