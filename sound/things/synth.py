#!/usr/bin/env python3
"""Models the effects that no instrument plays: bounces, springs, croaks, gulps and squeaks.

  synth.py NAME OUT      writes raw 32-bit float mono at 44.1 kHz (see shape.py)

Each sound is a few oscillators and filters written out below; the random parts draw from a
fixed seed, so the same file comes out every time.
"""
import array
import math
import random
import sys

RATE = 44100
TAU = 2.0 * math.pi


def seconds(s):
    return int(round(s * RATE))


def sweep(duration, f_start, f_end, shape=math.sin, curve=1.0):
    """An oscillator whose frequency glides from f_start to f_end; curve > 1 glides late."""
    out, phase = [], 0.0
    n = seconds(duration)
    for i in range(n):
        t = (i / n) ** curve
        phase += TAU * (f_start + (f_end - f_start) * t) / RATE
        out.append(shape(phase))
    return out


def triangle(phase):
    x = (phase / TAU) % 1.0
    return 4.0 * abs(x - 0.5) - 1.0


def decay(samples, time_constant, attack=0.002):
    a = seconds(attack)
    return [v * min(1.0, (i + 1) / max(1, a)) * math.exp(-i / (time_constant * RATE))
            for i, v in enumerate(samples)]


def bandpass(samples, centre, q):
    """RBJ biquad band-pass, 0 dB at the centre."""
    w = TAU * centre / RATE
    alpha = math.sin(w) / (2.0 * q)
    b0, b2 = alpha, -alpha
    a0, a1, a2 = 1.0 + alpha, -2.0 * math.cos(w), 1.0 - alpha
    out, x1, x2, y1, y2 = [], 0.0, 0.0, 0.0, 0.0
    for x in samples:
        y = (b0 * x + b2 * x2 - a1 * y1 - a2 * y2) / a0
        out.append(y)
        x2, x1, y2, y1 = x1, x, y1, y
    return out


def lowpass(samples, cutoff):
    k = math.exp(-TAU * cutoff / RATE)
    out, y = [], 0.0
    for x in samples:
        y = (1.0 - k) * x + k * y
        out.append(y)
    return out


def noise(duration, seed):
    rng = random.Random(seed)
    return [rng.uniform(-1.0, 1.0) for _ in range(seconds(duration))]


def add(target, part, start=0.0, scale=1.0):
    offset = seconds(start)
    need = offset + len(part)
    if len(target) < need:
        target.extend([0.0] * (need - len(target)))
    for i, v in enumerate(part):
        target[offset + i] += v * scale
    return target


def hollow(phase):
    # Overtones let a low body be heard on a small speaker that cannot play its fundamental.
    return math.sin(phase) + 0.5 * math.sin(2.0 * phase) + 0.25 * math.sin(3.0 * phase)


def thump(f_start, f_end, duration, time_constant):
    """A rubbery body: a low tone that drops in pitch as it dies."""
    return decay(sweep(duration, f_start, f_end, shape=hollow, curve=0.5), time_constant)


def ball_caught_one():
    # The ball lands in the hands: a soft slap on a hollow rubber body.
    out = thump(400.0, 230.0, 0.30, 0.05)
    slap = decay(bandpass(noise(0.05, 1), 1800.0, 1.2), 0.008)
    return add(out, slap, 0.0, 0.8)


def ball_caught_two():
    # Caught again, higher and brighter, with the little second bounce of the rubber.
    out = thump(560.0, 330.0, 0.22, 0.04)
    add(out, thump(500.0, 320.0, 0.14, 0.03), 0.11, 0.45)
    slap = decay(bandpass(noise(0.04, 2), 2600.0, 1.5), 0.006)
    return add(out, slap, 0.0, 0.7)


def bunny_jump():
    # A cartoon spring: the pitch leaps up while it wobbles, then settles.
    out, phase = [], 0.0
    n = seconds(0.5)
    for i in range(n):
        t = i / n
        f = 220.0 + 480.0 * (1.0 - math.exp(-6.0 * t)) + 35.0 * math.sin(TAU * 18.0 * i / RATE)
        phase += TAU * f / RATE
        out.append(math.sin(phase) + 0.35 * math.sin(2.0 * phase))
    return decay(out, 0.16, attack=0.004)


def frog_croak(seed, f0):
    # A croak is a buzz of throat pulses through a hollow mouth, rising a little.
    rng = random.Random(seed)
    out, phase = [], 0.0
    n = seconds(0.28)
    for i in range(n):
        t = i / n
        phase += TAU * (f0 * (1.0 + 0.25 * t) * (1.0 + 0.02 * rng.uniform(-1, 1))) / RATE
        pulse = 1.0 if (phase / TAU) % 1.0 < 0.18 else 0.0
        gate = 0.5 - 0.5 * math.cos(TAU * 28.0 * i / RATE)   # the croak's rattle
        out.append((pulse - 0.18) * gate * math.sin(math.pi * t))
    return add(bandpass(out, 620.0, 3.0), bandpass(out, 1500.0, 4.0), 0.0, 0.5)


