#!/usr/bin/env python3
"""Finds a scripted input that plays a level from its start to its exit.

The game is deterministic for a seed and an input script, so a route can be
searched for by running the real program: the route grows window by window,
each window choosing the move (run, jump, wait, step back, turn) whose outcome
after a short run ahead, with or without a jump, is best: alive, out of pits,
further right and higher up, with fewer enemies standing. A window where no
move survives sends the search back to the next best move of the window before.
The player keeps firing; shots fly from the muzzle through the pointer, so each
window puts the pointer level with an enemy's chest ahead of the player,
wherever the camera has the player on the screen. Used to write the end-to-end
test's input; run it again when a level changes:

    tools/route/find_route.py build/game level1 > tests/fixtures/routes/level1.json
"""
import concurrent.futures
import json
import subprocess
import sys
import tempfile

WINDOW = 30
# Games run side by side while a window's moves are tried.
RUNS_AT_ONCE = 6
LOOKAHEAD = 45
# Windows without progress after which the furthest move that survives is
# taken, even if it leads down from a height.
PATIENCE = 6
# Pressed for most of each period: an automatic weapon fires all along, a
# semi-automatic one once per press.
FIRE_EVERY = 15
FIRE_HELD = 12
# The pointer's place from the player's feet on the 1280x720 screen (pixels,
# origin bottom left): far enough ahead that the line from the muzzle is level,
# at the height of an enemy's chest, and on the screen.
AIM_AHEAD = 500
AIM_UP = 45
SCREEN = (1280, 720)
# A player's feet this far below the ground's top are in a pit.
PIT_TOP = -0.05
# The rifle lying near the start is in the inventory by then; Tab takes it up.
SWITCH_AT = 130


def fire_events(last):
    events = [{"frame": SWITCH_AT, "down": "Tab"}, {"frame": SWITCH_AT + 2, "up": "Tab"}]
    for frame in range(10, last, FIRE_EVERY):
        events += [{"frame": frame, "down": "Mouse0"}, {"frame": frame + FIRE_HELD, "up": "Mouse0"}]
    return events


def aim(start, report, ahead):
    """The pointer event at `start`: `ahead` pixels to the right of the player (left when negative)."""
    player = report["player"]
    x, y = player["screen"] if player and player["screen"] else (SCREEN[0] / 2, SCREEN[1] / 2)
    point = [min(max(round(x) + ahead, 0), SCREEN[0] - 1), min(max(round(y) + AIM_UP, 0), SCREEN[1] - 1)]
    return {"frame": start, "mouse": point}


def jump(at):
    return [{"frame": at, "down": "Space"}, {"frame": at + 2, "up": "Space"}]


def continuations(start):
    """After a window the player runs on, and may jump at once, so a move is judged by where it can lead:
    a run to a pit's edge is good if a jump there clears the pit."""
    run_on = [{"frame": start, "up": "A"}, {"frame": start, "down": "D"}]
    return [run_on, run_on + jump(start)]


def moves(start, report):
    """The candidate moves of the window starting at `start`, by name: key and pointer events."""
    forward = aim(start, report, AIM_AHEAD)
    run = [forward, {"frame": start, "down": "D"}]
    return {
        "run": run,
        "jump": run + jump(start),
        "late-jump": run + jump(start + WINDOW // 2),
        # From a standstill the take-off point of a pit's edge may be reached only near the window's end.
        "end-jump": run + jump(start + WINDOW - 2),
        "wait": [forward, {"frame": start, "up": "D"}],
        "back": [forward, {"frame": start, "up": "D"}, {"frame": start, "down": "A"},
                 {"frame": start + WINDOW - 1, "up": "A"}],
        # Enemies run past or drop in behind; the player turns and fires at them.
        "turn": [aim(start, report, -AIM_AHEAD), {"frame": start, "up": "D"}],
    }


def play(game, level, events, frames):
    # Each run gets a fresh profile, so runs side by side cannot see each other's.
    with tempfile.NamedTemporaryFile("w", suffix=".json") as script, tempfile.TemporaryDirectory() as profile:
        json.dump(sorted(events, key=lambda e: e["frame"]), script)
        script.flush()
        out = subprocess.run([game, "--headless", "--level", level, "--profile-dir", profile, "--input", script.name,
                              "--frames", str(frames)], capture_output=True, text=True, check=True).stdout
    return json.loads(out)


def alive(report):
    player = report["player"]
    return report["level_completed"] or (player and not player["dead"] and player["y"] >= PIT_TOP)


def score(report):
    player = report["player"]
    if report["level_completed"]:
        return 1e6 - report["frames"]
    # Below the ground's top there is only a pit's floor to land on, or a pit's edge to hang on.
    if not player or player["dead"] or player["y"] < PIT_TOP:
        return -1e6
    # Height counts on the way up a lift, not on a step to jump down from.
    climb = 10 * player["y"] if player["y"] > 1.5 else 0
    # An enemy left standing fires on, also from behind: felling one is worth a few steps.
    return player["x"] + climb + 0.05 * player["health"] - 3 * report["enemies_alive"]


def choices(outcomes, scores):
    """The surviving outcomes of a window, best first. After PATIENCE windows without progress the
    furthest survivor goes first, even if it leads down from a height."""
    best = max(outcome[0] for outcome in outcomes)
    stalled = len(scores) >= PATIENCE and best <= max(scores[-PATIENCE:]) + 0.5
    survivors = [outcome for outcome in outcomes if alive(outcome[3])]
    if stalled:
        return sorted(survivors, key=lambda o: o[3]["player"]["x"] if o[3]["player"] else 1e9, reverse=True)
    return sorted(survivors, key=lambda o: o[0], reverse=True)


def main():
    game, level = sys.argv[1], sys.argv[2]
    limit = int(sys.argv[3]) if len(sys.argv) > 3 else 6000
    route = []
    frame = 3
    scores = []
    report = play(game, level, [], frame)
    # The windows chosen so far, each with the route and scores before it and its choices not yet tried;
    # a window none of whose moves survives sends the search back to the next choice of the one before.
    chosen = []
    budget = 4 * limit // WINDOW
    candidates = concurrent.futures.ThreadPoolExecutor(max_workers=RUNS_AT_ONCE)
    while frame < limit and budget > 0 and not report["level_completed"]:
        budget -= 1
        end = frame + WINDOW + LOOKAHEAD
        options = moves(frame, report)
        runs = {name: [candidates.submit(play, game, level, fire_events(end) + route + events + ahead, end)
                       for ahead in continuations(frame + WINDOW)] for name, events in options.items()}
        outcomes = [max(((score(run.result()), name, options[name], run.result()) for run in ways), key=lambda o: o[0])
                    for name, ways in runs.items()]
        left = choices(outcomes, scores)
        while not left and chosen:
            frame, route, scores, left = chosen.pop()
            print(f"frame {frame}: back", file=sys.stderr, flush=True)
        if not left:
            break
        best = left.pop(0)
        chosen.append((frame, route, scores, left))
        route = route + best[2]
        scores = scores + [best[0]]
        frame += WINDOW
        print(f"frame {frame}: {best[1]} ({best[0]:.1f})", file=sys.stderr, flush=True)
        report = play(game, level, fire_events(frame) + route, frame)
    events = sorted(fire_events(frame) + route, key=lambda e: e["frame"])
    json.dump(events, sys.stdout)
    print()
    return 0 if report["level_completed"] else 1


if __name__ == "__main__":
    sys.exit(main())
