#!/usr/bin/env python3
"""Finds a scripted input that plays a level from its start to its exit.

The game is deterministic for a seed and an input script, so a route can be
searched for by running the real program: the route grows window by window,
each window choosing the move (run, jump, wait, step back) whose outcome after
a short run ahead is best: alive, out of pits, further right and higher up. The player keeps
firing straight ahead. Used to write the end-to-end test's input; run it again
when a level changes:

    tools/route/find_route.py build/game level1 > tests/fixtures/routes/level1.json
"""
import json
import subprocess
import sys
import tempfile

WINDOW = 30
LOOKAHEAD = 45
# Windows without progress after which the furthest move that survives is
# taken, even if it leads down from a height.
PATIENCE = 6
# Pressed for most of each period: an automatic weapon fires all along, a
# semi-automatic one once per press.
FIRE_EVERY = 15
FIRE_HELD = 12
AIM = [1200, 225]
# The rifle lying near the start is in the inventory by then; Tab takes it up.
SWITCH_AT = 130


def fire_events(last):
    events = [{"frame": 2, "mouse": AIM}, {"frame": SWITCH_AT, "down": "Tab"}, {"frame": SWITCH_AT + 2, "up": "Tab"}]
    for frame in range(10, last, FIRE_EVERY):
        events += [{"frame": frame, "down": "Mouse0"}, {"frame": frame + FIRE_HELD, "up": "Mouse0"}]
    return events


def moves(start):
    """The candidate moves of one window starting at `start`: key events and a name."""
    run = [{"frame": start, "down": "D"}]
    jump = lambda at: [{"frame": at, "down": "Space"}, {"frame": at + 2, "up": "Space"}]
    return {
        "run": run,
        "jump": run + jump(start),
        "late-jump": run + jump(start + WINDOW // 2),
        "wait": [{"frame": start, "up": "D"}],
        "back": [{"frame": start, "up": "D"}, {"frame": start, "down": "A"}, {"frame": start + WINDOW - 1, "up": "A"}],
    }


def play(game, level, events, frames, profile):
    with tempfile.NamedTemporaryFile("w", suffix=".json") as script:
        json.dump(sorted(events, key=lambda e: e["frame"]), script)
        script.flush()
        out = subprocess.run([game, "--headless", "--level", level, "--profile-dir", profile, "--input", script.name,
                              "--frames", str(frames)], capture_output=True, text=True, check=True).stdout
    subprocess.run(["rm", "-rf", profile], check=True)
    return json.loads(out)


def alive(report):
    player = report["player"]
    return report["level_completed"] or (player and not player["dead"] and player["y"] >= -0.3)


def score(report):
    player = report["player"]
    if report["level_completed"]:
        return 1e6 - report["frames"]
    # Below the ground's top there is only a pit's floor to land on.
    if not player or player["dead"] or player["y"] < -0.3:
        return -1e6
    # Height counts on the way up a lift, not on a step to jump down from.
    climb = 10 * player["y"] if player["y"] > 1.5 else 0
    return player["x"] + climb + 0.05 * player["health"]


def main():
    game, level = sys.argv[1], sys.argv[2]
    limit = int(sys.argv[3]) if len(sys.argv) > 3 else 6000
    profile = tempfile.mkdtemp()
    route = []
    frame = 3
    scores = []
    while frame < limit:
        outcomes = []
        for name, events in moves(frame).items():
            # After the window the player runs on, so a move is judged by where it leads.
            ahead = [{"frame": frame + WINDOW, "up": "A"}, {"frame": frame + WINDOW, "down": "D"}]
            report = play(game, level, fire_events(frame + WINDOW + LOOKAHEAD) + route + events + ahead,
                          frame + WINDOW + LOOKAHEAD, profile)
            outcomes.append((score(report), name, events, report))
        best = max(outcomes, key=lambda o: o[0])
        stalled = len(scores) >= PATIENCE and best[0] <= max(scores[-PATIENCE:]) + 0.5
        survivors = [o for o in outcomes if alive(o[3])]
        if stalled and survivors:
            best = max(survivors, key=lambda o: o[3]["player"]["x"] if o[3]["player"] else 1e9)
        scores.append(best[0])
        route += best[2]
        frame += WINDOW
        print(f"frame {frame}: {best[1]} ({best[0]:.1f})", file=sys.stderr, flush=True)
        report = play(game, level, fire_events(frame) + route, frame, profile)
        if report["level_completed"]:
            break
    events = sorted(fire_events(frame) + route, key=lambda e: e["frame"])
    json.dump(events, sys.stdout)
    print()
    return 0 if report["level_completed"] else 1


if __name__ == "__main__":
    sys.exit(main())
