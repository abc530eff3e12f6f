#!/usr/bin/env python3
"""Damaged data folders for the executable, as a user's disk, hands and tools leave them.

Builds one whole profile with the executable, then folders that each hold that profile with
one file damaged in one way (truncated, bytes flipped, emptied, plain JSON, random bytes,
50 MB, another pass phrase's text, a letter turned into a comma, a directory, a FIFO, a
dangling or looping link, a link to a device), runs the executable on each and checks: no crash, no hang, every other file
byte-identical, the damaged file kept aside (regular files) or left as it is, a log line
naming it, nothing granted (the printed profile never above the whole one's).

  damaged_folders.py EXECUTABLE WORKDIR [--sample N] [--jobs N]

Without --sample every folder is run (over a thousand, by hand); CI runs a sample that covers
every kind of damage."""

import argparse
import base64
import binascii
import concurrent.futures
import os
import random
import shutil
import stat
import subprocess
import sys

TIMEOUT_SECONDS = 120
COPY_MARK = ".unreadable-"
# Files whose empty text is an empty list (the readers take it as written).
LISTS = {"UserPlayers.csv", "UserJerseys.csv", "UserPants.csv", "UserBoots.csv", "UserEmblems.csv",
         "UserAccessories.csv", "UserBasketballs.csv", "UserKits.csv", "RewardChests.csv",
         "UserTournamentResults.csv", "ChampionshipResults.csv", "CupResults.csv"}
# Drawn anew from the catalogue when unusable; only presence is read of the grant record.
REDRAWN = {"FreeRewardSet.csv", "GoldRewardSet.csv"}
PRESENCE_ONLY = {"StarterGrant.csv"}
# Refilled from the game server at each login: once its damage is copied aside, the file may be
# written anew with what the server sends.
REFILLED = {"UserNotifications.json"}


def run(exe, folder, seed=1, frames=2):
    return subprocess.run([exe, "--headless", "--data-dir", folder, "--seed", str(seed), "--frames", str(frames)],
                          capture_output=True, text=True, errors="replace", timeout=TIMEOUT_SECONDS)


# Files in the data folder that are not the profile's: the embedded game server's store, the
# analytics log and the device's reminder schedule. They are neither damaged nor compared.
NOT_PROFILE_PREFIXES = ("preferences.json", "GameServer.sqlite", "analytics.jsonl", "notifications.json")


def snapshot(folder):
    files = {}
    for name in os.listdir(folder):
        path = os.path.join(folder, name)
        if name.startswith(NOT_PROFILE_PREFIXES) or COPY_MARK in name or not stat.S_ISREG(os.lstat(path).st_mode):
            continue
        with open(path, "rb") as f:
            files[name] = f.read()
    return files


def profile_line(stdout):
    lines = [l for l in stdout.splitlines() if l.startswith("profile level ")]
    if not lines:
        return None
    parts = lines[-1].replace(",", "").split()
    return int(parts[2]), int(parts[4]), int(parts[6])


