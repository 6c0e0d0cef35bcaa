"""Measures the real program's start, frames, processor time and memory over one visit."""

import statistics
import tempfile
import time
from pathlib import Path

from desktop import ROW_BUTTON_X, TAKE_BUTTON, Desktop


def share_of_a_core(pid, seconds):
    def used():
        threads = Path(f"/proc/{pid}/task").glob("*/schedstat")
        return sum(int(thread.read_text().split()[0]) for thread in threads) / 1e9

    before = used()
    time.sleep(seconds)
    return f"{100 * (used() - before) / seconds:.2f} % of a core"


def peak_memory(pid):
    status = Path(f"/proc/{pid}/status").read_text()
    return f"{int(status.split('VmHWM:')[1].split()[0]) / 1024:.1f} MB"


def go_back(desktop):
    desktop.key("Escape")
    desktop.wait_for_menu()


def main():
    figures = {}
    with Desktop() as desktop, tempfile.TemporaryFile("w+") as stopwatch:
        launched = time.monotonic()
        desktop.launch("timed_karaoke", stopwatch)
        pid = desktop.app.pid
        figures["menu, steady"] = share_of_a_core(pid, 5)

        desktop.tap(200, 167)
        desktop.wait_for_sound()
        time.sleep(30)
        figures["stage, steady"] = share_of_a_core(pid, 30)
        desktop.minimise()
        time.sleep(1)
        away = time.monotonic()
        figures["minimised"] = share_of_a_core(pid, 10)
        back = time.monotonic()
        desktop.restore()

        # Many restarts, to meet every backdrop.
        for _ in range(24):
            time.sleep(1)
            desktop.tap(*TAKE_BUTTON)
        go_back(desktop)

        desktop.scroll_down(2000)
        for y in (280, 200, 120):
            desktop.tap(ROW_BUTTON_X, y)
            desktop.wait_for_button((ROW_BUTTON_X, y), "red")
        desktop.tap(ROW_BUTTON_X, 120)
        desktop.wait_for_sound()
        go_back(desktop)
        figures["peak memory"] = peak_memory(pid)
        desktop.close_window()

        stopwatch.seek(0)
        frames = [tuple(map(float, line.split())) for line in stopwatch]

    work = [1000 * (end - start) for start, end in frames[1:]]
    figures["frames while minimised"] = sum(away < start < back for start, _ in frames)
    figures["launch to the drawn menu"] = f"{1000 * (frames[0][1] - launched):.0f} ms"
    figures["median frame, with drawing"] = f"{statistics.median(work):.2f} ms"
    figures["slowest frames"] = ", ".join(f"{ms:.1f}" for ms in sorted(work)[-5:]) + " ms"
    for name, figure in figures.items():
        print(f"{name:<28}{figure}")


if __name__ == "__main__":
    main()
