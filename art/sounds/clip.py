"""A stretch of mono sound in memory, and the few things that recipes do to one."""

import math
import subprocess
import wave
from array import array
from dataclasses import dataclass


def pipe(command, data=b""):
    arguments = [str(each) for each in command]
    return subprocess.run(arguments, input=data, stdout=subprocess.PIPE, check=True).stdout


def sox(*arguments, data=b""):
    """Runs sox without dither or other randomness, so that a second bake gives the same bytes."""
    return pipe(["sox", "-R", "-D", *arguments], data)


def raw_floats(rate):
    return ["-t", "f32", "-r", rate, "-c", 1, "-"]


def rms(samples):
    return math.sqrt(sum(each * each for each in samples) / len(samples))


@dataclass(frozen=True)
class Clip:
    samples: list  # full scale is -1 to 1
    rate: int

    @staticmethod
    def load(path, rate):
        return Clip(list(array("f", sox(path, *raw_floats(rate)))), rate)

    def save(self, path):
        with wave.open(str(path), "wb") as file:
            file.setparams((1, 2, self.rate, 0, "NONE", ""))
            file.writeframes(array("h", (round(each * 32767) for each in self.samples)))

    def through(self, effects):
        """The clip after a chain of sox effects, written as on sox's command line."""
        stream = raw_floats(self.rate)
        output = sox(*stream, *stream, *effects.split(), data=array("f", self.samples).tobytes())
        return Clip(list(array("f", output)), self.rate)

    def scaled(self, gain):
        return Clip([each * gain for each in self.samples], self.rate)

    def peak(self):
        return max(map(abs, self.samples))

    def with_peak(self, peak):
        return self.scaled(peak / self.peak())

    def trimmed(self, floor):
        """Without the ends that stay below `floor` times the peak, and faded so as not to click."""
        threshold = floor * self.peak()
        audible = [i for i, each in enumerate(self.samples) if abs(each) > threshold]
        kept = self.samples[max(0, audible[0] - self.rate // 200) : audible[-1] + 1]
        fade_in, fade_out = 0.001 * self.rate, 0.015 * self.rate
        last = len(kept) - 1
        faded = [each * min(1, i / fade_in, (last - i) / fade_out) for i, each in enumerate(kept)]
        return Clip(faded, self.rate)
