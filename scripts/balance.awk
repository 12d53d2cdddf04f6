# Sums up the lines of brasswick-drive's `campaign` command, one file a seed.
function note(key, value) {
  if (!count[key]++ || value < least[key]) least[key] = value
  if (value > most[key]) most[key] = value
  sum[key] += value
}
function mean(key) { return count[key] ? sum[key] / count[key] : 0 }
function spread(key) { return sprintf("%.1f (%d to %d)", mean(key), least[key], most[key]) }

FNR == 1 { seeds++; tries = 0 }
{
  for (i = 1; i <= NF; i++) { split($i, pair, "="); run[pair[1]] = pair[2] }
  island = run["island"] + 0
  if (island > islands) islands = island
  if (++tries == 1) note(island " first", run["won"])
  # The first two islands are meant to be won with any hand.
  if (island >= 3) note(run["tree"], run["won"])
  if (run["won"]) {
    note(island " tries", tries)
    note(island " run", run["run"])
    split("attack health defence gold cards", figures)
    for (i in figures) note(island " " figures[i], run[figures[i]])
    tries = 0
  }
}
END {
  print "| island | seeds that won it | at the first try | runs to win it | runs so far | attack | health | defence | cards | gold |"
  print "|---|---|---|---|---|---|---|---|---|---|"
  for (n = 1; n <= islands; n++) {
    printf "| %d | %d of %d | %d | %s | %s | %d | %d | %d | %d | %d |\n", n, count[n " run"], seeds, sum[n " first"],
      spread(n " tries"), spread(n " run"), mean(n " attack"), mean(n " health"), mean(n " defence"),
      mean(n " cards"), mean(n " gold")
  }
  print "\n| main tree | runs | won |\n|---|---|---|"
  split("Fire Ice Poison Warrior Curse", trees)
  for (i = 1; i in trees; i++) printf "| %s | %d | %.0f%% |\n", trees[i], count[trees[i]], 100 * mean(trees[i])
}
