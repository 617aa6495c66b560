#!/usr/bin/env python3
"""Independent check of a state-revenue magnetic file (Convênio ICMS 57/95
layout, convention code 3): every line 126 characters ended by CR LF, each
register's fields of their kind, the registers grouped in ascending type
order, and the closing register's counts.
Prints one fault a line; prints nothing when the file is sound."""
import datetime
import sys

# Field kinds: N digits, D date yyyymmdd, X any text, Z zeros, B blanks,
# V fixed value given after the position list.
LAYOUTS = {
    "10": [(1, 2, "X"), (3, 16, "N"), (17, 30, "X"), (31, 65, "X"), (66, 95, "X"), (96, 97, "X"),
           (98, 107, "N"), (108, 115, "D"), (116, 123, "D"), (124, 124, "N"), (125, 125, "N"), (126, 126, "N")],
    "11": [(1, 2, "X"), (3, 36, "X"), (37, 41, "N"), (42, 63, "X"), (64, 78, "X"), (79, 86, "N"),
           (87, 114, "X"), (115, 126, "N")],
    "50": [(3, 16, "N"), (17, 30, "X"), (31, 38, "D"), (39, 40, "X"), (41, 42, "N"), (43, 45, "X"),
           (46, 51, "N"), (52, 55, "N"), (56, 56, "X"), (57, 69, "N"), (70, 82, "N"), (83, 95, "N"),
           (96, 108, "N"), (109, 121, "N"), (122, 125, "N"), (126, 126, "SN")],
    "51": [(3, 16, "N"), (17, 30, "X"), (31, 38, "D"), (39, 40, "X"), (41, 43, "X"), (44, 49, "N"),
           (50, 53, "N"), (54, 66, "N"), (67, 79, "N"), (80, 92, "N"), (93, 105, "N"), (106, 125, "B"),
           (126, 126, "SN")],
    "53": [(3, 16, "N"), (17, 30, "X"), (31, 38, "D"), (39, 40, "X"), (41, 42, "N"), (43, 45, "X"),
           (46, 51, "N"), (52, 55, "N"), (56, 56, "X"), (57, 69, "N"), (70, 82, "N"), (83, 95, "N"),
           (96, 96, "SN"), (97, 126, "X")],
    "54": [(3, 16, "N"), (17, 18, "N"), (19, 21, "X"), (22, 27, "N"), (28, 31, "N"), (32, 34, "X"),
           (35, 37, "N"), (38, 51, "X"), (52, 62, "N"), (63, 74, "N"), (75, 86, "N"), (87, 98, "N"),
           (99, 110, "N"), (111, 122, "N"), (123, 126, "N")],
    "70": [(3, 16, "N"), (17, 30, "X"), (31, 38, "D"), (39, 40, "X"), (41, 42, "N"), (43, 43, "X"),
           (44, 45, "X"), (46, 51, "N"), (52, 55, "N"), (56, 68, "N"), (69, 82, "N"), (83, 96, "N"),
           (97, 110, "N"), (111, 124, "N"), (125, 125, "012"), (126, 126, "SN")],
    "74": [(3, 10, "D"), (11, 24, "X"), (25, 37, "N"), (38, 50, "N"), (51, 51, "123"), (52, 65, "N"),
           (66, 79, "X"), (80, 81, "X"), (82, 126, "B")],
    "75": [(3, 10, "D"), (11, 18, "D"), (19, 32, "X"), (33, 40, "X"), (41, 93, "X"), (94, 99, "X"),
           (100, 104, "N"), (105, 108, "N"), (109, 113, "N"), (114, 126, "N")],
}
COUNTED = ["50", "51", "53", "54", "55", "56", "57", "60", "61", "70", "71", "74", "75", "76", "77", "85", "86"]


def check_field(text, kind):
    if kind == "N":
        return text.isdigit()
    if kind == "B":
        return text == " " * len(text)
    if kind == "D":
        try:
            datetime.datetime.strptime(text, "%Y%m%d")
            return True
        except ValueError:
            return False
    if kind == "X":
        return True
    return text in kind  # a set of allowed single characters


def check_90(line, number, counts, total, faults):
    if not line[2:16].isdigit():
        faults.append(f"linha {number}: registro 90 com CNPJ inválido")
    body = line[30:125].rstrip()
    if line[125] not in "123456789":
        faults.append(f"linha {number}: registro 90 sem o número de registros 90")
    pairs = {}
    for k in range(0, len(body), 10):
        kind, value = body[k:k + 2], body[k + 2:k + 10]
        if not value.isdigit() or len(value) != 8:
            faults.append(f"linha {number}: totalizador {kind!r} inválido")
            return
        pairs[kind] = int(value)
    for kind, value in pairs.items():
        if kind == "99":
            if value != total:
                faults.append(f"linha {number}: total 99 {value} difere das {total} linhas do arquivo")
        elif counts.get(kind, 0) != value:
            faults.append(f"linha {number}: tipo {kind} declara {value} e o arquivo tem {counts.get(kind, 0)}")
    for kind, value in counts.items():
        if kind in COUNTED and kind not in pairs:
            faults.append(f"linha {number}: tipo {kind} ({value} linhas) sem totalizador")
    if "99" not in pairs:
        faults.append(f"linha {number}: registro 90 sem o total 99")


def check_order(lines, faults):
    """The registers come grouped by type, in ascending type order."""
    last = ""
    for number, line in enumerate(lines, 1):
        kind = line[:2]
        if kind < last:
            faults.append(f"linha {number}: registro {kind} depois do {last}, fora da ordem dos tipos")
            return
        last = kind


def check(data):
    faults = []
    if not data.endswith(b"\r\n"):
        faults.append("o arquivo não termina em CR LF")
    raw_lines = data.split(b"\r\n")[:-1] if data.endswith(b"\r\n") else data.split(b"\r\n")
    lines = [raw.decode("latin-1") for raw in raw_lines]
    counts = {}
    for number, line in enumerate(lines, 1):
        if "\n" in line or "\r" in line:
            faults.append(f"linha {number}: quebra de linha que não é CR LF")
        if len(line) != 126:
            faults.append(f"linha {number}: {len(line)} caracteres em vez de 126")
            continue
        kind = line[:2]
        counts[kind] = counts.get(kind, 0) + 1
        if kind == "90":
            continue
        layout = LAYOUTS.get(kind)
        if layout is None:
            faults.append(f"linha {number}: tipo de registro {kind!r} desconhecido")
            continue
        for start, end, fkind in layout:
            if not check_field(line[start - 1:end], fkind):
                faults.append(f"linha {number}: registro {kind} posições {start}-{end} {line[start - 1:end]!r}")
    if not lines or lines[0][:2] != "10":
        faults.append("o arquivo não começa pelo registro 10")
    if len(lines) < 2 or lines[1][:2] != "11":
        faults.append("o registro 11 não é a segunda linha")
    check_order(lines, faults)
    nineties = [i for i, l in enumerate(lines) if l[:2] == "90"]
    if not nineties or nineties[-1] != len(lines) - 1:
        faults.append("o arquivo não termina pelo registro 90")
    for i in nineties:
        if len(lines[i]) == 126:
            check_90(lines[i], i + 1, counts, len(lines), faults)
    return faults


def main():
    with open(sys.argv[1], "rb") as f:
        faults = check(f.read())
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
