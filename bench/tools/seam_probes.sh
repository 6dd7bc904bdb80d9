#!/usr/bin/env bash
# Probes the seams between tarnwick-cli and the rest of the system: kills during simulate,
# a journal left beside a project, two programs on one project, devices as project files,
# output to a full device, and content a period cannot work with. Prints, for each probe, the runs and the files lost,
# corrupt or silently accepted. Usage: bench/tools/seam_probes.sh [build/bin] [kill runs]
set -uo pipefail
bin=$(cd "${1:-build/bin}" && pwd)
kills=${2:-20}
cli="$bin/tarnwick-cli"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

integrity() { sqlite3 "$1" "PRAGMA integrity_check" 2>/dev/null | head -1; }
curdate() { sqlite3 "$1" "SELECT curDate FROM ProjectVariables" 2>/dev/null; }
fresh() { rm -rf p; mkdir p; "$cli" new p/farm.mdb --year 2001 --seed 11 --flock 1=4,120,0,0 --flock 2=4,120,0,0 >/dev/null 2>&1; }
report() { printf '%-14s runs %3d  lost %d  corrupt %d  silently accepted %d\n' "$1" "$2" "$3" "$4" "$5"; }

# Kill -9 at a random moment of a several-period simulate; the project and any backup must open.
runs=0 lost=0 corrupt=0 accepted=0
for ((i = 0; i < kills; i++)); do
  fresh
  "$cli" simulate p/farm.mdb --periods 30 --auto-mate on --seed "$i" >/dev/null 2>&1 &
  pid=$!
  sleep "0.$((RANDOM % 9 + 1))"
  kill -9 "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
  runs=$((runs + 1))
  "$cli" status p/farm.mdb >/dev/null 2>&1 || lost=$((lost + 1))
  for f in p/*.mdb; do [ "$(integrity "$f")" = ok ] || corrupt=$((corrupt + 1)); done
done
report kill "$runs" "$lost" "$corrupt" "$accepted"

# A run stopped by a file size limit, its rescue simulated and saved: status must show the new date.
runs=0 lost=0 corrupt=0 accepted=0
for limit in 600 1000 1500 2500; do
  fresh
  (ulimit -f "$limit"; "$cli" simulate p/farm.mdb --periods 30 --auto-mate on --seed 1 >/dev/null 2>&1)
  "$cli" status p/farm.mdb >/dev/null 2>&1  # rescues what the stopped run left
  for f in p/farm.mdb p/backup01.mdb; do
    [ -s "$f" ] || continue
    runs=$((runs + 1))
    before=$(curdate "$f")
    if "$cli" simulate "$f" --periods 1 --seed 2 >/dev/null 2>&1; then
      [ "$(curdate "$f")" -gt "$before" ] || lost=$((lost + 1))
    fi
    [ -e "$f-journal" ] && accepted=$((accepted + 1))
    [ "$(integrity "$f")" = ok ] || corrupt=$((corrupt + 1))
  done
done
report journal "$runs" "$lost" "$corrupt" "$accepted"

# Two simulate runs on one project at once: when both say they saved, the second must have
# started from the first one's save (twelve periods on), or one run's work was lost.
runs=0 lost=0 corrupt=0 accepted=0
for ((i = 0; i < 8; i++)); do
  fresh
  start=$(curdate p/farm.mdb)
  "$cli" simulate p/farm.mdb --periods 6 --seed 1 >/dev/null 2>&1 & a=$!
  "$cli" simulate p/farm.mdb --periods 6 --seed 2 >/dev/null 2>&1 & b=$!
  wait "$a"; sa=$?; wait "$b"; sb=$?
  runs=$((runs + 1))
  if [ "$sa" -eq 0 ] && [ "$sb" -eq 0 ] && [ "$(curdate p/farm.mdb)" -lt $((start + 12 * 73)) ]; then
    accepted=$((accepted + 1))
  fi
  [ "$(integrity p/farm.mdb)" = ok ] || corrupt=$((corrupt + 1))
done
report two-programs "$runs" "$lost" "$corrupt" "$accepted"

# Devices, pipes and folders as project files.
runs=0 lost=0 corrupt=0 accepted=0
mkfifo fifo.mdb; mkdir folder.mdb
for target in /dev/full /dev/null fifo.mdb folder.mdb; do
  runs=$((runs + 1))
  kind=$(stat -c %F "$target")
  "$cli" new "$target" --force >/dev/null 2>&1 && accepted=$((accepted + 1))
  [ "$(stat -c %F "$target")" = "$kind" ] || lost=$((lost + 1))
done
report device "$runs" "$lost" "$corrupt" "$accepted"

# Output to a full device, by --out and by standard output: each command must fail with a message.
runs=0 lost=0 corrupt=0 accepted=0
fresh
for command in status report evaluate trends inbreeding; do
  for how in stdout out; do
    [ "$command" = status ] && [ "$how" = out ] && continue
    runs=$((runs + 1))
    if [ "$how" = out ]; then
      "$cli" "$command" p/farm.mdb --out /dev/full >/dev/null 2>err.txt
    else
      "$cli" "$command" p/farm.mdb >/dev/full 2>err.txt
    fi
    status=$?
    { [ "$status" -eq 0 ] || [ ! -s err.txt ]; } && accepted=$((accepted + 1))
  done
done
[ -z "$(find p -name '.tarnwick-*')" ] || lost=$((lost + 1))
report output "$runs" "$lost" "$corrupt" "$accepted"

# Content a period cannot work with: simulate must refuse and leave the file as it was.
runs=0 lost=0 corrupt=0 accepted=0
while IFS= read -r change; do
  fresh
  sqlite3 p/farm.mdb "$change"
  sum=$(md5sum < p/farm.mdb)
  runs=$((runs + 1))
  "$cli" simulate p/farm.mdb --periods 1 --seed 1 >/dev/null 2>&1 && accepted=$((accepted + 1))
  [ "$(md5sum < p/farm.mdb)" = "$sum" ] || lost=$((lost + 1))
done <<'SQL'
UPDATE Genetics SET BirthWeight = 9.2e18 WHERE GeneticID = 3
DELETE FROM Genetics
UPDATE Rams SET Status = 5
INSERT INTO Ewes (SheepID) VALUES (NULL)
UPDATE Ewes SET Status = 'X'
UPDATE Ewes SET SheepID = (SELECT Min(SheepID) FROM Rams)
UPDATE ProjectVariables SET curDate = StartDate - 73
UPDATE ProjectVariables SET curDate = curDate + 5
UPDATE Ewes SET Birthdate = Birthdate + 40000
UPDATE ProjectVariables SET curDate = 2958393
SQL
report content "$runs" "$lost" "$corrupt" "$accepted"