def frog_tv():
    # "Ribbit, ribbit": two croaks, the second a bit higher, like a cartoon frog.
    out = frog_croak(3, 95.0)
    return add(out, frog_croak(4, 118.0), 0.42)


def door_creak():
    # The latch clicks, then the hinge creaks: a stick-slip buzz whose rate wanders.
    rng = random.Random(5)
    latch = decay(bandpass(noise(0.03, 6), 3000.0, 2.0), 0.006)
    out, phase, wobble = [], 0.0, 0.0
    n = seconds(0.8)
    for i in range(n):
        t = i / n
        # The hinge grips and slips ever faster as the door swings, then slows as it stops.
        wobble = 0.999 * wobble + 0.02 * rng.uniform(-1, 1)
        rate = (40.0 + 170.0 * math.sin(math.pi * t) ** 1.5) * (1.0 + 0.35 * wobble)
        phase += rate / RATE
        tick = 1.0 if phase % 1.0 < rate / RATE else 0.0
        out.append(tick * math.sin(math.pi * t) ** 0.5 * (1.0 + 0.5 * wobble))
    creak = add(bandpass(out, 1150.0, 9.0), bandpass(out, 2450.0, 12.0), 0.0, 0.7)
    result = add([], latch, 0.0, 0.6)
    return add(result, [v * 2.5 for v in creak], 0.08)


def gulp():
    # One swallow: the water's bubble pops in the throat (a quick rising tone) over a low gulp.
    bloop = decay(sweep(0.09, 520.0, 1150.0, curve=2.0), 0.03, attack=0.004)
    body = decay(sweep(0.18, 330.0, 190.0, shape=hollow), 0.05, attack=0.01)
    out = add([], body, 0.0, 0.8)
    return add(out, bloop, 0.04, 0.6)


def squeak(f_start, f_end, duration, seed):
    rng = random.Random(seed)
    out, phase = [], 0.0
    n = seconds(duration)
    for i in range(n):
        t = i / n
        f = f_start + (f_end - f_start) * math.sin(math.pi * 0.5 * t)
        f *= 1.0 + 0.01 * rng.uniform(-1, 1)
        phase += TAU * f / RATE
        out.append(triangle(phase) * math.sin(math.pi * t) ** 0.6)
    return bandpass(out, 2200.0, 1.0)


def toy_squeak():
    # The teddy is squeezed (the air squeals up) and let go (a shorter, lower squeak).
    out = squeak(1500.0, 2600.0, 0.22, 7)
    return add(out, squeak(1900.0, 1300.0, 0.16, 8), 0.3, 0.8)


def bubble_pop(rng):
    # A bubble's ring rises in pitch as it closes; a soap bubble's is small and bright.
    f = rng.uniform(700.0, 1700.0)
    d = rng.uniform(0.025, 0.06)
    return decay(sweep(d, f, f * rng.uniform(1.4, 2.0), curve=1.5), d / 3.0, attack=0.001)


def bubble_set(seed):
    rng = random.Random(seed)
    return [bubble_pop(rng) for _ in range(20)]


def slide_down():
    # A slide whistle falling away as the carried thing flies home.
    out = sweep(0.32, 1400.0, 520.0, curve=0.7)
    shaped = [v * (0.5 - 0.5 * math.cos(math.pi * min(1.0, i / seconds(0.03))))
              * (1.0 - i / len(out)) ** 0.7 for i, v in enumerate(out)]
    breath = lowpass(bandpass(noise(0.32, 9), 1200.0, 0.8), 3000.0)
    return add(shaped, [v * (1.0 - i / len(breath)) for i, v in enumerate(breath)], 0.0, 0.3)


def write(path, samples):
    with open(path, "wb") as f:
        array.array("f", samples).tofile(f)


SOUNDS = {
    "ball-one": ball_caught_one,
    "ball-two": ball_caught_two,
    "bunny-jump": bunny_jump,
    "frog-tv": frog_tv,
    "door-creak": door_creak,
    "gulp": gulp,
    "toy-squeak": toy_squeak,
    "slide-down": slide_down,
}


def main(argv):
    name, out = argv[1], argv[2]
    if name.startswith("bubble-"):
        # bubble-N: the N-th of a fixed set of twenty bubbles.
        write(out, bubble_set(10)[int(name.split("-")[1])])
    else:
        write(out, SOUNDS[name]())


if __name__ == "__main__":
    main(sys.argv)
