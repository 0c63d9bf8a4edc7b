"""Starts the real program on the current display, and measures what that costs."""
import os
import pathlib
import subprocess
import tempfile
import time

IDLE_SECONDS = 5


def _processor_seconds(pid):
    threads = pathlib.Path(f"/proc/{pid}/task").iterdir()
    return sum(int((thread / "schedstat").read_text().split()[0]) for thread in threads) / 1e9


def _await_rest(pid):
    """The time at which the program's main thread has drawn its windows and waits for the user."""
    main_thread = pathlib.Path(f"/proc/{pid}/schedstat")
    used, since = None, None
    while since is None or time.monotonic() - since < 0.2:
        if (now_used := main_thread.read_text().split()[0]) != used:
            used, since = now_used, time.monotonic()
        time.sleep(0.005)
    return since


def _measure_once(program, idle_seconds):
    with tempfile.TemporaryDirectory() as folder:
        places = dict.fromkeys(["XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"], folder)
        start = time.monotonic()
        process = subprocess.Popen([program], cwd=folder, env=os.environ | places | {"QT_QPA_PLATFORM": "xcb"})
        try:
            seconds = _await_rest(process.pid) - start
            subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Korvane$"], check=True, capture_output=True)
            status = pathlib.Path(f"/proc/{process.pid}/status").read_text().split()
            megabytes = int(status[status.index("VmHWM:") + 1]) * 1024 / 1e6
            before = _processor_seconds(process.pid)
            time.sleep(idle_seconds)
            return seconds, megabytes, 1000 * (_processor_seconds(process.pid) - before)
        finally:
            process.kill()
            process.wait()


def measure(program):
    """Seconds until it is on screen (the best of three), its peak memory in MB, and its idle processor time in ms."""
    runs = [_measure_once(program, idle_seconds) for idle_seconds in (0, 0, IDLE_SECONDS)]
    return min(run[0] for run in runs), runs[-1][1], runs[-1][2]
