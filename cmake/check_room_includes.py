"""Compiles one file of a room, and fails it if it reached what the room may not include.

The build runs it in front of the compiler for every file of a room:

    check_room_includes.py --tree DIR --build DIR --rooms engine,services,... --room play
        [--barred NAME=DIR ...] -- COMPILER ARG...

A room may reach the files of itself and of the rooms before it, and none of a barred folder.
The compiler's own depfile says what was reached, so a clean file costs only reading it. A file
that breaks a rule is preprocessed again, to name the line of each include that did it.
"""

import os
import sys

# This runs for every compile: what only a file that breaks a rule needs is imported then.


class Rules:
    def __init__(self, tree, build, rooms, room, barred):
        self.tree = os.path.realpath(tree) + "/"
        self.build = os.path.realpath(build) + "/"
        self.rooms = rooms
        self.room = room
        self.visible = rooms[: rooms.index(room) + 1]
        self.barred = {name: os.path.realpath(folder) + "/" for name, folder in barred}

    def room_of(self, real):
        """The room that a real path lies in, "" for the tree outside the rooms, or None."""
        if real.startswith(self.build) or not real.startswith(self.tree):
            return None
        top = real[len(self.tree) :].split("/", 1)[0]
        return top if top in self.rooms else ""

    def library_of(self, real):
        for name, folder in self.barred.items():
            if real.startswith(folder):
                return name
        return None

    def breach(self, real):
        """Why this room may not reach a file, or None."""
        room = self.room_of(real)
        visible = ", ".join(self.visible[:-1]) + " and " + self.visible[-1]
        if room == "":
            return f"which is in no room; {self.room} may include only {visible}"
        if room is not None and room not in self.visible:
            return f"of the room {room}; {self.room} may include only {visible}"
        library = self.library_of(real)
        if library is not None:
            return f"of {library}, which only {self.rooms[0]} may include"
        return None

    def shown(self, real):
        return real[len(self.tree) :] if real.startswith(self.tree) else real


real_folders = {}


def real_path(working, name):
    """os.path.realpath, which would look at every folder on the way again for each file."""
    path = os.path.join(working, name)
    folder, base = os.path.split(path)
    if folder not in real_folders:
        real_folders[folder] = os.path.realpath(folder)
    real = os.path.join(real_folders[folder], base)
    return os.path.realpath(real) if os.path.islink(real) else real


def where(rules, working, frame):
    name, line = frame
    return f"{rules.shown(real_path(working, name))}:{line}"


def option_value(command, flag):
    """The value given to a flag, as "-o FILE" or "-oFILE"."""
    for index, argument in enumerate(command):
        if argument == flag and index + 1 < len(command):
            return command[index + 1]
        if argument.startswith(flag) and len(argument) > len(flag):
            return argument[len(flag) :]
    return None


def read_depfile(path):
    with open(path) as depfile:
        text = depfile.read().replace("\\\n", " ")
    # Only the first rule: any after it are the phony ones of -MP.
    _, _, prerequisites = text.split("\n", 1)[0].partition(": ")
    words = prerequisites.replace("\\ ", "\0").split()
    return [word.replace("\0", " ").replace("\\#", "#").replace("$$", "$") for word in words]


def preprocessor_command(command):
    """The compile command, made to print the preprocessed file rather than write anything."""
    dropped_with_value = {"-o", "-MF", "-MT", "-MQ"}
    kept = []
    skip = False
    for argument in command:
        if skip:
            skip = False
        elif argument in dropped_with_value:
            skip = True
        elif argument not in {"-c", "-MD", "-MMD"}:
            kept.append(argument)
    return kept + ["-E"]


def inclusions(preprocessed, working):
    """Each include, as the chain of (file, line) that led to it and the real path it opened."""
    import re

    line_marker = re.compile(r'# (\d+) "((?:[^"\\]|\\.)*)"((?: \d)*)$')
    stack = []
    for text in preprocessed.splitlines():
        marker = line_marker.match(text)
        if not marker:
            if stack:
                stack[-1][1] += 1
            continue
        line = int(marker[1])
        name = re.sub(r"\\(.)", r"\1", marker[2])
        flags = marker[3].split()
        if "1" in flags:
            if stack and not name.startswith("<"):
                yield [tuple(frame) for frame in stack], real_path(working, name)
            stack.append([name, line])
        elif "2" in flags and len(stack) > 1:
            stack.pop()
            stack[-1] = [name, line]
        elif stack:
            stack[-1] = [name, line]
        else:
            stack.append([name, line])


def culprits(rules, preprocessed, working):
    """Each breach, named at the include in the tree that made it: for a barred library, the
    innermost one outside the room that may include it."""
    found = []
    for chain, opened in inclusions(preprocessed, working):
        reason = rules.breach(opened)
        # A file that a breach opened may open more, and that is the same breach.
        if reason is None or any(rules.breach(real_path(working, name)) for name, _ in chain):
            continue
        owner = rules.rooms[0] if rules.library_of(opened) else None
        frames = [
            frame
            for frame in chain
            if rules.room_of(real_path(working, frame[0])) not in (None, owner)
        ] or chain
        place = frames[-1]
        through = f" (through {where(rules, working, chain[-1])})" if place != chain[-1] else ""
        message = (
            f"{where(rules, working, place)}: error: includes {rules.shown(opened)}{through}, "
            + reason
        )
        if message not in found:
            found.append(message)
    return found


def refuse(command, messages):
    print("\n".join(messages), file=sys.stderr)
    # An object left behind would count as built.
    for written in (option_value(command, "-o"), option_value(command, "-MF")):
        if written and os.path.exists(written):
            os.remove(written)
    return 1


def main(arguments):
    split = arguments.index("--")
    pairs = list(zip(arguments[:split:2], arguments[1:split:2]))
    options = dict(pairs)
    barred = [value.split("=", 1) for flag, value in pairs if flag == "--barred"]
    rooms = options["--rooms"].split(",")
    rules = Rules(options["--tree"], options["--build"], rooms, options["--room"], barred)
    command = arguments[split + 1 :]

    status = os.spawnvp(os.P_WAIT, command[0], command)
    if status != 0:
        return status if status > 0 else 128 - status

    working = os.getcwd()
    source = command[-1]
    depfile = option_value(command, "-MF")
    if depfile is None:
        return refuse(command, [f"{source}: error: its compile writes no depfile to check"])
    reached = [real_path(working, name) for name in read_depfile(depfile)]
    if not any(rules.breach(real) for real in reached):
        return 0

    import subprocess

    preprocessed = subprocess.run(preprocessor_command(command), capture_output=True, text=True)
    if preprocessed.returncode != 0:
        messages = [
            f"{source}: error: reaches {rules.shown(real)}, {rules.breach(real)}"
            for real in reached
            if rules.breach(real)
        ]
        return refuse(command, messages)
    messages = culprits(rules, preprocessed.stdout, working)
    # Some compilers list a file that __has_include only looked for, which includes nothing.
    return refuse(command, messages) if messages else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
