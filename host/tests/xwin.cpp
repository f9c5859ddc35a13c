// Test helper for the real-window test: finds the game's top-level window by its
// title and minimises it or tells its state, as a player's desktop would see it.
//   xwin iconify   minimise every window titled "Solvanei"
//   xwin state     print "Iconic", "Normal" or "none" for the first one found
//   xwin full      print "full" or "framed" as the window manager marks the first one
//   xwin class     print the window's class hint of the first one: "<name> <class>"
//   xwin unfull    ask the window manager to take every one out of full screen, as
//                  its own key or menu would
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

long wmState(Display* d, Window w) {
  const Atom WM_STATE = XInternAtom(d, "WM_STATE", False);
  Atom type;
  int format;
  unsigned long n, after;
  unsigned char* data = nullptr;
  long state = -1;
  if (XGetWindowProperty(d, w, WM_STATE, 0, 2, False, WM_STATE, &type, &format, &n, &after, &data) == Success &&
      data && n >= 1)
    state = reinterpret_cast<long*>(data)[0];
  if (data) XFree(data);
  return state;
}

// Client windows (those carrying WM_STATE) titled "Solvanei", anywhere in the tree.
void find(Display* d, Window w, std::vector<Window>& out) {
  char* name = nullptr;
  if (XFetchName(d, w, &name) && name) {
    if (std::strcmp(name, "Solvanei") == 0 && wmState(d, w) >= 0) out.push_back(w);
    XFree(name);
  }
  Window root, parent, *kids = nullptr;
  unsigned int n = 0;
  if (XQueryTree(d, w, &root, &parent, &kids, &n)) {
    for (unsigned int i = 0; i < n; ++i) find(d, kids[i], out);
    if (kids) XFree(kids);
  }
}

bool marksFull(Display* d, Window w) {
  const Atom STATE = XInternAtom(d, "_NET_WM_STATE", False);
  const Atom FULL = XInternAtom(d, "_NET_WM_STATE_FULLSCREEN", False);
  Atom type;
  int format;
  unsigned long n, after;
  unsigned char* data = nullptr;
  bool full = false;
  if (XGetWindowProperty(d, w, STATE, 0, 64, False, XA_ATOM, &type, &format, &n, &after, &data) == Success && data)
    for (unsigned long i = 0; i < n; ++i) full = full || reinterpret_cast<Atom*>(data)[i] == FULL;
  if (data) XFree(data);
  return full;
}

void unfull(Display* d, Window w) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.message_type = XInternAtom(d, "_NET_WM_STATE", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = 0;  // remove
  e.xclient.data.l[1] = static_cast<long>(XInternAtom(d, "_NET_WM_STATE_FULLSCREEN", False));
  e.xclient.data.l[3] = 2;  // from a pager or the user, not the program
  XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
}

}  // namespace

int main(int argc, char** argv) {
  Display* d = XOpenDisplay(nullptr);
  if (!d || argc < 2) return 2;
  std::vector<Window> windows;
  find(d, DefaultRootWindow(d), windows);
  if (std::strcmp(argv[1], "iconify") == 0) {
    for (Window w : windows) XIconifyWindow(d, w, DefaultScreen(d));
    XSync(d, False);
  } else if (std::strcmp(argv[1], "unfull") == 0) {
    for (Window w : windows) unfull(d, w);
    XSync(d, False);
  } else if (std::strcmp(argv[1], "class") == 0) {
    XClassHint hint{};
    if (!windows.empty() && XGetClassHint(d, windows[0], &hint)) {
      std::printf("%s %s\n", hint.res_name, hint.res_class);
      XFree(hint.res_name);
      XFree(hint.res_class);
    }
  } else if (std::strcmp(argv[1], "full") == 0) {
    std::puts(!windows.empty() && marksFull(d, windows[0]) ? "full" : "framed");
  } else {
    const long s = windows.empty() ? -1 : wmState(d, windows[0]);
    std::puts(s == IconicState ? "Iconic" : s == NormalState ? "Normal" : "none");
  }
  XCloseDisplay(d);
  return windows.empty() ? 1 : 0;
}
