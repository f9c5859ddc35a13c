// The Linux backend: a GTK 3 window holding one WebKitGTK 4.1 web view, the
// one-instance lock with its request socket, and GTK message boxes.
#include <epoxy/gl.h>
#include <glib-unix.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>
#ifdef GDK_WINDOWING_X11
#include <gdk/gdkx.h>
#endif

#include <csignal>
#include <cstdio>
#include <cstring>
#include <list>
#include <vector>

#include "app.h"
#include "emblem_cairo.h"
#include "instance_unix.h"
#include "platform.h"

namespace {

std::unique_ptr<InstanceLock> heldInstance;  // kept until the process ends

// Set when the loop is asked to end before it runs (a signal during the start).
bool quitEarly = false;
GtkDialog* fatalBox = nullptr;  // the message box on screen, if any

void endLoop() {
  if (gtk_main_level() > 0) gtk_main_quit();
  else quitEarly = true;
}

gboolean onSignal(gpointer) {
  if (fatalBox) gtk_dialog_response(fatalBox, GTK_RESPONSE_CLOSE);
  endLoop();
  return G_SOURCE_CONTINUE;
}

bool displayReady() {
  static const bool ready = [] {
    if (!gtk_init_check(nullptr, nullptr)) return false;
    // After the start-up of GTK, which sets the class from the program's name.
    gdk_set_program_class(SOLVANEI_WM_CLASS);
    return true;
  }();
  return ready;
}

// Differences between WebKitGTK releases live here.
namespace shim {

// Timers of a hidden or minimised window run at full rate, as they do in front.
void keepTimersAwake(WebKitSettings* settings) {
#if WEBKIT_CHECK_VERSION(2, 42, 0)
  WebKitFeatureList* features = webkit_settings_get_all_features();
  for (gsize i = 0; i < webkit_feature_list_get_length(features); ++i) {
    WebKitFeature* f = webkit_feature_list_get(features, i);
    const std::string id = webkit_feature_get_identifier(f);
    if (id == "HiddenPageDOMTimerThrottling" || id == "DOMTimersThrottling")
      webkit_settings_set_feature_enabled(settings, f, FALSE);
  }
  webkit_feature_list_unref(features);
#else
  (void)settings;
#endif
}

// Brings the window to the front with a time the window manager accepts, so its
// focus-stealing guard does not merely flash the task bar.
void present(GtkWindow* window) {
  guint32 time = GDK_CURRENT_TIME;
#ifdef GDK_WINDOWING_X11
  GdkWindow* gw = gtk_widget_get_window(GTK_WIDGET(window));
  if (gw && GDK_IS_X11_WINDOW(gw)) time = gdk_x11_get_server_time(gw);
#endif
  gtk_window_deiconify(window);
  gtk_window_present_with_time(window, time);
}

}  // namespace shim

// Whether the OpenGL a window would get is drawn by the processor (Mesa's llvmpipe and
// its kin), or there is none. Asked of a window of its own: a GL context made on the game's
// window would leave the web view blank.
bool softwareGL() {
  GtkWidget* probe = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_widget_realize(probe);
  GdkWindow* gw = gtk_widget_get_window(probe);
  GError* error = nullptr;
  GdkGLContext* gl = gw ? gdk_window_create_gl_context(gw, &error) : nullptr;
  bool soft = true;
  if (gl && gdk_gl_context_realize(gl, &error)) {
    gdk_gl_context_make_current(gl);
    const char* r = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    soft = !r || std::strstr(r, "llvmpipe") || std::strstr(r, "softpipe") || std::strstr(r, "swrast") ||
           std::strstr(r, "SwiftShader");
    gdk_gl_context_clear_current();
  }
  g_clear_error(&error);
  if (gl) g_object_unref(gl);
  gtk_widget_destroy(probe);
  return soft;
}

// On software GL the web view draws the page without GL: the map's canvas then costs about
// 15 ms a frame instead of 25, the fog 5 instead of 15 and getting the map ready 300 ms
// instead of 560, though large map pieces at close zoom take longer to paint. A real GPU
// keeps WebKit's own choice. SOLVANEI_GPU=always or =never overrides the probe.
void chooseAcceleration(WebKitWebView* view) {
  const char* asked = g_getenv("SOLVANEI_GPU");
  const bool never = asked ? std::strcmp(asked, "never") == 0 : softwareGL();
  if (asked && std::strcmp(asked, "always") == 0)
    webkit_settings_set_hardware_acceleration_policy(webkit_web_view_get_settings(view),
                                                     WEBKIT_HARDWARE_ACCELERATION_POLICY_ALWAYS);
  else if (never)
    webkit_settings_set_hardware_acceleration_policy(webkit_web_view_get_settings(view),
                                                     WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
}

bool bindableName(const std::string& name) {
  if (name.empty()) return false;
  for (char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

class GtkHost final : public platform::WindowHost {
 public:
  explicit GtkHost(const platform::WindowOptions& o) {
    const std::string data = o.dataFolder.string();
    const std::string cache = (o.dataFolder / "Cache").string();
    WebKitWebsiteDataManager* manager = webkit_website_data_manager_new(
        "base-data-directory", data.c_str(), "base-cache-directory", cache.c_str(), nullptr);
    WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(manager);
    g_object_unref(manager);
    webkit_web_context_set_cache_model(context, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);

    WebKitSettings* settings = webkit_settings_new_with_settings(
        "enable-developer-extras", FALSE, "javascript-can-open-windows-automatically", FALSE,
        "enable-back-forward-navigation-gestures", FALSE, nullptr);
    shim::keepTimersAwake(settings);
    // Sound may start before the first key press; the policy counts only when given
    // at construction.
    WebKitWebsitePolicies* policies =
        webkit_website_policies_new_with_policies("autoplay", WEBKIT_AUTOPLAY_ALLOW, nullptr);
    content_ = webkit_user_content_manager_new();

    GtkWidget* view = GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "settings",
                                              settings, "website-policies", policies,
                                              "user-content-manager", content_, nullptr));
    g_object_unref(context);
    g_object_unref(settings);
    g_object_unref(policies);
    if (!view || !WEBKIT_IS_WEB_VIEW(view)) return;
    view_ = WEBKIT_WEB_VIEW(view);
    g_signal_connect(view_, "context-menu", G_CALLBACK(+[](GtkWidget*, gpointer, gpointer, gpointer) -> gboolean {
                       return TRUE;  // no menu of the web view's own
                     }),
                     nullptr);
    g_signal_connect(view_, "decide-policy", G_CALLBACK(onDecide), this);
    g_signal_connect(view_, "load-changed", G_CALLBACK(onLoad), this);
    g_signal_connect(view_, "web-process-terminated", G_CALLBACK(onWebProcessEnded), this);

    window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window_), o.title.c_str());
    gtk_window_set_default_size(GTK_WINDOW(window_), o.width, o.height);
    gtk_window_set_position(GTK_WINDOW(window_), GTK_WIN_POS_CENTER);
    if (cairo_surface_t* emblem = drawEmblem(256)) {
      if (GdkPixbuf* icon = gdk_pixbuf_get_from_surface(emblem, 0, 0, 256, 256)) {
        gtk_window_set_icon(GTK_WINDOW(window_), icon);
        gtk_window_set_default_icon(icon);
        g_object_unref(icon);
      }
      cairo_surface_destroy(emblem);
    }
    gtk_container_add(GTK_CONTAINER(window_), view);
    chooseAcceleration(view_);
    g_signal_connect(window_, "destroy", G_CALLBACK(onDestroyed), this);
    g_signal_connect(window_, "window-state-event", G_CALLBACK(onWindowState), this);
    // Whenever the window comes to the front, keys go to the page.
    g_signal_connect(window_, "notify::is-active", G_CALLBACK(+[](GObject*, GParamSpec*, gpointer self) {
                       static_cast<GtkHost*>(self)->focusPage();
                     }),
                     this);

    if (heldInstance && heldInstance->requestFd() >= 0)
      watches_.push_back(g_unix_fd_add(heldInstance->requestFd(), G_IO_IN, onRequest, this));
  }

