#!/bin/sh
# kernel_symbols.sh NM OBJECT...: the objects of the AVX2 build of the search code define no
# function that other code could share. A function defined in several objects (an inline
# function the compiler did not inline) is kept once by the linker, from any of them: were it
# one compiled for AVX2, every caller would run AVX2 code, on any processor. Such functions
# must live in the build's own namespace (flipdom::fast::avx2).
nm=$1
shift
shared=$("$nm" -C --defined-only "$@" | awk '$2 ~ /^[WwVvu]$/' | grep -v 'flipdom::fast::avx2::' | sort -u)
if [ -n "$shared" ]; then
    echo "the AVX2 build defines functions other code may share:"
    echo "$shared"
    exit 1
fi
