"""Outside readers and writers for the quotation tests.

  ler-xlsx FILE          the first sheet as JSON: cells, bold, font sizes,
                         column widths (openpyxl)
  fazer-xlsx FILE JSON   a workbook with the given rows (openpyxl)
  fazer-xls FILE JSON    an old binary workbook with the given rows (xlwt)
  ler-cot FILE           a quotation file read by configparser in cp1252,
                         every line split at 0x0F, as JSON

JSON rows: a list of rows, each a list of cell values (text or number,
null for an empty cell), from A1 on.
"""
import configparser
import json
import sys


def ler_xlsx(arquivo):
    import openpyxl
    ws = openpyxl.load_workbook(arquivo).worksheets[0]
    celulas = {}
    for linha in ws.iter_rows():
        for c in linha:
            if c.value is None:
                continue
            celulas[c.coordinate] = {"valor": c.value, "negrito": bool(c.font.b),
                                     "tamanho": float(c.font.sz) if c.font.sz else None}
    larguras = {k: ws.column_dimensions[k].width for k in "ABCD"}
    print(json.dumps({"celulas": celulas, "larguras": larguras,
                      "linhas": ws.max_row}, ensure_ascii=False))


def fazer_xlsx(arquivo, linhas):
    import openpyxl
    wb = openpyxl.Workbook()
    ws = wb.active
    for linha in linhas:
        ws.append(linha)
    wb.save(arquivo)


def fazer_xls(arquivo, linhas):
    import xlwt
    wb = xlwt.Workbook()
    ws = wb.add_sheet("Plan1")
    for i, linha in enumerate(linhas):
        for j, v in enumerate(linha):
            if v is not None:
                ws.write(i, j, v)
    wb.save(arquivo)


def ler_cot(arquivo):
    p = configparser.ConfigParser(interpolation=None, delimiters=("=",))
    p.optionxform = str
    with open(arquivo, encoding="cp1252", newline="") as f:
        p.read_file(f)
    saida = {}
    for secao in p.sections():
        saida[secao] = {k: v.split("\x0f") for k, v in p[secao].items()}
    print(json.dumps(saida, ensure_ascii=False))


if __name__ == "__main__":
    comando, arquivo = sys.argv[1], sys.argv[2]
    if comando == "ler-xlsx":
        ler_xlsx(arquivo)
    elif comando == "fazer-xlsx":
        fazer_xlsx(arquivo, json.loads(sys.argv[3]))
    elif comando == "fazer-xls":
        fazer_xls(arquivo, json.loads(sys.argv[3]))
    elif comando == "ler-cot":
        ler_cot(arquivo)