  ~GtkHost() override {
    destroy();
    if (content_) g_object_unref(content_);
  }

  bool ready() const { return window_ != nullptr; }

  void bind(const std::string& name, std::function<void()> fn) override {
    if (!view_ || !bindableName(name)) return;
    bindings_.push_back(std::move(fn));
    const std::string signal = "script-message-received::" + name;
    g_signal_connect(content_, signal.c_str(), G_CALLBACK(onMessage), &bindings_.back());
    if (!webkit_user_content_manager_register_script_message_handler(content_, name.c_str())) return;
    const std::string source = "window." + name + " = function () { window.webkit.messageHandlers." + name +
                               ".postMessage(null); return Promise.resolve(); };";
    WebKitUserScript* script =
        webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(content_, script);
    webkit_user_script_unref(script);
  }

  void navigate(const std::string& url) override {
    url_ = url;
    if (view_) webkit_web_view_load_uri(view_, url.c_str());
  }

  bool run(std::string& failure) override {
    if (window_ && !quitEarly) gtk_main();
    if (!broken_) return true;
    failure = app::WEBKITGTK_MISSING;
    return false;
  }

  void dispatch(std::function<void()> fn) override {
    g_idle_add_full(
        G_PRIORITY_DEFAULT_IDLE,
        [](gpointer f) -> gboolean {
          (*static_cast<std::function<void()>*>(f))();
          return G_SOURCE_REMOVE;
        },
        new std::function<void()>(std::move(fn)), [](gpointer f) { delete static_cast<std::function<void()>*>(f); });
  }

