#!/usr/bin/env python3
"""Writes a seeded random-input scenario through salon visits: portrait taps,
tool taps, rubs over the customer, picker drags and page buttons, and taps
on every button of the visit (home, replay, photo, theme, decoration) and
on the close buttons of what they open; a shot at each minute of play.

    tools/scenarios/random_visit.py --seed 7 --minutes 10 > random_visit.txt
    build-asan/salon --headless --scenario random_visit.txt --out shots --data-dir d --fresh-data
"""
import argparse
import random

# Reference-canvas pixels (1080 x 1920, origin top-left).
TOOL_XS = [173, 200, 207, 320, 427, 467, 540, 613, 653, 760, 873, 880, 907]
PICKER_Y = 1665
NEXT, PREVIOUS = (1018, 1625), (62, 1625)
TOP_BUTTONS = [(100, 110), (265, 110), (430, 110), (980, 110), (980, 275), (980, 440), (980, 605)]
PORTRAITS = [(240, 780), (615, 780), (990, 780), (240, 1350), (615, 1350), (990, 1350)]
# Ways out of what the visit buttons and the game open over the salon: the theme shop's and the
# Halloween offer's close buttons, the house video's close button, the rating's "No, thanks", and
# the warning's No and Yes (reset, photo, home), the decoration screen's back button and the daily
# reward's close button. Without them a run that opens one of these spends the rest of its time
# behind it.
CLOSERS = [(1018, 211), (928, 381), (981, 120), (340, 1260), (740, 1260), (100, 110), (977, 281)]


def rub(rnd, out):
    x, y = rnd.randint(120, 960), rnd.randint(150, 1500)
    out.append(f"press {x} {y}")
    for _ in range(rnd.randint(1, 6)):
        x = min(1070, max(10, x + rnd.randint(-350, 350)))
        y = min(1910, max(10, y + rnd.randint(-350, 350)))
        out.append(f"move {x} {y} {rnd.uniform(0.05, 0.5):.2f}")
    out.append("release")
    return 0.8


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--minutes", type=float, default=10)
    a = ap.parse_args()
    rnd = random.Random(a.seed)
    out = [f"# Random input through visits, seed {a.seed}, about {a.minutes} minutes of play.", "wait 11"]
    t = 0.0
    while t < a.minutes * 60:
        r = rnd.random()
        if r < 0.10:
            x, y = rnd.choice(PORTRAITS)
            out.append(f"tap {x} {y}")
            wait = 2.0
        elif r < 0.35:
            out.append(f"tap {rnd.choice(TOOL_XS)} {PICKER_Y + rnd.randint(-60, 60)}")
            wait = rnd.uniform(0.1, 0.8)
        elif r < 0.70:
            wait = rub(rnd, out)
        elif r < 0.80:
            x1 = rnd.randint(50, 1030)
            x2 = min(1070, max(10, x1 + rnd.choice([-1, 1]) * rnd.randint(50, 800)))
            out.append(f"drag {x1} {PICKER_Y} {x2} {PICKER_Y} {rnd.uniform(0.1, 0.6):.2f}")
            wait = rnd.uniform(0.2, 1.5)
        elif r < 0.88:
            out.append("tap %d %d" % rnd.choice([NEXT, PREVIOUS]))
            wait = rnd.uniform(0.1, 1.3)
        elif r < 0.90:
            out.append("tap %d %d" % rnd.choice(TOP_BUTTONS))
            wait = rnd.uniform(0.2, 1.5)
        elif r < 0.97:
            out.append("tap %d %d" % rnd.choice(CLOSERS))
            wait = rnd.uniform(0.3, 1.0)
        else:
            out.append(f"tap {rnd.randint(0, 1079)} {rnd.randint(0, 1919)}")
            wait = rnd.uniform(0.05, 1.0)
        out.append(f"wait {wait:.2f}")
        minute = int(t // 60)
        t += wait + 0.3
        if int(t // 60) > minute:
            out.append(f"shot minute_{minute + 1:02d}.png")
    out.append("shot end.png")
    print("\n".join(out))


if __name__ == "__main__":
    main()
