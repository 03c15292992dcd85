#!/usr/bin/env bash
# run_fuzz.sh <roomchatlib source folder> <work folder> <seconds>
# Builds the PPCP parser natively with clang and libFuzzer and fuzzes it for a
# bounded time; a crash, a leak or a failed check fails the test.
set -euo pipefail
src=$1
work=$2
seconds=${3:-30}
mkdir -p "$work/corpus"
clang++ -std=c++17 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
    -I"$src" "$src/tests/fuzz/ppcp_fuzz.cpp" "$src/PPCPParser.cpp" "$src/PPCPScan.cpp" \
    "$src/MessageReader.cpp" -o "$work/ppcp_fuzz"
# A few well-formed seeds so the fuzzer starts inside the grammar.
printf 'ppcp://10.0.0.1:7001/roominfo:20?title:4=room&maxmembers:1=5\r\n' > "$work/corpus/seed1"
printf 'success\r\nppcp:///message?data:4=a\r\nb&n:1=z\r\n' > "$work/corpus/seed2"
printf 'ppcp:///m?a:0=&b:2147483647=' > "$work/corpus/seed3"
cd "$work"
./ppcp_fuzz -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 corpus 2>&1 | tail -n 25
exit "${PIPESTATUS[0]}"
