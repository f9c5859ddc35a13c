// The start of the game: one instance, the page on disk, the window, the loop.
#include <memory>
#include <string>

#include "app.h"
#include "platform.h"

int main() {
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
