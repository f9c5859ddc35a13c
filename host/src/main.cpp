// The start of the game: its command line, one instance, the page on disk, the
// window, the loop.
#include <cstdio>
#include <memory>
#include <string>

#include "app.h"
#include "args.h"
#include "platform.h"

int main(int argc, char** argv) {
  // Asked only for help or the version, or given anything else: no window at all.
  const app::Invocation call = app::readArguments({argv + 1, argv + argc}, app::systemEnv);
  if (call.kind != app::Invocation::Play) {
    std::fputs(call.text.c_str(), call.kind == app::Invocation::Refused ? stderr : stdout);
    return call.exitCode();
  }

  const auto game = app::gameFolder(app::systemEnv);
  app::createFolder(game);  // a failure shows when the page is written
  if (platform::claimInstance(game) == platform::Instance::Other) return 0;
  platform::prepareProcess();

  const auto page = app::pageFile(game);
  if (!app::writePage(page, app::gamePage())) {
    platform::showFatal(app::pageFolderMessage(game));
    return 1;
  }

  std::string failure;
  std::unique_ptr<platform::WindowHost> host =
      platform::createWindow({app::TITLE, app::WIDTH, app::HEIGHT, app::dataFolder(game)}, failure);
  if (!host) {
    platform::showFatal(failure);
    return 1;
  }

  host->bind("appQuit", [&host] { host->terminate(); });
  // The toggle waits for the loop: the page's call returns before the window changes.
  // The window says which way to go, as the player may have left full screen through
  // the desktop.
  host->bind("appFull", [&host] {
    host->dispatch([&host] {
      if (host->fullScreen()) host->leaveFullScreen();
      else host->enterFullScreen();
    });
  });
  host->showMaximized();
  host->navigate(app::fileUrl(page));
  const bool shown = host->run(failure);
  host->destroy();
  if (!shown) {
    platform::showFatal(failure);
    return 1;
  }
  return 0;
}
