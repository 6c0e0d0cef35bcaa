"""Uses the built program as a singer does, through its window, sound card and network."""

import shutil
import subprocess
import tempfile
import time
import unittest
import wave
from pathlib import Path

from desktop import BUILD, PAUSE_BUTTON, ROW_BUTTON_X, TAKE_BUTTON, Desktop, wait_for


def seconds_of(take):
    with wave.open(str(take)) as sound:
        return sound.getnframes() / sound.getframerate()


class RealProgram(unittest.TestCase):
    def test_an_evening_of_singing(self):
        with Desktop() as desktop:
            desktop.launch()
            self.assertEqual(desktop.title, "Karaoke")
            self.sing_and_pause(desktop)
            self.record_and_play_back(desktop)
            desktop.key("Escape")
            desktop.wait_for_menu()
            desktop.wait_for_silence()
            self.download_and_start_a_song(desktop)

            # Closing the window in the middle of a take leaves a whole one.
            take = desktop.data / "Audio1"
            take.unlink()
            desktop.tap(*TAKE_BUTTON)
            wait_for("a new take", lambda: take.exists() and take.stat().st_size > 100_000)
            self.assertEqual(desktop.close_window(), 0)
            self.assertGreater(seconds_of(take), 1)

    def sing_and_pause(self, desktop):
        desktop.tap(200, 167)
        desktop.wait_for_sound()
        desktop.tap(*PAUSE_BUTTON)
        desktop.wait_for_button(PAUSE_BUTTON, "gold")
        desktop.wait_for_silence()
        desktop.key("k")
        desktop.wait_for_sound()
        desktop.minimise()
        desktop.wait_for_silence()
        desktop.restore()
        desktop.wait_for_sound()

    def record_and_play_back(self, desktop):
        take = desktop.data / "Audio1"
        self.assertFalse(desktop.microphone_is_open())
        desktop.tap(*TAKE_BUTTON)
        wait_for("the microphone", desktop.microphone_is_open)
        wait_for("a take", lambda: take.exists() and take.stat().st_size > 700_000)
        desktop.tap(*TAKE_BUTTON)
        desktop.wait_for_button(TAKE_BUTTON, "teal")
        self.assertFalse(desktop.microphone_is_open())
        self.assertEqual(take.stat().st_mode & 0o777, 0o600)

        # With the song turned right down, what sounds is the take.
        desktop.wait_for_silence()
        for _ in range(5):
            desktop.tap(48, 445)
        desktop.tap(*TAKE_BUTTON)
        desktop.wait_for_sound()

    def download_and_start_a_song(self, desktop):
        wait_for("the catalog", (desktop.data / "global text.ini").exists)
        desktop.scroll_down(2000)
        first_row = (ROW_BUTTON_X, 120)
        desktop.tap(*first_row)
        desktop.wait_for_button(first_row, "red")
        self.assertEqual((desktop.data / "lagu31.ogg").read_bytes(),
                         (BUILD / "host/lagu31.ogg").read_bytes())
        desktop.tap(*first_row)
        desktop.wait_for_sound()

    def test_singing_outlasts_a_pulled_headset_and_a_stopped_sound_server(self):
        with Desktop() as desktop:
            take = desktop.data / "Audio1"
            desktop.plug_headset_in()
            desktop.launch()
            desktop.tap(200, 167)
            desktop.wait_for_sound("headset")
            desktop.tap(*TAKE_BUTTON)
            wait_for("a take", lambda: take.exists() and take.stat().st_size > 100_000)

            desktop.pull_headset()
            size = take.stat().st_size
            desktop.wait_for_sound()
            wait_for("the take to go on", lambda: take.stat().st_size > size + 200_000)
            desktop.plug_headset_in()
            desktop.wait_for_sound("headset")

            # The take fails and the stage restarts, in silence but with a song to pause.
            desktop.stop_sound()
            desktop.wait_for_button(TAKE_BUTTON, "light")
            self.assertGreater(seconds_of(take), 3)
            time.sleep(1)
            desktop.tap(*PAUSE_BUTTON)
            desktop.wait_for_button(PAUSE_BUTTON, "gold")
            desktop.tap(*PAUSE_BUTTON)

            desktop.start_sound()
            desktop.tap(*TAKE_BUTTON)
            desktop.wait_for_sound()
            wait_for("the microphone", desktop.microphone_is_open)
            self.assertEqual(desktop.close_window(), 0)

    def test_a_minimised_window_stays_silent_whatever_its_state(self):
        with Desktop() as desktop:
            desktop.launch()
            desktop.tap(200, 167)
            desktop.wait_for_sound()
            desktop.change_window_state("remove,fullscreen")
            desktop.change_window_state("add,maximized_vert,maximized_horz")
            desktop.minimise()
            desktop.wait_for_silence()
            for change in ("add,demands_attention", "remove,maximized_vert,maximized_horz"):
                desktop.change_window_state(change)
                self.assertLess(max(desktop.loudness(), desktop.loudness()), 0.001, change)
            desktop.restore()
            desktop.wait_for_sound()

    def test_a_start_that_cannot_work_says_why_in_one_line(self):
        with tempfile.TemporaryDirectory() as folder:
            home = Path(folder)
            alone = shutil.copy(BUILD / "karaoke", home)
            cases = [
                (BUILD / "karaoke", home / "data", "display"),
                (BUILD / "karaoke", "/proc/nowhere", "/proc/nowhere/karaoke"),
                (alone, home / "data", f"{home}/content/songs/1.json"),
            ]
            for program, data_home, reason in cases:
                with self.subTest(reason):
                    env = {"XDG_DATA_HOME": str(data_home), "XDG_RUNTIME_DIR": folder}
                    ended = subprocess.run([program], env=env, capture_output=True, text=True,
                                           timeout=60)
                    self.assertEqual(ended.returncode, 1)
                    self.assertEqual(len(ended.stderr.splitlines()), 1, ended.stderr)
                    self.assertIn(reason, ended.stderr)


if __name__ == "__main__":
    unittest.main()
