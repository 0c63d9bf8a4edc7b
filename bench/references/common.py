"""Inputs for the references. A reference prepares its input and returns the call that is timed."""
import atexit
import os
import shutil
import tempfile

import numpy

_folder = tempfile.mkdtemp(prefix="korvane-", dir="/dev/shm")
atexit.register(shutil.rmtree, _folder)


def scratch_path(name):
    return os.path.join(_folder, name)


def noisy_image(nx, ny):
    return 100 * numpy.random.default_rng().random((nx, ny))
