#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Long configuration and style lists: an old config.ini of 60,000 configurations upgraded
# (zorvane-cli upgrade-config) and listed (config --list) and the configuration center filled with them;
# the style center with 60,000 styles; start-up (every mode window, both centers, the menus) with 20,000
# configurations, and with one configuration of 80,000 attributes. Prints the time, the UI thread's
# longest stall (its goal: under 250 ms), the peak memory (/usr/bin/time -v) and, where the target is
# "peak ≤ 3× the file", the peak above the same run on an empty document as a multiple of the file.
# The GUI rows run offscreen through bench/gui/bench_config_lists (built with -DZORVANE_BENCH=ON).
# Usage: bench/config_lists.sh [build-dir] [configurations]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath -m "${1:-build}")
many=${2:-60000}
cmake -S . -B "$build" -DZORVANE_BENCH=ON > /dev/null
cmake --build "$build" -j2 --target zorvane-cli bench_config_lists > /dev/null
cli=$build/bin/zorvane-cli
gui=$build/bin/bench_config_lists
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

# The inputs: an old config.ini (GBK) of range, list and multi-dimension configurations; a style.xml of
# styles in both frames; a config.xml whose one configuration carries 80,000 attributes.
python3 - "$work" "$many" <<'PY'
import sys
work, many = sys.argv[1], int(sys.argv[2])
def ini(path, count):
    lines = ["[main]", "configcount=%d" % count]
    for i in range(1, count + 1):
        kind = i % 3
        if kind == 0:
            mode, query = "范围模式", "[1;%d;1]%%[10]%%[允许重复]" % (i + 1)
        elif kind == 1:
            mode, query = "列举模式", "[红 绿 蓝 %d]%%[5]%%[换行记录]" % i
        else:
            mode, query = "多维模式", "[2]%[<1*范围类型*[0;9;1]*允许>!<2*列举类型*{甲 乙}*不允许>]%[3]%[]"
        lines += ["[%d]" % i, "name=旧配置%d" % i, "mode=" + mode, "query=" + query]
    open(path, "wb").write(("\r\n".join(lines) + "\r\n").encode("gb18030"))
ini(work + "/many.ini", many)
ini(work + "/startup.ini", 20000)
ini(work + "/empty.ini", 1)
def styles(path, count):
    out = ['<?xml version="1.0" encoding="gb2312"?>', "<Styles>"]
    for frame in ("sframe", "rframe"):
        out.append('  <%s count="%d">' % (frame, count))
        for i in range(1, count + 1):
            out.append('    <style name="样式%d" charset="134" fontname="宋体" fontcolor="clBlack" '
                       'fontsize="%d" fontstyle="[]" bgcolor="clWhite"/>' % (i, 9 + i % 12))
        out.append("  </%s>" % frame)
    out.append("</Styles>")
    open(path, "wb").write(("\n".join(out) + "\n").encode("gb18030"))
styles(work + "/many-style.xml", many)
styles(work + "/style.xml", 20)
styles(work + "/empty-style.xml", 0)
attrs = " ".join('a%d="%d"' % (i, i) for i in range(80000))
open(work + "/wide.xml", "wb").write((
    '<?xml version="1.0" encoding="gb2312"?>\n<XMLPackage>\n  <Configs Count="1">\n'
    '    <Config Name="wide" Mode="数值范围模式">\n      <BaseInfo Smallest="1" Biggest="9" Precision="1" '
    + attrs + '/>\n      <RanCount Count="1"/>\n    </Config>\n  </Configs>\n</XMLPackage>\n').encode("gb18030"))
PY
echo "load average before: $(cut -d ' ' -f 1-3 /proc/loadavg)"

# peak_kb CMD...: the maximum resident set of one run of CMD, in kB (its output goes to $work/out).
peak_kb() {
    { /usr/bin/time -v "$@" > "$work/out"; } 2>&1 | awk -F': ' '/Maximum resident set size/ {print $2}'
}
seconds() {
    local start end
    start=$(date +%s%N)
    "$@" > /dev/null
    end=$(date +%s%N)
    echo "$(( (end - start) / 1000000 ))" | awk '{printf "%.3f", $1 / 1000}'
}

for name in many startup empty; do
    "$cli" upgrade-config --file "$work/$name.ini" > "$work/$name.xml"
done
size=$(stat -c %s "$work/many.xml")
kb=$(peak_kb "$cli" upgrade-config --file "$work/many.ini")
echo "upgrade-config of $many configurations: $(seconds "$cli" upgrade-config --file "$work/many.ini") s," \
    "peak $((kb / 1024)) MB; config.xml $((size / 1024)) kB (no target)"
kb=$(peak_kb "$cli" config --file "$work/many.xml" --number "$many" --count 1 --seed 1)
echo "config --number $many over the same file: $(seconds "$cli" config --file "$work/many.xml" --number "$many" --count 1 --seed 1) s," \
    "peak $((kb / 1024)) MB (no target)"

# config --list: the target is linear, ≤ 2 s, peak ≤ 3x the file.
base=$(peak_kb "$cli" config --file "$work/empty.xml" --list)
for n in 2000 4000 8000 "$many"; do
    python3 - "$work/many.xml" "$work/list-$n.xml" "$n" <<'PY'
import re, sys
text = open(sys.argv[1], "rb").read().decode("gb18030")
head, rest = text.split("<Configs", 1)
configs = re.findall(r"    <Config .*?\n    </Config>\n", rest, re.S)[: int(sys.argv[3])]
out = head + '<Configs Count="%s">\n' % sys.argv[3] + "".join(configs) + "  </Configs>\n</XMLPackage>\n"
open(sys.argv[2], "wb").write(out.encode("gb18030"))
PY
    file=$(stat -c %s "$work/list-$n.xml")
    kb=$(peak_kb "$cli" config --file "$work/list-$n.xml" --list)
    lines=$(wc -l < "$work/out")
    printf 'config --list, %6d configurations (%5d kB): %s s, peak %4d MB (%.2f x the file above the empty run), %d lines; target <= 2 s, linear, <= 3x\n' \
        "$n" "$((file / 1024))" "$(seconds "$cli" config --file "$work/list-$n.xml" --list)" "$((kb / 1024))" \
        "$(echo "($kb - $base) * 1024 / $file" | bc -l)" "$lines"
done

kb=$(peak_kb "$gui" center "$work/many.xml")
echo "$(cat "$work/out" | tr '\n' ' ') peak $((kb / 1024)) MB; target <= 2 s, stall < 250 ms"
kb=$(peak_kb "$gui" styles "$work/many-style.xml")
echo "$(cat "$work/out" | tr '\n' ' ') peak $((kb / 1024)) MB; target <= 2 s, stall < 250 ms"

base=$(peak_kb "$gui" startup "$work/empty.xml" "$work/empty-style.xml")
for input in startup wide; do
    file=$(stat -c %s "$work/$input.xml")
    kb=$(peak_kb "$gui" startup "$work/$input.xml" "$work/style.xml")
    printf '%s peak %d MB, %.2f x the file (%d kB) above the empty start; target <= 2 s, <= 3x\n' "$(tr '\n' ' ' < "$work/out")" \
        "$((kb / 1024))" "$(echo "($kb - $base) * 1024 / $file" | bc -l)" "$((file / 1024))"
done
echo "load average after: $(cut -d ' ' -f 1-3 /proc/loadavg)"
