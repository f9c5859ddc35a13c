#!/usr/bin/env python3
# Runs the map view's measurements in WebKitGTK, the engine the game's own window uses:
# opens the built page in a web view with the host's settings (run it under Xvfb), runs
# the bundled measurement script and prints its result as one line of JSON.
#   xvfb-run -a -s "-screen 0 1600x1000x24" /usr/bin/python3 tools/webkit-bench.py PAGE SCRIPT EXPR [--2d] [--gpu=always|never]
# Like the game's window (host/src/platform_gtk.cpp), the web view composes without GL when
# the GL it would get is software (Mesa's llvmpipe and kin); --gpu stands for SOLVANEI_GPU.
import ctypes
import json
import sys

import gi

gi.require_version("Gdk", "3.0")
gi.require_version("Gtk", "3.0")
gi.require_version("WebKit2", "4.1")
from gi.repository import GLib, Gdk, Gtk, WebKit2  # noqa: E402

NO_WEBGL2 = """(() => {
  const get = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
    return kind === 'webgl2' ? null : get.call(this, kind, ...rest);
  };
})();"""


GL_RENDERER = 0x1F01


def software_gl() -> bool:
    """The host's probe: the renderer of a GL context for a window of its own, or none at all."""
    probe = Gtk.Window()
    probe.realize()
    try:
        gl = probe.get_window().create_gl_context()
        gl.realize()
        gl.make_current()
    except GLib.Error:
        probe.destroy()
        return True
    epoxy = ctypes.CDLL("libepoxy.so.0")
    get = ctypes.CFUNCTYPE(ctypes.c_char_p, ctypes.c_uint)(ctypes.c_void_p.in_dll(epoxy, "epoxy_glGetString").value)
    renderer = (get(GL_RENDERER) or b"").decode()
    Gdk.GLContext.clear_current()
    probe.destroy()
    return not renderer or any(k in renderer for k in ("llvmpipe", "softpipe", "swrast", "SwiftShader"))


def main() -> int:
    page, script_file, expression = sys.argv[1:4]
    flags = sys.argv[4:]
    flat = "--2d" in flags
    with open(script_file, encoding="utf-8") as f:
        script = f.read()
    settings = WebKit2.Settings(
        enable_developer_extras=False,
        javascript_can_open_windows_automatically=False,
        enable_back_forward_navigation_gestures=False,
    )
    content = WebKit2.UserContentManager()
    if flat:
        content.add_script(WebKit2.UserScript(
            NO_WEBGL2, WebKit2.UserContentInjectedFrames.TOP_FRAME,
            WebKit2.UserScriptInjectionTime.START, None, None))
    view = WebKit2.WebView(settings=settings, user_content_manager=content)
    window = Gtk.Window()
    window.set_default_size(1440, 900)
    window.add(view)
    asked = next((f[6:] for f in flags if f.startswith("--gpu=")), None)
    if asked == "always":
        settings.set_hardware_acceleration_policy(WebKit2.HardwareAccelerationPolicy.ALWAYS)
    elif asked == "never" or (asked is None and software_gl()):
        settings.set_hardware_acceleration_policy(WebKit2.HardwareAccelerationPolicy.NEVER)
    window.show_all()
    result = {"out": None}

    def on_title(v, _param):
        title = v.get_title() or ""
        if title.startswith("RESULT:"):
            result["out"] = title[7:]
            Gtk.main_quit()

    def start():
        code = script + ";\n(async () => { try { const r = await (" + expression + \
            "); document.title = 'RESULT:' + JSON.stringify(r); } catch (e) { " + \
            "document.title = 'RESULT:' + JSON.stringify({ error: String(e && e.stack || e) }); } })();"
        view.evaluate_javascript(code, -1, None, None, None, None, None)
        return False

    def on_load(v, event):
        if event == WebKit2.LoadEvent.FINISHED:
            # The page warms its shaders 30 ms after load; start once that is under way.
            GLib.timeout_add(500, start)

    def give_up():
        result["out"] = json.dumps({"error": "keine Antwort nach 180 s"})
        Gtk.main_quit()
        return False

    view.connect("notify::title", on_title)
    view.connect("load-changed", on_load)
    GLib.timeout_add_seconds(180, give_up)
    view.load_uri("file://" + page)
    Gtk.main()
    print(result["out"])
    return 0


if __name__ == "__main__":
    sys.exit(main())
