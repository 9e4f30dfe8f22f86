#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) in
# build-fuzz/ and runs each for SECONDS (default 60), all at once, seeded with the shipped content.
# Inputs that crash are kept as build-fuzz/findings/<target>/crash-*; the script fails when any is.
#   bash scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
jobs=$(nproc)

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++ \
  -DPARKLINE_FUZZ=ON -DPARKLINE_BENCH=OFF >/dev/null
cmake --build build-fuzz -j "$jobs" --target fuzz

# Seeds of each target: the shipped files of its kind (a few of our own where none ship).
declare -A seeds=(
  [template]="assets/Prefabs assets/Scenes assets/Effects"
  [material]="assets/Entities/Material"
  [data_record]="assets/Vorn assets/Audios/Mixers"
  [animator_controller]="assets/Animations"
  [audio_mixer]="assets/Audios/Mixers"
  [build_list]="assets/BuildList.json"
  [sprite]="fuzz/seeds/sprite"
  [audio_clip]="assets/Audios/AudioClip"
  [ads_setting]="assets/Vorn"
  [prefs]="fuzz/seeds/prefs"
)
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=("${!seeds[@]}")

pids=()
for t in "${targets[@]}"; do
  corpus=build-fuzz/corpus/$t findings=build-fuzz/findings/$t
  mkdir -p "$corpus" "$findings"
  for s in ${seeds[$t]}; do find "$s" -type f -exec cp -n {} "$corpus/" \; ; done
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "build-fuzz/fuzz_$t" "$corpus" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -artifact_prefix="$findings/" -print_final_stats=1 >"build-fuzz/fuzz_$t.log" 2>&1 &
  pids+=($!)
done

status=0
for i in "${!pids[@]}"; do
  t=${targets[$i]}
  if wait "${pids[$i]}"; then
    echo "fuzz $t: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "build-fuzz/fuzz_$t.log" | grep -o '[0-9]*$') runs, nothing found"
  else
    status=1
    echo "fuzz $t: FOUND a fault (log build-fuzz/fuzz_$t.log, input in build-fuzz/findings/$t/)"
    grep -E 'ERROR|SUMMARY|==[0-9]+==' "build-fuzz/fuzz_$t.log" | head -5
  fi
done
exit $status
