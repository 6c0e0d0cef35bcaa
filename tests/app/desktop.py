"""A desktop of its own for the real program: screen, sound server and song host."""

import array
import contextlib
import functools
import http.server
import os
import struct
import subprocess
import tempfile
import threading
import time
from pathlib import Path

BUILD = Path(os.environ["KARAOKE_BUILD"])
WIDTH, HEIGHT = 850, 500
PATIENCE = 90

PAUSE_BUTTON = (794, 350)
TAKE_BUTTON = (794, 452)
ROW_BUTTON_X = 765


def wait_for(what, condition):
    deadline = time.monotonic() + PATIENCE
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise TimeoutError(f"waited in vain for {what}")
        time.sleep(0.02)
    return result


class SongHost(http.server.SimpleHTTPRequestHandler):
    """Acts as the program's proxy, so it needs no fixed port and no link leaves the machine."""

    def translate_path(self, path):
        return super().translate_path(path[path.rindex("/"):])

    def log_message(self, *_):
        pass


class Desktop(contextlib.ExitStack):
    """Its microphone hears its speaker. Leaving the `with` ends all that it started."""

    def __enter__(self):
        super().__enter__()
        with contextlib.ExitStack() as on_failure:
            on_failure.push(self)
            self.home = Path(self.enter_context(tempfile.TemporaryDirectory(prefix="karaoke-")))
            self.data = self.home / ".local/share/karaoke"
            self.env = {
                "PATH": os.environ["PATH"],
                "HOME": str(self.home),
                "XDG_RUNTIME_DIR": str(self.home),
                "DBUS_SESSION_BUS_ADDRESS": "disabled:",
                "SDL_RENDER_DRIVER": "software",
                "SDL_FRAMEBUFFER_ACCELERATION": "0",
            }
            self._start_screen()
            self.start_sound()
            self._start_host()
            on_failure.pop_all()
        return self

    def _start_screen(self):
        server = self._spawn("Xvfb", "-displayfd", "1", "-noreset", "-fbdir", self.home,
                             "-screen", "0", f"{WIDTH}x{HEIGHT}x24", stdout=subprocess.PIPE)
        self.env["DISPLAY"] = ":" + server.stdout.readline().decode().strip()
        ready = self.home / "managed"
        self._spawn("openbox", "--startup", f"touch {ready}")
        wait_for("the window manager", ready.exists)

    def start_sound(self):
        self.env["PULSE_SERVER"] = f"unix:{self.home}/sound"
        self.sound_server = self._spawn(
            "pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1",
            "--load=module-null-sink sink_name=card norewinds=1",
            f"--load=module-native-protocol-unix auth-anonymous=1 socket={self.home}/sound")
        wait_for("the sound server", lambda: self._ask("pactl", "list", "short", "sinks"))

    def stop_sound(self):
        self.sound_server.terminate()
        self.sound_server.wait()

    def _start_host(self):
        handler = functools.partial(SongHost, directory=BUILD / "host")
        host = self.enter_context(http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler))
        threading.Thread(target=host.serve_forever).start()
        self.callback(host.shutdown)
        self.env["all_proxy"] = f"http://127.0.0.1:{host.server_port}"

    def _spawn(self, *command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL):
        process = subprocess.Popen(command, env=self.env, cwd="/", stdout=stdout, stderr=stderr)
        self.enter_context(process)
        self.callback(process.terminate)
        return process

    def _ask(self, *command):
        words = [str(word) for word in command]
        return subprocess.run(words, env=self.env, capture_output=True, text=True).stdout.strip()

    # The program's window.

    def launch(self, program="karaoke", stdout=None):
        self.app = self._spawn(BUILD / program, stdout=stdout, stderr=None)
        listed = wait_for("the window", lambda: self._ask("wmctrl", "-l"))
        self.window, *_, self.title = listed.split()
        self.change_window_state("add,fullscreen")
        self.wait_for_menu()

    def minimise(self):
        self._ask("xdotool", "windowminimize", "--sync", self.window)

    def change_window_state(self, change):
        self._ask("wmctrl", "-i", "-r", self.window, "-b", change)

    def restore(self):
        self._ask("xdotool", "windowactivate", "--sync", self.window)

    def close_window(self):
        """Returns the program's exit code."""
        self._ask("wmctrl", "-i", "-c", self.window)
        return self.app.wait(PATIENCE)

    # Hands.

    def tap(self, x, y):
        self._ask("xdotool", "mousemove", x, y, "click", 1)

    def key(self, name):
        self._ask("xdotool", "key", name)

    def plug_headset_in(self):
        self.headset = self._ask("pactl", "load-module", "module-null-sink", "sink_name=headset",
                                 "norewinds=1")
        self._ask("pactl", "set-default-sink", "headset")
        self._ask("pactl", "set-default-source", "headset.monitor")

    def pull_headset(self):
        self._ask("pactl", "unload-module", self.headset)

    def scroll_down(self, distance):
        """Drags 400 units at a time, and lets go only once the list has followed."""
        for _ in range(distance // 400):
            before = self.pixel_column(60)
            self._ask("xdotool", "mousemove", 400, 420, "mousedown", 1, "mousemove", 400, 20)
            wait_for("the list to move", lambda: self.pixel_column(60) != before)
            self._ask("xdotool", "mouseup", 1)

    # Eyes and ears.

    def pixel_column(self, x):
        """The (red, green, blue) of each pixel down the screen, from the server's XWD file."""
        image = (self.home / "Xvfb_screen0").read_bytes()
        (row_bytes,) = struct.unpack_from(">I", image, 48)
        first = len(image) - row_bytes * HEIGHT + 4 * x
        return [tuple(image[at:at + 3])[::-1] for at in range(first, len(image), row_bytes)]

    def hue_at(self, x, y):
        red, green, blue = self.pixel_column(x)[y]
        if min(red, green, blue) > 190:
            return "light"
        if red > 170 and green < 110:
            return "red"
        if red > 200 and blue < 130:
            return "gold"
        return "teal" if green > 120 and red < 170 else "dark"

    def wait_for_button(self, centre, hue):
        """Looks beside the button's symbol."""
        wait_for(f"a {hue} button at {centre}",
                 lambda: self.hue_at(centre[0] - 21, centre[1] - 8) == hue)

    def wait_for_menu(self):
        wait_for("the menu", lambda: self.hue_at(5, 3) == "light" and self.hue_at(5, 495) == "dark")

    def loudness(self, speaker="card"):
        """The speaker's peak, 0 to 1, over the next half second."""
        command = ["parec", f"--device={speaker}.monitor", "--format=s16le", "--channels=1",
                   "--rate=8000", "--latency-msec=30"]
        with subprocess.Popen(command, env=self.env, stdout=subprocess.PIPE) as ear:
            samples = array.array("h", ear.stdout.read(8000))
            ear.terminate()
        return max(map(abs, samples)) / 32768

    def wait_for_sound(self, speaker="card"):
        wait_for(f"sound from the {speaker}", lambda: self.loudness(speaker) > 0.02)

    def wait_for_silence(self):
        wait_for("silence", lambda: self.loudness() < 0.001)

    def microphone_is_open(self):
        return f'"{self.app.pid}"' in self._ask("pactl", "list", "source-outputs")