def with_comma(data):
    """One flipped bit makes a Base64 "l" a ",": the first letter past the middle becomes one."""
    for at in range(len(data) // 2, len(data)):
        if chr(data[at]).isalpha():
            return data[:at] + b"," + data[at + 1:]
    return data


def same_cipher_text(damaged, whole):
    """A flip in the bits Base64 leaves unused before its "=" padding changes the text but not
    the bytes it stands for: the file still reads as the whole one, so it is not damage."""
    if damaged == whole:
        return False
    try:
        return base64.b64decode(damaged.strip(), validate=True) == base64.b64decode(whole.strip(), validate=True)
    except (binascii.Error, ValueError):
        return False


def damages(name, data):
    """(label, function(path)) for one file: a few fixed kinds and many seeded variants."""
    def put(content):
        def apply(path):
            os.remove(path)
            with open(path, "wb") as f:
                f.write(content)
        return apply

    def replace_with(make):
        def apply(path):
            os.remove(path)
            make(path)
        return apply

    def huge(path):
        with open(path, "wb") as f:
            f.truncate(50 << 20)

    out = [("emptied", put(b"")),
           ("plain JSON", put(b'{"unrelated":1}')),
           ("50 MB", replace_with(huge)),
           ("a directory", replace_with(lambda p: os.makedirs(os.path.join(p, "inside")))),
           ("a FIFO", replace_with(os.mkfifo)),
           ("a dangling link", replace_with(lambda p: os.symlink(p + ".gone", p))),
           ("a link loop", replace_with(lambda p: os.symlink(p, p))),
           ("a link to a device", replace_with(lambda p: os.symlink("/dev/zero", p))),
           ("another pass phrase", put(b"U2FsdGVkX1+7r3T0aW5nIGFub3RoZXIgcGFzcyBwaHJhc2U=" * 3)),
           ("a letter turned into a comma", put(with_comma(data)))]
    rng = random.Random(name)
    for k in range(12):
        cut = rng.randrange(0, max(1, len(data)))
        out.append(("truncated to %d bytes" % cut, put(data[:cut])))
    out.append(("one byte short", put(data[:-1])))
    for k in range(32):
        flipped = bytearray(data)
        for _ in range(rng.randrange(1, 4)):
            at = rng.randrange(len(flipped))
            flipped[at] ^= 1 << rng.randrange(8)
        out.append(("bytes flipped #%d" % k, put(bytes(flipped))))
    for k in range(10):
        size = rng.choice([1, 16, 24, 100, 4096, 100000])
        out.append(("random bytes #%d (%d)" % (k, size), put(bytes(rng.randrange(256) for _ in range(size)))))
    return out


def check(exe, work, base, base_profile, case):
    index, name, label, apply = case
    folder = os.path.join(work, "folder-%04d" % index)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    for other, data in base.items():
        with open(os.path.join(folder, other), "wb") as f:
            f.write(data)
    path = os.path.join(folder, name)
    apply(path)
    mode = os.lstat(path).st_mode
    regular = stat.S_ISREG(mode)
    damaged = b""
    if regular and os.path.getsize(path) <= (4 << 20):
        with open(path, "rb") as f:
            damaged = f.read()
    emptied = regular and os.path.getsize(path) == 0
    what = "%s: %s" % (name, label)
    try:
        r = run(exe, folder)
    except subprocess.TimeoutExpired:
        return what, ["hang"]
    problems = []
    if r.returncode != 0:
        problems.append("crash" if r.returncode < 0 or r.returncode >= 128 else "exit %d" % r.returncode)
    after = snapshot(folder)
    for other, data in base.items():
        if other != name and after.get(other) != data:
            problems.append("changed %s" % other)
    profile = profile_line(r.stdout)
    if profile is None or any(a > b for a, b in zip(profile, base_profile)):
        problems.append("granted: %s" % (profile,))
    accepted = name in LISTS and emptied  # an empty list, as its reader takes it
    if r.returncode == 1 and "profile not saved: " + path in r.stdout:
        problems.remove("exit 1")  # a write over the damaged entry failed and says so
    if same_cipher_text(damaged, base[name]):
        # Read as the whole file; a later write may put the text back in its usual form.
        if after.get(name) not in (damaged, base[name]):
            problems.append("altered %s" % name)
    elif name not in REDRAWN | PRESENCE_ONLY and not accepted:
        if name not in r.stderr:
            problems.append("no log line names it")
        if regular:
            kept = any(n.startswith(name + COPY_MARK) for n in os.listdir(folder))
            if not kept:
                problems.append("lost without a copy")
            elif damaged:
                copies = [n for n in os.listdir(folder) if n.startswith(name + COPY_MARK)]
                if not any(open(os.path.join(folder, n), "rb").read() == damaged for n in copies):
                    problems.append("the copy differs")
            if damaged and after.get(name) != damaged and name not in REFILLED:
                problems.append("overwritten")
        elif not os.path.lexists(path):
            problems.append("removed")
    if not problems:
        shutil.rmtree(folder, ignore_errors=True)
    return what, problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("exe")
    parser.add_argument("work")
    parser.add_argument("--sample", type=int, default=0)
    parser.add_argument("--jobs", type=int, default=3)
    args = parser.parse_args()
    exe = os.path.abspath(args.exe)
    work = os.path.abspath(args.work)
    shutil.rmtree(work, ignore_errors=True)
    base_dir = os.path.join(work, "base")
    os.makedirs(base_dir)
    first = run(exe, base_dir, seed=7, frames=5)
    if first.returncode != 0:
        print(first.stdout, first.stderr)
        sys.exit("the whole profile could not be made")
    steady = run(exe, base_dir, seed=1)  # a start as every folder's: what loads is what stays
    base = snapshot(base_dir)
    base_profile = profile_line(steady.stdout)
    if len(base) < 10 or base_profile is None:
        sys.exit("the whole profile has too few files: %s" % sorted(base))

    cases = []
    for name in sorted(base):
        for label, apply in damages(name, base[name]):
            cases.append((len(cases), name, label, apply))
    if args.sample:
        # Every kind of damage once over the files in turn, then seeded picks.
        rng = random.Random(1)
        fixed = [c for c in cases if not c[2].startswith(("truncated to", "bytes flipped", "random bytes"))]
        picked = {c[0]: c for c in fixed[:: max(1, len(fixed) // max(1, args.sample // 2))]}
        while len(picked) < min(args.sample, len(cases)):
            c = rng.choice(cases)
            picked[c[0]] = c
        cases = sorted(picked.values())

    failures = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for what, problems in pool.map(lambda c: check(exe, work, base, base_profile, c), cases):
            if problems:
                failures[what] = problems
    counts = {}
    for problems in failures.values():
        for p in problems:
            key = p.split(" ")[0] if not p.startswith("lost") else "lost"
            counts[key] = counts.get(key, 0) + 1
    print("damaged folders: %d over %d files; %d crashes, %d hangs, %d lost without a copy, %d other files "
          "changed, %d grants; %d folders with problems" %
          (len(cases), len(base), counts.get("crash", 0), counts.get("hang", 0), counts.get("lost", 0),
           counts.get("changed", 0), counts.get("granted:", 0), len(failures)))
    for what, problems in sorted(failures.items())[:40]:
        print("  %s: %s" % (what, "; ".join(problems)))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
