#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the animations' shipped sounds, data/sounds/*.wav: short sine tones of our own.

making.wav   two soft alternating notes, looped while an animation runs
finished.wav a rising three-note chime, played once when it ends

Run from the repository's root: python3 scripts/make-sounds.py
"""
import math
import struct
import wave
from pathlib import Path

RATE = 11025


def tone(frequency, seconds, volume=0.35):
    count = int(RATE * seconds)
    fade = max(1, int(RATE * 0.01))
    samples = []
    for i in range(count):
        # Short fades at both ends keep the loop free of clicks.
        envelope = min(1.0, i / fade, (count - 1 - i) / fade)
        samples.append(volume * envelope * math.sin(2 * math.pi * frequency * i / RATE))
    return samples


def write(path, samples):
    path.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(s * 32767)) for s in samples))


def main():
    folder = Path(__file__).resolve().parent.parent / "data" / "sounds"
    write(folder / "making.wav", tone(660, 0.12) + tone(880, 0.12) + [0.0] * int(RATE * 0.06))
    write(folder / "finished.wav", tone(523, 0.12) + tone(659, 0.12) + tone(784, 0.25))


if __name__ == "__main__":
    main()
