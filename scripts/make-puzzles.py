#!/usr/bin/env python3
"""Make the sample puzzles bundled under puzzles/.

Every puzzle is made here from scratch: a random full grid is built by
backtracking, then givens are taken away one by one (in 180-degree symmetric
pairs) for as long as the puzzle keeps exactly one solution and stays within
its grade.  The run is deterministic: the same seed gives the same files.

Grades, measured the way the game plays:

  easy     the auto-fill alone (repeatedly placing every cell that has a single
           candidate in its row, column and box) completes the board.
  medium   the auto-fill stalls; a few player moves, each one a hidden single
           (a digit with only one free cell in a row, column or box), with the
           auto-fill after each, complete it.
  hard     the auto-fill stalls and the player needs many moves, or a step
           harder than a hidden single.
  deadend  givens that break no rule, but some empty cell has no candidate
           at all from the start; it has no solution.

Usage: scripts/make-puzzles.py [output directory, default puzzles/ of the repo]
Not run by the build; rerun it by hand and commit the files it writes.
"""

import os
import random
import sys

SEED = 20240607
ALL = 0x3FE  # bits 1..9

ROW = [i // 9 for i in range(81)]
COL = [i % 9 for i in range(81)]
BOX = [(i // 27) * 3 + (i % 9) // 3 for i in range(81)]
UNITS = ([[r * 9 + c for c in range(9)] for r in range(9)] +
         [[r * 9 + c for r in range(9)] for c in range(9)] +
         [[(b // 3) * 27 + (b % 3) * 3 + (k // 3) * 9 + k % 3 for k in range(9)]
          for b in range(9)])
PEERS = [sorted({j for u in UNITS if i in u for j in u} - {i}) for i in range(81)]


def used(board, i):
    mask = 0
    for j in PEERS[i]:
        if board[j]:
            mask |= 1 << board[j]
    return mask


def candidates(board, i):
    return ALL & ~used(board, i)


def popcount(x):
    return bin(x).count("1")


def digits(mask):
    return [d for d in range(1, 10) if mask >> d & 1]


def breaks_no_rule(board):
    return all(not board[i] or not (used(board, i) >> board[i] & 1) for i in range(81))


def count_solutions(board, limit=2):
    """Backtracking over the cell with the fewest candidates; stops at limit."""
    board = list(board)
    found = 0

    def search():
        nonlocal found
        best, best_mask, best_n = -1, 0, 10
        for i in range(81):
            if not board[i]:
                mask = candidates(board, i)
                n = popcount(mask)
                if n < best_n:
                    best, best_mask, best_n = i, mask, n
                    if n <= 1:
                        break
        if best < 0:
            found += 1
            return
        for d in digits(best_mask):
            board[best] = d
            search()
            if found >= limit:
                break
        board[best] = 0

    search()
    return found


def full_grid(rng):
    board = [0] * 81

    def fill(i):
        if i == 81:
            return True
        ds = digits(candidates(board, i))
        rng.shuffle(ds)
        for d in ds:
            board[i] = d
            if fill(i + 1):
                return True
        board[i] = 0
        return False

    fill(0)
    return board


def auto_fill(board):
    """The game's auto-fill: passes in reading order, each placing every cell
    with exactly one candidate, until a pass places nothing."""
    board = list(board)
    placed = True
    while placed:
        placed = False
        for i in range(81):
            if not board[i]:
                mask = candidates(board, i)
                if popcount(mask) == 1:
                    board[i] = mask.bit_length() - 1
                    placed = True
    return board


def hidden_singles(board):
    """Every (cell, digit) that is the only place for the digit in some unit."""
    found = {}
    for unit in UNITS:
        places = {}
        for i in unit:
            if not board[i]:
                for d in digits(candidates(board, i)):
                    places.setdefault(d, []).append(i)
        for d, cells in places.items():
            if len(cells) == 1:
                found[cells[0]] = d
    return found


def player_moves(givens, solution):
    """Moves a player needs when each move is a hidden single followed by the
    auto-fill; greedy, taking the move after which the auto-fill places the
    most.  Gives (moves, True) when the board is completed this way, or
    (moves so far, False) when no hidden single is left."""
    board = auto_fill(givens)
    moves = 0
    while 0 in board:
        best = None
        for i, d in hidden_singles(board).items():
            assert solution[i] == d
            trial = list(board)
            trial[i] = d
            trial = auto_fill(trial)
            left = trial.count(0)
            if best is None or left < best[0]:
                best = (left, trial)
        if best is None:
            return moves, False
        board = best[1]
        moves += 1
    return moves, True


def min_free_moves(givens, solution, most):
    """The fewest placements of solution digits (any cells, auto-fill after
    the lot) that let the auto-fill complete the board, when at most `most`;
    otherwise most + 1."""
    start = auto_fill(givens)
    if 0 not in start:
        return 0
    empty = [i for i in range(81) if not start[i]]

    def completes(cells):
        trial = list(start)
        for i in cells:
            trial[i] = solution[i]
        return 0 not in auto_fill(trial)

    if most >= 1 and any(completes([a]) for a in empty):
        return 1
    if most >= 2 and any(completes([a, b]) for k, a in enumerate(empty) for b in empty[k + 1:]):
        return 2
    return min(most, 2) + 1


def grade_of(givens, solution):
    if 0 not in auto_fill(givens):
        return "easy", 0
    moves, done = player_moves(givens, solution)
    if done and moves <= 4:
        return "medium", moves
    if not done or moves >= 8:
        return "hard", moves
    return "between", moves


def reduce(solution, rng, keep):
    """Take givens away in symmetric pairs while keep(board) holds."""
    board = list(solution)
    cells = list(range(41))
    rng.shuffle(cells)
    for i in cells:
        trial = list(board)
        trial[i] = trial[80 - i] = 0
        if keep(trial):
            board = trial
    return board


def make_easy(rng):
    solution = full_grid(rng)
    # The auto-fill completing the board also proves the solution unique.
    return reduce(solution, rng, lambda b: 0 not in auto_fill(b)), solution


def make_unique(rng):
    solution = full_grid(rng)
    return reduce(solution, rng, lambda b: count_solutions(b) == 1), solution


def make_medium(rng, lo, hi, fewest):
    """Remove givens while the puzzle stays unique and a player can finish it
    with hidden singles in at most hi moves; accept it at lo moves or more,
    when even the luckiest placements need at least `fewest` moves."""
    while True:
        solution = full_grid(rng)

        def keep(b):
            if count_solutions(b) != 1:
                return False
            moves, done = player_moves(b, solution)
            return done and moves <= hi

        board = reduce(solution, rng, keep)
        moves, done = player_moves(board, solution)
        if done and lo <= moves <= hi and min_free_moves(board, solution, fewest) >= fewest:
            return board, solution


def make_hard(rng):
    while True:
        board, solution = make_unique(rng)
        grade, _ = grade_of(board, solution)
        if grade == "hard" and min_free_moves(board, solution, 2) > 2:
            return board, solution


def make_deadend(rng):
    """Start from a unique puzzle, pick an empty cell and add givens, each one
    legal where it stands, until every digit is used around that cell."""
    while True:
        board, _ = make_easy(rng)
        empty = [i for i in range(81) if not board[i]]
        rng.shuffle(empty)
        for target in empty:
            trial = list(board)
            ok = True
            for d in digits(candidates(trial, target)):
                spots = [j for j in PEERS[target]
                         if not trial[j] and candidates(trial, j) >> d & 1]
                if not spots:
                    ok = False
                    break
                trial[rng.choice(spots)] = d
            if ok and breaks_no_rule(trial) and candidates(trial, target) == 0:
                # Nothing else may be a dead end: the lesson is one cell.
                others = [i for i in range(81)
                          if not trial[i] and i != target and candidates(trial, i) == 0]
                if not others:
                    return trial, target


def text(board):
    return "".join(" ".join(str(board[r * 9 + c]) for c in range(9)) + "\r\n"
                   for r in range(9))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "puzzles")
    os.makedirs(out, exist_ok=True)
    rng = random.Random(SEED)

    def plural(n):
        return "%d move%s" % (n, "" if n == 1 else "s")

    made = []  # (file name, board, grade text)

    board, solution = make_medium(rng, 3, 4, 2)
    made.append(("cydokyp1.txt", board, "medium, " + plural(player_moves(board, solution)[0])))

    for n in range(1, 6):
        board, _ = make_easy(rng)
        made.append(("easy-%02d.txt" % n, board, "easy, auto-fill alone"))
    # Numbered from the gentlest up.
    mediums = []
    for n in range(1, 6):
        board, solution = make_medium(rng, (n + 1) // 2, (n + 1) // 2 + 1, 1 + (n > 2))
        mediums.append((player_moves(board, solution)[0], board))
    for n, (moves, board) in enumerate(sorted(mediums, key=lambda m: m[0]), 1):
        made.append(("medium-%02d.txt" % n, board, "medium, " + plural(moves)))
    hards = []
    for n in range(1, 5):
        board, solution = make_hard(rng)
        moves, done = player_moves(board, solution)
        hards.append((not done, moves, board))
    for n, (stuck, moves, board) in enumerate(sorted(hards, key=lambda h: h[:2]), 1):
        what = "needs more than hidden singles" if stuck else plural(moves)
        made.append(("hard-%02d.txt" % n, board, "hard, " + what))
    board, target = make_deadend(rng)
    made.append(("deadend-01.txt", board,
                 "dead end, cell (%d, %d) has no candidate" % (ROW[target] + 1, COL[target] + 1)))

    lines = ["# Bundled puzzles", "",
             "Made by `scripts/make-puzzles.py`. Each file is nine lines of nine numbers,",
             "0 for an empty cell, lines ending in CR LF. *Easy* puzzles are solved by the",
             "auto-fill alone. The moves counted for the others are the hidden singles",
             "(a digit with one free cell left in a row, column or box) a player places,",
             "with the auto-fill run after each; *hard* ones need many such moves or a",
             "step beyond them. Every puzzle but the dead end has exactly one solution.", "",
             "| File | Grade | Empty cells |", "|---|---|---|"]
    for name, board, grade in made:
        with open(os.path.join(out, name), "w", newline="") as f:
            f.write(text(board))
        lines.append("| %s | %s | %d |" % (name, grade, board.count(0)))
    with open(os.path.join(out, "README.md"), "w") as f:
        f.write("\n".join(lines) + "\n")
    for line in lines[lines.index("| File | Grade | Empty cells |"):]:
        print(line)


if __name__ == "__main__":
    main()
