"""The sweeps, in the order in which they run; each module's first line says what it plays and what it fails on."""

from sweeps import (aside, bot, claims, draws, files, floating, forms, hostile, kills, limits, links, memory, monkey,
                    newgames, nulls, numbers, offline, pipes, queue, unreadable, updates)

SWEEPS = {
    sweep.__name__.rsplit(".", 1)[1]: sweep
    for sweep in (bot, monkey, memory, kills, claims, queue, hostile, offline, updates, draws, nulls, limits, aside,
                  unreadable, newgames, links, pipes, files, numbers, forms, floating)
}