  void terminate() override { endLoop(); }

  void destroy() override {
    for (guint id : watches_) g_source_remove(id);
    watches_.clear();
    if (window_) {
      GtkWidget* w = window_;
      window_ = nullptr;
      view_ = nullptr;
      gtk_widget_destroy(w);
    }
  }

  void showMaximized() override {
    if (!window_) return;
    gtk_window_maximize(GTK_WINDOW(window_));
    gtk_widget_show_all(window_);
    focusPage();
  }

  void enterFullScreen() override {
    if (!window_) return;
    GdkWindow* gw = gtk_widget_get_window(window_);
    GdkDisplay* display = gtk_widget_get_display(window_);
    GdkMonitor* monitor = gw ? gdk_display_get_monitor_at_window(display, gw) : nullptr;
    int index = 0;
    for (int i = 0; i < gdk_display_get_n_monitors(display); ++i)
      if (gdk_display_get_monitor(display, i) == monitor) index = i;
    gtk_window_fullscreen_on_monitor(GTK_WINDOW(window_), gtk_widget_get_screen(window_), index);
  }

  void leaveFullScreen() override {
    if (!window_) return;
    gtk_window_unfullscreen(GTK_WINDOW(window_));
    gtk_window_maximize(GTK_WINDOW(window_));
  }

  bool fullScreen() const override { return full_; }

 private:
  void focusPage() {
    if (view_) gtk_widget_grab_focus(GTK_WIDGET(view_));
  }

