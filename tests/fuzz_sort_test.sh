#!/usr/bin/env bash
# Sorts findings with a stand-in fuzzer, which answers each finding with the reports that its text names, as the
# sanitizers would write them in the child that reads HDF files, or in the fuzzer itself. Only the deaths of the HDF
# library may move to child-deaths.
set -euo pipefail
sort=$1
root=$(cd "$(dirname "$0")/.." && pwd)
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"

cat >reports <<EOF
== hdf
==7==ERROR: AddressSanitizer: heap-buffer-overflow on address 0x602000000011
    #0 0x4a1b2c in __interceptor_memcpy /build/llvm-19/compiler-rt/lib/sanitizer_common/interceptors.inc:827
    #1 0x7f0a1b2c3d4e  (/usr/lib/x86_64-linux-gnu/libdf.so.0+0x4a2b1) (BuildId: 0123abcd)
    #2 0x55d1c2 in korvane::ReadHdfFile(std::string const&) ../../src/formats/nexus/hdf_reader.cpp:40:9
== signal
==8==ERROR: libFuzzer: deadly signal
    #0 0x4c1d2e in __sanitizer_print_stack_trace /build/llvm-toolchain-19/compiler-rt/lib/asan/asan_stack.cpp:87:3
    #1 0x41e2f3 in fuzzer::PrintStackTrace() /build/llvm-toolchain-19/compiler-rt/lib/fuzzer/FuzzerUtil.cpp:210:5
    #2 0x402a1b in fuzzer::Fuzzer::CrashCallback() /build/llvm-toolchain-19/compiler-rt/lib/fuzzer/FuzzerLoop.cpp:231:3
    #3 0x7f0a1b00005f  (/lib/x86_64-linux-gnu/libc.so.6+0x3c05f) (BuildId: 4567cdef)
    #4 0x7f0a1c000040 in HDgetc (/usr/lib/x86_64-linux-gnu/libmfhdf.so.0+0x40)
    #5 0x55d1c2 in korvane::ReadNexus(std::string const&) $root/src/formats/nexus/nexus_file.cpp:12:3
== allocation
==11==ERROR: AddressSanitizer: requested allocation size 0xffffffffffffbebf exceeds maximum supported size
    #0 0x55727e1da5df in malloc ($root/build/clang/fuzz/fuzz_readers+0x2315df) (BuildId: 1a7361fa)
    #1 0x7f3ae29b8a37 in VSPgetinfo (/lib/libdf.so.0+0x6da37) (BuildId: dce7eb45)
== ours
==9==ERROR: AddressSanitizer: heap-use-after-free on address 0x602000000011
    #0 0x4a1b2c in __asan_memcpy /build/llvm-toolchain-19/compiler-rt/lib/asan/asan_interceptors_memintrinsics.cpp:63:3
    #1 0x55d1c2 in korvane::ReadNexus(std::string const&) $root/build/clang/../../src/formats/nexus/nexus_file.cpp:12:3
    #2 0x7f0a1b2c3d4e  (/usr/lib/x86_64-linux-gnu/libNeXus.so.1+0x4a2b1)
== bare
==10==ERROR: AddressSanitizer: SEGV on unknown address 0x000000000000
    #0 0x55d1c2  ($root/build/clang/fuzz/fuzz_readers+0x51c2)
    #1 0x7f0a1b2c3d4e  (/usr/lib/x86_64-linux-gnu/libdf.so.0+0x4a2b1)
== undefined
../../src/formats/nexus/nexus_file.cpp:30:7: runtime error: signed integer overflow
EOF

# The finding's first line names the reports of the child and of the fuzzer, and how the fuzzer ends.
cat >fuzzer <<'EOF'
#!/usr/bin/env bash
set -euo pipefail
# Without a log_path, the child's reports go where its output goes: nowhere.
options=${ASAN_OPTIONS:-}
log=
[[ "$options" != *log_path=* ]] || log=${options##*log_path=}
read -r child parent status <"${@: -1}"
write() { [ "$1" = - ] || [ -z "$log" ] || sed -n "/^== $1\$/,/^== /{/^== /d;p}" "$(dirname "$0")/reports" >"$log.$2"; }
write "$child" 101
write "$parent" 100
exit "$status"
EOF
chmod +x fuzzer

finding() { echo "$2" >"$1"; }
finding crash-hdf "hdf - 0"
finding crash-signal "signal - 0"
finding crash-allocation "allocation - 0"
finding oom-hdf-twice "hdf signal 0"
finding crash-ours "ours - 0"
finding crash-hdf-and-ours "hdf ours 0"
finding crash-bare "bare - 0"
finding crash-undefined "undefined - 0"
finding crash-flaky "- - 0"
finding timeout-under-load "- - 0"
finding crash-in-the-fuzzer "hdf hdf 1"

"$sort" "$folder/fuzzer"

shopt -s nullglob
moved=$(cd child-deaths && echo *)
kept=$(echo crash-* oom-* timeout-*)
expected_moved="crash-allocation crash-hdf crash-signal oom-hdf-twice"
expected_kept="crash-bare crash-flaky crash-hdf-and-ours crash-in-the-fuzzer crash-ours crash-undefined"
expected_kept+=" timeout-under-load"
status=0
[ "$moved" = "$expected_moved" ] || { echo "moved: $moved, not $expected_moved"; status=1; }
[ "$kept" = "$expected_kept" ] || { echo "kept: $kept, not $expected_kept"; status=1; }
exit $status
