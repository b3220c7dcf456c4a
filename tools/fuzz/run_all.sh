#!/bin/bash
# Runs fuzz targets side by side, at most PARALLEL at a time, each for SECONDS, niced,
# then prints each one's executions, coverage and findings.
#   tools/fuzz/run_all.sh SECONDS PARALLEL TARGET...
set -u
seconds=$1 parallel=$2
shift 2
mkdir -p build-fuzz/logs build-fuzz/crashes
run() {
  local t=$1
  mkdir -p build-fuzz/corpus/$t build-fuzz/crashes/$t
  nice -n 15 build-fuzz/$t -max_total_time=$seconds -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix=build-fuzz/crashes/$t/ build-fuzz/corpus/$t fuzz/corpus/${t%_fuzz} \
    > build-fuzz/logs/$t.txt 2>&1
  echo "$t exit $?" >> build-fuzz/logs/$t.txt
}
for t in "$@"; do
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do wait -n; done
  run "$t" &
done
wait
status=0
for t in "$@"; do
  log=build-fuzz/logs/$t.txt
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' $log | grep -o '[0-9]*$')
  cov=$(grep -o 'cov: [0-9]*' $log | tail -1 | grep -o '[0-9]*')
  ft=$(grep -o 'ft: [0-9]*' $log | tail -1 | grep -o '[0-9]*')
  corp=$(grep -o 'corp: [0-9]*/[0-9]*[a-zA-Z]*' $log | tail -1 | cut -d' ' -f2)
  found=$(ls build-fuzz/crashes/$t | wc -l)
  echo "$t: ${execs:-?} executions, cov ${cov:-?}, features ${ft:-?}, corpus ${corp:-?}, findings $found ($(tail -1 $log))"
  [ "$found" -eq 0 ] || status=1
done
exit $status
