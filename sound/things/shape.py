#!/usr/bin/env python3
"""Shapes the effects: mixing, loop seams, trimming and levels.

Every file is raw 32-bit float, mono, 44.1 kHz, so that sox can write and read it directly.

  shape.py mix OUT SECONDS PART...       parts laid on a line; SECONDS 0 means "as long as needed"
  shape.py ring OUT PERIOD PART...       parts laid on a circle of PERIOD seconds (a seamless loop)
  shape.py oneshot IN OUT GAIN [MAX]     trimmed, faded and levelled one-shot, at most MAX seconds
  shape.py loop IN OUT PERIOD GAIN MODE [START]
                                         a loop of PERIOD seconds cut from IN at START; MODE "fold"
                                         adds what rings past the period onto the start, "blend"
                                         cross-fades it (for a steady sound that never falls silent)
  shape.py stats IN LOOP                 seconds, RMS and peak in dBFS, and the step at the seam

A PART is FILE[@SECONDS[@DB]]: the file, where it starts and how much louder (or softer) it is.
"""
import array
import math
import sys

RATE = 44100
# Effects sit at -20 dBFS RMS and -6 dBFS peak, whichever is stricter, lowered by the gain
# that the game plays them with where it is above 1, so that no effect clips at its gain.
RMS_TARGET_DB = -20.0
PEAK_TARGET_DB = -6.0
CODEC_MARGIN_DB = 0.7       # the Vorbis encoding rings up to about this much over the peak
LEAD_THRESHOLD_DB = -50.0   # below the peak: where a one-shot starts
TAIL_THRESHOLD_DB = -60.0   # below the peak: where its ring has died away
FADE_IN_S = 0.001
FADE_OUT_S = 0.02
CUT_FADE_S = 0.08           # a ring cut short dies away over this long
BLEND_S = 0.25


def read(path):
    data = array.array("f")
    with open(path, "rb") as f:
        data.frombytes(f.read())
    return list(data)


def write(path, samples):
    with open(path, "wb") as f:
        array.array("f", samples).tofile(f)


def db(value):
    return 20.0 * math.log10(value) if value > 0 else -200.0


def parse_part(text):
    fields = text.split("@")
    start = float(fields[1]) if len(fields) > 1 else 0.0
    scale = 10.0 ** (float(fields[2]) / 20.0) if len(fields) > 2 else 1.0
    return read(fields[0]), int(round(start * RATE)), scale


def mix(out, seconds, parts):
    parts = [parse_part(p) for p in parts]
    length = int(round(float(seconds) * RATE))
    if length == 0:
        length = max(offset + len(data) for data, offset, _ in parts)
    line = [0.0] * length
    for data, offset, scale in parts:
        for i, value in enumerate(data[: max(0, length - offset)]):
            line[offset + i] += value * scale
    write(out, line)


def ring(out, period, parts):
    length = int(round(float(period) * RATE))
    circle = [0.0] * length
    for data, offset, scale in (parse_part(p) for p in parts):
        for i, value in enumerate(data):
            circle[(offset + i) % length] += value * scale
    write(out, circle)


def level_scale(samples, gain):
    # A gain above 1 lowers both targets by as many dB as the gain raises the sound.
    drop = db(gain) if gain > 1.0 else 0.0
    rms = math.sqrt(sum(v * v for v in samples) / len(samples))
    peak = max(abs(v) for v in samples)
    return min(10.0 ** ((RMS_TARGET_DB - drop - db(rms)) / 20.0),
               10.0 ** ((PEAK_TARGET_DB - CODEC_MARGIN_DB - drop - db(peak)) / 20.0))


def oneshot(src, out, gain, longest="0"):
    samples = read(src)
    peak = max(abs(v) for v in samples)
    lead = peak * 10.0 ** (LEAD_THRESHOLD_DB / 20.0)
    tail = peak * 10.0 ** (TAIL_THRESHOLD_DB / 20.0)
    first = next(i for i, v in enumerate(samples) if abs(v) > lead)
    last = max(i for i, v in enumerate(samples) if abs(v) > tail)
    samples = samples[max(0, first - int(0.002 * RATE)): last + 1]
    fade_in = int(FADE_IN_S * RATE)
    fade_out = min(int(FADE_OUT_S * RATE), len(samples) // 4)
    cut = int(float(longest) * RATE)
    if 0 < cut < len(samples):
        # Played again at once in the game: the ring must be over before the next start.
        samples = samples[:cut]
        fade_out = min(int(CUT_FADE_S * RATE), cut // 3)
    for i in range(fade_in):
        samples[i] *= i / fade_in
    for i in range(fade_out):
        samples[-1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / fade_out)
    scale = level_scale(samples, float(gain))
    write(out, [v * scale for v in samples])


def loop(src, out, period, gain, mode, start="0"):
    samples = read(src)
    begin = int(round(float(start) * RATE))
    length = int(round(float(period) * RATE))
    body = samples[begin: begin + length]
    rest = samples[begin + length:]
    if mode == "fold":
        # The ring of the last notes belongs to the first bar of the next pass.
        for i, value in enumerate(rest):
            body[i % length] += value
    elif mode == "blend":
        # The next pass starts where this one ends: the start fades into what followed the cut.
        blend = int(BLEND_S * RATE)
        for i in range(blend):
            w = 0.5 - 0.5 * math.cos(math.pi * i / blend)
            body[i] = body[i] * w + rest[i] * (1.0 - w)
    else:
        sys.exit("unknown loop mode " + mode)
    scale = level_scale(body, float(gain))
    write(out, [v * scale for v in body])


def stats(src, looping):
    samples = read(src)
    rms = math.sqrt(sum(v * v for v in samples) / len(samples))
    peak = max(abs(v) for v in samples)
    line = "%.2f s  RMS %.1f dB  peak %.1f dB" % (len(samples) / RATE, db(rms), db(peak))
    if looping == "1":
        # Going round the seam should look like any other step of the sound.
        x = samples
        step = abs(x[0] - x[-1])
        bend = max(abs(x[0] - 2 * x[-1] + x[-2]), abs(x[1] - 2 * x[0] + x[-1]))
        steps = sorted(abs(x[i] - x[i - 1]) for i in range(1, len(x)))
        bends = sorted(abs(x[i] - 2 * x[i - 1] + x[i - 2]) for i in range(2, len(x)))
        line += "  seam step %.4f of usual %.4f, slope change %.4f of usual %.4f" % (
            step, steps[int(0.99 * len(steps))], bend, bends[int(0.99 * len(bends))])
    print(line)


def main(argv):
    command, args = argv[1], argv[2:]
    if command == "mix":
        mix(args[0], args[1], args[2:])
    elif command == "ring":
        ring(args[0], args[1], args[2:])
    elif command == "oneshot":
        oneshot(*args)
    elif command == "loop":
        loop(*args)
    elif command == "stats":
        stats(*args)
    else:
        sys.exit("unknown command " + command)


if __name__ == "__main__":
    main(sys.argv)
