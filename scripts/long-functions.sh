#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Lists the functions of LIMIT lines or more (default 80) in the given folders (default src), longest
# first, as "lines  file:line  name". A brace counter that skips comments, strings, character literals
# and preprocessor lines; a lambda counts as part of the function around it, a namespace or class body
# as no function.
# Usage: scripts/long-functions.sh [LIMIT] [folder...]
set -euo pipefail
cd "$(dirname "$0")/.."
exec python3 - "$@" <<'PYTHON'
import os
import re
import sys

limit = int(sys.argv[1]) if len(sys.argv) > 1 else 80
roots = sys.argv[2:] or ['src']
scope = re.compile(r'^\s*(?:template\s*<[^>]*>\s*)?(namespace\b|extern\s+"C"|(?:class|struct|union)\b(?![^{]*\)\s*$))')


def blank(text):
    return re.sub(r'[^\n]', ' ', text)


def code_only(text):
    """The text with comments, strings and character literals blanked out (newlines kept)."""
    out = []
    i = 0
    n = len(text)
    while i < n:
        c = text[i]
        if text.startswith('//', i):
            j = text.find('\n', i)
            j = n if j < 0 else j
            out.append(' ' * (j - i))
            i = j
        elif text.startswith('/*', i):
            j = text.find('*/', i + 2)
            j = n if j < 0 else j + 2
            out.append(blank(text[i:j]))
            i = j
        elif text.startswith('R"', i) and re.match(r'R"([^(\s]*)\(', text[i:]) and \
                (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == '_') or text[i - 1] in 'uUL8'):
            m = re.match(r'R"([^(\s]*)\(', text[i:])
            end = ')' + m.group(1) + '"'
            j = text.find(end, i + m.end())
            j = n if j < 0 else j + len(end)
            out.append(blank(text[i:j]))
            i = j
        elif c in '"\'':
            # A digit separator (1'000) is no character literal.
            if c == "'" and re.search(r'(?<![\w.])\d[\w.]*$', text[max(0, i - 40):i]) and text[i + 1:i + 2].isalnum():
                out.append(' ')
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == '\\' else 1
            j += 1
            out.append(c + blank(text[i + 1:j - 1]) + c)
            i = j
        else:
            out.append(c)
            i += 1
    # Preprocessor lines end a declaration like a semicolon.
    return re.sub(r'(?m)^[ \t]*#.*$', lambda m: ';' + ' ' * (len(m.group(0)) - 1), ''.join(out))


found = []
for root in roots:
    for folder, _, files in os.walk(root):
        for name in files:
            if not name.endswith(('.cpp', '.h')):
                continue
            path = os.path.join(folder, name)
            text = code_only(open(path, encoding='utf-8', errors='replace').read())
            stack = []  # (kind, first line, header) of every open brace
            last = 0  # where the current header starts
            line = 1
            for i, c in enumerate(text):
                if c == '\n':
                    line += 1
                elif c == '{':
                    header = text[last:i]
                    words = ' '.join(header.split())
                    if any(kind == 'function' for kind, _, _ in stack):
                        kind = 'inner'
                    elif scope.match(words) or words.endswith('=') or words.startswith('enum') or '(' not in words:
                        kind = 'scope'
                    else:
                        kind = 'function'
                    stack.append((kind, line - header.lstrip().count('\n'), words))
                    last = i + 1
                elif c == '}':
                    if stack:
                        kind, start, words = stack.pop()
                        length = line - start + 1
                        if kind == 'function' and length >= limit:
                            m = re.search(r'([~\w:<>]+)\s*\(', re.sub(r'\[[^\]]*\]\s*\(.*', '', words))
                            found.append((length, path, start, m.group(1) if m else words[:60]))
                    last = i + 1
                elif c == ';':
                    last = i + 1
for length, path, start, name in sorted(found, reverse=True):
    print(f'{length:5d}  {path}:{start}  {name}')
PYTHON
