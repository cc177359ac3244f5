#!/usr/bin/env bash
# bench/against_peers.sh PEERS [RUNS]: traseu side by side with the scripts a user would write
# instead (PEERS/peer_chart.py, matplotlib and PyEphem drawing the classic band chart, and
# PEERS/peer_almanac.py, an A4 vector chart of the catalogue's stars as discs), run interleaved
# RUNS times (default 7) from the same answers, each a fresh process; prints the medians in
# milliseconds, the ratios (the peer's time over traseu's) and the peak memory (maximum
# resident set) of traseu's 300 dpi PNG and of its classic main job.
#
# The jobs: the classic main job (Mars 2027 on the band, 640 by 480 PNG, stars to magnitude 9,
# figures and names, step 0.125 day); the almanac at the data's full depth (stars to magnitude 9, precise ephemeris,
# print colours): Mercury 2031 on the band as PDF and as a 300 dpi PNG, Saturn 2031 on the field
# 4h44m +20 deg 09', 1.94 h by 18.11 deg, as PDF.
#
# The program is build/release/traseu of this checkout (built by scripts/run) unless TRASEU
# names another; the peers run on /usr/bin/python3 (Debian's python3-matplotlib, python3-ephem).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
peers=${1:?usage: bench/against_peers.sh PEERS [RUNS]}
runs=${2:-7}
traseu=${TRASEU:-$root/build/release/traseu}
data=$root/data
python=/usr/bin/python3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf '%s\n' 2027 3 17 14 15 11 10 0.125 9 d d 30 > "$work/classic.txt"
printf '%s\n' 2031 1 17 14 15 7 3 1 9 d d 30 > "$work/band.txt"
printf '%s\n' 2031 5 23 14 15 7 3 1 9 d d 4 44 0 + 20 9 0 1.94 18.11 > "$work/field.txt"
almanac=(--data "$data" --batch --style almanac --print --ephemeris precise)

# The jobs, a name and a command each.
names=(classic peer-classic band-pdf peer-band-pdf band-png peer-band-png field-pdf
  peer-field-pdf)
job() {
  case $1 in
    classic) "$traseu" --data "$data" --batch --png "$work/c.png" < "$work/classic.txt" ;;
    peer-classic) "$python" "$peers/peer_chart.py" "$data" 2027 3 0.125 9 "$work/pc.png" ;;
    band-pdf) "$traseu" "${almanac[@]}" --pdf "$work/b.pdf" < "$work/band.txt" ;;
    peer-band-pdf) "$python" "$peers/peer_almanac.py" "$data" 2031 1 1 9 "$work/pb.pdf" ;;
    band-png) "$traseu" "${almanac[@]}" --png "$work/b.png" --dpi 300 < "$work/band.txt" ;;
    peer-band-png) "$python" "$peers/peer_almanac.py" "$data" 2031 1 1 9 "$work/pb.png" --dpi 300 ;;
    field-pdf) "$traseu" "${almanac[@]}" --pdf "$work/f.pdf" < "$work/field.txt" ;;
    peer-field-pdf)
      "$python" "$peers/peer_almanac.py" "$data" 2031 5 1 9 "$work/pf.pdf" \
        --field 4.7333 20.15 1.94 18.11
      ;;
  esac > /dev/null 2>&1
}

for ((i = 0; i < runs; ++i)); do
  for name in "${names[@]}"; do
    start=$(date +%s%N)
    job "$name"
    end=$(date +%s%N)
    echo "$name $(((end - start) / 1000))" >> "$work/times"
  done
done

median() { grep "^$1 " "$work/times" | awk '{print $2}' | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
printf '%-10s %12s %12s %8s\n' job traseu_ms peer_ms ratio
for name in classic band-pdf band-png field-pdf; do
  ours=$(median "$name")
  theirs=$(median "peer-$name")
  awk -v n="$name" -v a="$ours" -v b="$theirs" \
    'BEGIN {printf "%-10s %12.1f %12.1f %8.2f\n", n, a / 1000, b / 1000, b / a}'
done
peak() { /usr/bin/time -f '%M' "$@" 2>&1 > /dev/null | tail -1; }
echo "peak memory, 300 dpi band PNG: $(peak "$traseu" "${almanac[@]}" --png "$work/b.png" --dpi 300 < "$work/band.txt") kB"
echo "peak memory, classic main job: $(peak "$traseu" --data "$data" --batch --png "$work/c.png" < "$work/classic.txt") kB"
