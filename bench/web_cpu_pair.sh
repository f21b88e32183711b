#!/usr/bin/env bash
# Chromium's CPU for two web builds side by side, run A/B/B/A so that a
# machine growing busier or quieter weighs on both alike:
#   bash bench/web_cpu_pair.sh BUILD_A BUILD_B [SECONDS]
# (each a folder holding index.html, e.g. build/web/app). Prints each round's
# figures and then "figure A|B/<name> <mean>" and B's ratio to A.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
(($# >= 2)) || { echo "usage: $0 BUILD_A BUILD_B [SECONDS]" >&2; exit 2; }
seconds="${3:-20}"
rounds="$(mktemp)"
trap 'rm -f "$rounds"' EXIT
for side in A B B A; do
  dir="$1"
  [[ "$side" == B ]] && dir="$2"
  echo "== $side ($dir), load $(cut -d' ' -f1 /proc/loadavg)" >&2
  figures="$(node bench/web_cpu.mjs "$dir" "$seconds")"
  echo "$figures" >&2
  sed "s|^figure web/|$side |" <<<"$figures" >>"$rounds"
done
awk '{ sum[$1 " " $2] += $3; n[$1 " " $2]++ }
     END {
       for (k in sum) { split(k, p, " "); mean[k] = sum[k] / n[k]; printf "figure %s/%s %.3f\n", p[1], p[2], mean[k] }
       for (k in sum) { split(k, p, " "); if (p[1] == "B" && mean["A " p[2]] > 0)
         printf "figure B_over_A/%s %.2f\n", p[2], mean[k] / mean["A " p[2]] }
     }' "$rounds" | sort