  // The page may show its own file (and jump within it), nothing else. Saved games
  // it exports as blob or data URLs become downloads instead of pages.
  static gboolean onDecide(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                           gpointer self) {
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
    WebKitNavigationAction* action =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const std::string uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    const std::string& own = static_cast<GtkHost*>(self)->url_;
    if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION &&
        (uri == own || uri.compare(0, own.size() + 1, own + "#") == 0)) {
      webkit_policy_decision_use(decision);
    } else if (uri.compare(0, 5, "blob:") == 0 || uri.compare(0, 5, "data:") == 0) {
      webkit_policy_decision_download(decision);
    } else {
      webkit_policy_decision_ignore(decision);
    }
    return TRUE;
  }

  static void onLoad(WebKitWebView*, WebKitLoadEvent event, gpointer self) {
    if (event == WEBKIT_LOAD_COMMITTED) static_cast<GtkHost*>(self)->shown_ = true;
  }

  // The page's process died. Before the page ever showed, the runtime is broken;
  // afterwards the page is loaded again (it keeps its saves), a few times at most.
  static void onWebProcessEnded(WebKitWebView* view, WebKitWebProcessTerminationReason reason, gpointer self) {
    auto* host = static_cast<GtkHost*>(self);
    if (reason == WEBKIT_WEB_PROCESS_TERMINATED_BY_API) return;
    if (!host->shown_ || ++host->restarts_ > MAX_RESTARTS) {
      host->broken_ = true;
      endLoop();
      return;
    }
    webkit_web_view_load_uri(view, host->url_.c_str());
  }

  static void onMessage(WebKitUserContentManager*, gpointer, gpointer fn) {
    (*static_cast<std::function<void()>*>(fn))();
  }

  static void onDestroyed(GtkWidget*, gpointer self) {
    auto* host = static_cast<GtkHost*>(self);
    host->window_ = nullptr;
    host->view_ = nullptr;
    host->terminate();
  }

  // Full screen as the window manager granted it, whoever asked for it.
  static gboolean onWindowState(GtkWidget*, GdkEventWindowState* event, gpointer self) {
    static_cast<GtkHost*>(self)->full_ = (event->new_window_state & GDK_WINDOW_STATE_FULLSCREEN) != 0;
    return FALSE;
  }

  static gboolean onRequest(gint, GIOCondition, gpointer self) {
    auto* host = static_cast<GtkHost*>(self);
    if (heldInstance->takeRequests() && host->window_) {
      shim::present(GTK_WINDOW(host->window_));
      host->focusPage();
    }
    return G_SOURCE_CONTINUE;
  }

  GtkWidget* window_ = nullptr;
  WebKitWebView* view_ = nullptr;
  WebKitUserContentManager* content_ = nullptr;
  std::string url_;
  std::list<std::function<void()>> bindings_;  // stable addresses for the signal handlers
  std::vector<guint> watches_;
  static constexpr int MAX_RESTARTS = 3;
  bool shown_ = false;   // the page has been committed once
  bool broken_ = false;  // the web view can't show the page
  bool full_ = false;    // the window's last reported full-screen state
  int restarts_ = 0;
};

}  // namespace

namespace platform {

Instance claimInstance(const std::filesystem::path& gameFolder) {
  return InstanceLock::claim(gameFolder, heldInstance);
}

void prepareProcess() {
  // Logging out or a plain kill ends the game like closing its window.
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) g_unix_signal_add(sig, onSignal, nullptr);
  // The desktop finds the menu entry of the running game by the program's name (the
  // entry's file name, under Wayland) and by the window's class (under X11).
  g_set_prgname(SOLVANEI_ID);
  g_set_application_name(app::TITLE);
}

std::unique_ptr<WindowHost> createWindow(const WindowOptions& options, std::string& failure) {
  if (!displayReady()) {
    failure = app::noDisplayMessage(app::systemEnv);
    return nullptr;
  }
  auto host = std::make_unique<GtkHost>(options);
  if (!host->ready()) {
    failure = app::WEBKITGTK_MISSING;
    return nullptr;
  }
  return host;
}

void showFatal(const std::string& text) {
  std::fprintf(stderr, "%s: %s\n", app::TITLE, text.c_str());
  if (!displayReady()) return;
  GtkWidget* box = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR, GTK_BUTTONS_OK, "%s",
                                          text.c_str());
  gtk_window_set_title(GTK_WINDOW(box), app::TITLE);
  fatalBox = GTK_DIALOG(box);
  gtk_dialog_run(fatalBox);
  fatalBox = nullptr;
  gtk_widget_destroy(box);
}

}  // namespace platform
