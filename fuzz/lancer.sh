#!/bin/sh
# Runs every fuzz target for the given seconds over its seed corpus; new inputs go to build/fuzz/corpus,
# crashes to build/fuzz/crashes. Exits non-zero as soon as a target fails.
set -eu
secondes=${1:?secondes par cible}
racine=$(cd "$(dirname "$0")/.." && pwd)
build="$racine/build/fuzz"
for chemin in "$racine"/fuzz/corpus/*/; do
  cible=$(basename "$chemin")
  mkdir -p "$build/corpus/$cible" "$build/crashes"
  echo "fuzz_$cible : $secondes s"
  "$build/fuzz_$cible" -max_total_time="$secondes" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -print_final_stats=1 -artifact_prefix="$build/crashes/$cible-" \
    "$build/corpus/$cible" "$chemin" 2>"$build/$cible.log" || {
    tail -n 40 "$build/$cible.log"
    echo "fuzz_$cible : ECHEC, voir $build/$cible.log et $build/crashes" >&2
    exit 1
  }
  grep -E "stat::number_of_executed_units|stat::new_units_added" "$build/$cible.log" | tr '\n' ' '
  echo
done
