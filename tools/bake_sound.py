#!/usr/bin/python3
"""Bakes the recipes of DATA/sound/*.sounds into BAKED/sound/NAME.flac. data/sound/README.md explains the recipes.

Each result is kept in the user's cache under a hash of all that it is made from, so only what changed is made again.
"""

import hashlib
import os
import re
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field
from pathlib import Path

RATE = 44100
PEAK_DB = -2.0
SOUNDFONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "trevalon" / "sound"
TRIM_START = "silence 1 0.001 -60d"
TRIM_END = "reverse silence 1 0.001 -58d fade t 0.02 reverse"


class BakeError(Exception):
    pass


@dataclass
class Layer:
    times: list
    gain: float
    kind: str
    arguments: list
    effects: str


@dataclass
class Sound:
    name: str
    file: Path
    settings: dict
    layers: list = field(default_factory=list)

    def digest(self, baker):
        scores = [(self.file.parent / layer.arguments[0]).read_text() for layer in self.layers if layer.kind == "score"]
        return hashlib.sha256(baker + repr((self.settings, self.layers, scores)).encode()).hexdigest()[:32]


def parse_layer(line):
    source, _, effects = line.partition("|")
    times, gain, kind, *arguments = source.split()
    if kind not in SOURCES:
        raise ValueError(f"unknown kind of layer '{kind}'")
    return Layer([float(time) for time in times.split(",")], float(gain), kind, arguments, effects.strip())


def parse(file):
    sounds = []
    defaults = {"level": "-15", "channels": "1", "finish": "", "loop": "", "voice": "en"}
    for number, line in enumerate(file.read_text().splitlines(), 1):
        words = line.split()
        if not words or words[0].startswith("#"):
            continue
        try:
            if words[0] in defaults:
                (sounds[-1].settings if line[0].isspace() else defaults)[words[0]] = " ".join(words[1:])
            elif line[0].isspace():
                sounds[-1].layers.append(parse_layer(line))
            elif re.fullmatch(r"\w+:", line.strip()):
                sounds.append(Sound(line.strip()[:-1], file, dict(defaults)))
            else:
                raise ValueError("expected 'Name:' or a setting")
        except (ValueError, IndexError) as error:
            raise BakeError(f"{file}:{number}: {error}") from error
    return sounds


def run(*command):
    result = subprocess.run([str(word) for word in command], capture_output=True, text=True)
    if result.returncode != 0 or (command[0] == "abc2midi" and "Error" in result.stdout):
        raise BakeError(f"{command[0]}: {(result.stdout + result.stderr).strip()}")
    return result.stderr


def sox(inputs, output, effects=""):
    """Work files hold 32 bits, so there is precision to spare for the headroom that every step leaves."""
    run("sox", "-R", *inputs, "-b", "32", output, *effects.split())


def envelope(kind, seconds):
    return {
        "hit": f"fade t 0.002 fade t 0 {seconds} {seconds * 0.98} fade t 0 {seconds} {seconds * 0.98}",
        "swell": f"fade h {seconds * 0.4} {seconds} {seconds * 0.59}",
        "hold": f"fade h 0.008 {seconds} {min(0.06, seconds / 2)}",
        "bed": f"fade q 1 {seconds} 1",
    }[kind]


def synthesise(_sound, layer, output):
    seconds, wave, *rest = layer.arguments
    if wave == "air":  # Low noise times a gliding sine is a band of noise that glides.
        glide, width = rest
        signal = f"synth {seconds} whitenoise gain -6 lowpass {width} lowpass {width} synth {seconds} sine fmod {glide}"
    else:
        signal = f"synth {seconds} {wave} {' '.join(rest)}"
    sox(["-r", RATE, "-n"], output, f"{signal} gain -6 {envelope(layer.kind, float(seconds))}")


def perform(score, output):
    midi = output.with_suffix(".mid")
    run("abc2midi", score, "-o", midi)
    run("fluidsynth", "-niq", "-R0", "-C0", "-g0.25", "-Ofloat", f"-r{RATE}", "-F", output, SOUNDFONT, midi)


def play_score(sound, layer, output):
    perform(sound.file.parent / layer.arguments[0], output)


def play_notes(_sound, layer, output):
    program, tempo, *notes = layer.arguments
    instrument = "channel 10" if program == "drums" else f"program {program}"
    score = output.with_suffix(".abc")
    score.write_text(f"X:1\nM:none\nL:1/16\nQ:1/4={tempo}\nK:C\n%%MIDI {instrument}\n!ff!{' '.join(notes)} z16\n")
    perform(score, output)


def speak(sound, layer, output):
    pitch, speed, *words = layer.arguments
    run("espeak-ng", "-z", "-a70", "-v", sound.settings["voice"], "-p", pitch, "-s", speed, "-w", output, " ".join(words))


SOURCES = {
    **dict.fromkeys(("hit", "swell", "hold", "bed"), synthesise),
    "notes": play_notes,
    "score": play_score,
    "say": speak,
}


def render_layer(sound, layer, stem):
    """One file for each time at which the layer sounds."""
    raw, shaped = Path(f"{stem}-raw.wav"), Path(f"{stem}.wav")
    SOURCES[layer.kind](sound, layer, raw)
    trim = TRIM_START if layer.kind in ("notes", "say") else ""
    form = f"gain -n -12 channels {sound.settings['channels']} rate {RATE} {trim}"
    sox([raw], shaped, f"{form} {layer.effects} gain -n {layer.gain - 20}")
    for index, time in enumerate(layer.times):
        placed = Path(f"{stem}-{index}.wav")
        sox([shaped], placed, f"pad {time} 2")
        yield placed


def mix(files, output, effects=""):
    sox(files if len(files) == 1 else ["-m", *[word for file in files for word in ("-v", "1", file)]], output, effects)


def fold_into_loop(file, seconds, output):
    """What rings on past the loop's end is laid over its start, so the join is as smooth as any other moment."""
    frames = round(seconds * RATE)
    body, tail = output.with_name("body.wav"), output.with_name("tail.wav")
    sox([file], body, f"pad 0 {frames}s trim 0 {frames}s")
    sox([file], tail, f"pad 0 {frames}s trim {frames}s {frames}s")
    mix([body, tail], output)


def levelling_gain(file, level):
    """Brings the loudest tenth of a second to `level`, as far as the peak allows."""
    stats = run("sox", file, "-n", "pad", "0.5", "0.5", "stats", "-w", "0.1")
    peak, loudest = (float(re.search(rf"{label} dB\s+(\S+)", stats)[1]) for label in ("Pk lev", "RMS Pk"))
    if peak < -90:
        raise BakeError("it is silent")
    return min(level - loudest, PEAK_DB - peak)


def bake(sound, result):
    with tempfile.TemporaryDirectory(dir=CACHE) as folder:
        mixed, whole, flac = (Path(folder, name) for name in ("mixed.wav", "whole.wav", "sound.flac"))
        try:
            files = [f for i, layer in enumerate(sound.layers) for f in render_layer(sound, layer, f"{folder}/{i}")]
            mix(files, mixed, f"highpass 35 {sound.settings['finish']}")
            if sound.settings["loop"]:
                fold_into_loop(mixed, float(sound.settings["loop"]), whole)
            else:
                sox([mixed], whole, f"gain -n -3 {TRIM_END}")
            gain = levelling_gain(whole, float(sound.settings["level"]))
            run("sox", "-D", whole, "-b", "16", "-C", "2", flac, "gain", gain)
        except BakeError as error:
            raise BakeError(f"{sound.file}: {sound.name}: {error}") from error
        flac.replace(result)  # Atomic: another checkout may be baking the same sound.


def install(sound, baker, folder):
    digest = sound.digest(baker)
    target, stamp = folder / f"{sound.name}.flac", folder / f"{sound.name}.digest"
    if target.exists() and stamp.exists() and stamp.read_text() == digest:
        return
    cached = CACHE / f"{digest}.flac"
    if not cached.exists():
        bake(sound, cached)
    partial = folder / f".{sound.name}.{os.getpid()}"
    shutil.copyfile(cached, partial)
    partial.replace(target)
    stamp.write_text(digest)


def main(data, baked):
    sounds = [sound for file in sorted(Path(data, "sound").glob("*.sounds")) for sound in parse(file)]
    folder = Path(baked, "sound")
    folder.mkdir(parents=True, exist_ok=True)
    CACHE.mkdir(parents=True, exist_ok=True)
    baker = Path(__file__).read_bytes()
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(lambda sound: install(sound, baker, folder), sounds))
    names = {sound.name for sound in sounds}
    for file in folder.glob("[!.]*"):
        if file.stem not in names:
            file.unlink()


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: bake_sound.py DATA BAKED")
    try:
        main(*sys.argv[1:])
    except (BakeError, OSError) as failure:
        sys.exit(f"bake_sound: {failure}")
