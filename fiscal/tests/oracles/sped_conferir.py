#!/usr/bin/python3
"""Independent check of an EFD ICMS/IPI text file (published practical guide of
layouts 008 to 011) or of an EFD-Contribuicoes text file (practical guide of
layouts 002 and 003), written from the guides, not from the program's code.

Usage: sped_conferir.py FILE.  Prints every fault found, one a line, and exits
1 when there is any; exits 0 and prints nothing for a sound file."""
import sys
from collections import Counter

from stdnum.br import cnpj as std_cnpj, cpf as std_cpf

# Number of fields of each register, REG included, for the layouts 008-011.
CAMPOS = {
    '0000': 15, '0001': 2, '0005': 10, '0015': 3, '0100': 14, '0150': 13, '0175': 4, '0190': 3,
    '0200': 12, '0205': 5, '0206': 2, '0220': 3, '0300': 7, '0305': 4, '0400': 3, '0450': 3,
    '0460': 3, '0500': 7, '0990': 2,
    'C001': 2, 'C100': 29, 'C170': 37, 'C190': 12, 'C990': 2,
    'D001': 2, 'D100': 23, 'D190': 9, 'D990': 2,
    'E001': 2, 'E100': 3, 'E110': 15, 'E116': 10, 'E500': 4, 'E510': 6, 'E520': 8, 'E990': 2,
    'G001': 2, 'G990': 2, 'H001': 2, 'H005': 4, 'H990': 2,
    'K001': 2, 'K100': 3, 'K200': 6, 'K230': 6, 'K990': 2,
    '1001': 2, '1010': 10, '1990': 2,
    '9001': 2, '9900': 3, '9990': 2, '9999': 2,
}
# Layout 011 (from 2017) adds CEST to the product register and the towns of
# origin and destination to the transport document.
CAMPOS_011 = {'0200': 13, 'D100': 25}
# Every block, in the file's order.
BLOCOS = ['0', 'C', 'D', 'E', 'G', 'H', 'K', '1', '9']

# EFD-Contribuicoes, layouts 002 and 003: fields of each register, REG
# included.
CAMPOS_PISCOF = {
    '0000': 14, '0001': 2, '0035': 4, '0100': 14, '0110': 5, '0140': 9, '0150': 13, '0190': 3,
    '0200': 12, '0400': 3, '0990': 2,
    'A001': 2, 'A990': 2,
    'C001': 2, 'C010': 3, 'C100': 29, 'C170': 37, 'C180': 8, 'C181': 11, 'C185': 11, 'C190': 8,
    'C191': 12, 'C195': 12, 'C199': 6, 'C990': 2,
    'D001': 2, 'D990': 2,
    'F001': 2, 'F010': 2, 'F200': 22, 'F205': 18, 'F500': 16, 'F525': 11, 'F550': 16, 'F700': 8, 'F990': 2,
    'M001': 2, 'M100': 15, 'M105': 10, 'M200': 13, 'M205': 4, 'M210': 13, 'M220': 7, 'M400': 5, 'M410': 5,
    'M500': 15, 'M505': 10, 'M600': 13, 'M605': 4, 'M610': 13, 'M620': 7, 'M800': 5, 'M810': 5, 'M990': 2,
    '1001': 2, '1100': 18, '1500': 18, '1900': 13, '1990': 2,
    '9001': 2, '9900': 3, '9990': 2, '9999': 2,
}
# The participant's fields after REG and their largest sizes (the same in
# both guides).
CAMPOS_0150 = ('COD_PART', 'NOME', 'COD_PAIS', 'CNPJ', 'CPF', 'IE', 'COD_MUN', 'SUFRAMA', 'END', 'NUM', 'COMPL',
               'BAIRRO')
TAMANHOS_0150 = {'COD_PART': 60, 'NOME': 100, 'COD_PAIS': 5, 'CNPJ': 14, 'CPF': 11, 'IE': 14, 'COD_MUN': 7,
                 'SUFRAMA': 9, 'END': 60, 'NUM': 10, 'COMPL': 60, 'BAIRRO': 60}
# Every file carries these blocks, in this order.
BLOCOS_PISCOF = ['0', 'A', 'C', 'D', 'F', 'M', '1', '9']


# Fields the ICMS/IPI guide marks as required (O), by their place in the line
# (REG is 0): a line that leaves one empty is refused.  C100 and D100 depend
# on the document's situation and are checked apart.
OBRIGATORIOS = {
    '0000': [1, 2, 3, 4, 5, 8, 10, 13, 14], '0001': [1], '0005': [1, 2, 3, 6], '0100': [1, 2, 3, 12, 13],
    '0150': [1, 2, 3], '0190': [1, 2], '0200': [1, 2, 5, 6], '0220': [1, 2], '0400': [1, 2], '0990': [1],
    'C001': [1], 'C170': [1, 2, 4, 5, 6, 8, 9, 10], 'C190': [1, 2, 4], 'C990': [1],
    'D001': [1], 'D190': [1, 2, 4], 'D990': [1],
    'E001': [1], 'E100': [1, 2], 'E110': list(range(1, 15)), 'E116': [1, 2, 3, 4, 9], 'E500': [1, 2, 3],
    'E510': [1, 2, 3], 'E520': list(range(1, 8)), 'E990': [1],
    'K001': [1], 'K100': [1, 2], 'K200': [1, 2, 3, 4], 'K230': [4, 5], 'K990': [1],
    '9900': [1, 2], '9990': [1], '9999': [1],
}
# EFD-Contribuicoes: the accountant's name, CPF, CRC and town.
OBRIGATORIOS_PISCOF = {'0100': [1, 2, 3, 13]}
# C100: always; and for a document that is not cancelled, denied or voided
# (COD_SIT 02 to 05), which declares only its number and key.
C100_SEMPRE = [1, 2, 4, 5, 7]
C100_REGULAR = [9, 11, 12, 16]
D100_REGULAR = [1, 2, 3, 4, 5, 8, 10, 14, 16]
# Who may come right before a child register.
PAIS_ICMIPI = {
    '0220': ('0200', '0220'),
    'C170': ('C100', 'C170'), 'C190': ('C100', 'C170', 'C190'), 'D190': ('D100', 'D190'),
    'E110': ('E100',), 'E116': ('E110', 'E116'), 'E510': ('E500', 'E510'), 'E520': ('E500', 'E510'),
    'K200': ('K100', 'K200'), 'K230': ('K100', 'K200', 'K230'),
}
# The codes a register cites and the block-0 register that must declare
# them: (register, field, declaring register).
CITACOES = [
    ('C100', 3, '0150'), ('D100', 3, '0150'), ('C170', 2, '0200'), ('C170', 5, '0190'),
    ('0200', 5, '0190'), ('0220', 1, '0190'), ('C170', 11, '0400'), ('K200', 2, '0200'), ('K230', 4, '0200'),
]


def conferir_obrigatorios(linhas, faltas, obrigatorios=OBRIGATORIOS):
    for n, l in enumerate(linhas, 1):
        campos = obrigatorios.get(l[0], [])
        if obrigatorios is not OBRIGATORIOS:
            pass
        elif l[0] == 'C100' and len(l) == 29:
            regular = l[5] not in ('02', '03', '04', '05')
            campos = C100_SEMPRE + (C100_REGULAR if regular else [])
            # The consumer's NFC-e names no participant; the others must.
            if regular and l[4] != '65':
                campos = campos + [3]
            if l[5] in ('02', '03'):
                campos = campos + [8]
        elif l[0] == 'D100':
            campos = D100_REGULAR if len(l) > 6 and l[5] not in ('02', '03', '04', '05') else [1, 2, 4, 5, 8]
        vazios = [str(i + 1).zfill(2) for i in campos if i < len(l) and not l[i].strip()]
        if vazios:
            faltas.append(f'linha {n}: {l[0]} sem o(s) campo(s) obrigatório(s) {", ".join(vazios)}')


def conferir_citacoes(linhas, faltas):
    declarados = {}
    for l in linhas:
        if l[0] in ('0150', '0190', '0200', '0400') and len(l) > 1:
            declarados.setdefault(l[0], set()).add(l[1])
    for reg, campo, tabela in CITACOES:
        for l in linhas:
            if l[0] == reg and len(l) > campo and l[campo] and l[campo] not in declarados.get(tabela, set()):
                faltas.append(f'{reg} cita {l[campo]}, que o {tabela} não declara')


def conferir_conversoes(linhas, faltas):
    """An item line (C170) in a unit other than its product's (0200
    UNID_INV) needs that product's 0220 for the unit, with a factor above
    zero; a 0220 never converts the product's own unit."""
    inventario, conversoes, produto = {}, {}, None
    for l in linhas:
        if l[0] == '0200' and len(l) > 5:
            produto = l[1]
            inventario[produto] = l[5]
            conversoes[produto] = set()
        elif l[0] == '0220' and len(l) == 3 and produto is not None:
            if l[1] == inventario[produto]:
                faltas.append(f'0220 do item {produto}: converte a própria unidade {l[1]}')
            if decimal_sped(l[2]) <= 0:
                faltas.append(f'0220 do item {produto}: fator {l[2]} não é positivo')
            conversoes[produto].add(l[1])
        elif l[0] != '0220':
            produto = None
    for l in linhas:
        if l[0] != 'C170' or len(l) < 6 or l[2] not in inventario:
            continue
        item, unidade = l[2], l[5]
        if unidade != inventario[item] and unidade not in conversoes[item]:
            faltas.append(f'C170 do item {item} em {unidade}: sem 0220 para o {inventario[item]} do 0200')


def conferir_documentos_c(linhas, faltas):
    """Each C100's children: a cancelled or voided document has none, a
    regular one its C190; its ICMS base and amount are its C190's sums."""
    d = decimal_sped
    for i, l in enumerate(linhas):
        if l[0] != 'C100' or len(l) != 29:
            continue
        filhos = []
        for f in linhas[i + 1:]:
            if f[0] not in ('C170', 'C190'):
                break
            filhos.append(f)
        grupos = [f for f in filhos if f[0] == 'C190' and len(f) == 12]
        if l[5] in ('02', '03', '04', '05'):
            if filhos:
                faltas.append(f'C100 {l[7]}: documento de situação {l[5]} com registros filhos')
            continue
        if not grupos:
            faltas.append(f'C100 {l[7]}: sem C190')
            continue
        if l[4] == '65' and any(f[0] == 'C170' for f in filhos):
            faltas.append(f'C100 {l[7]}: NFC-e com C170')
        for campo, soma in ((20, 5), (21, 6)):
            total = sum(d(g[soma]) for g in grupos)
            if not perto(d(l[campo]), total):
                faltas.append(f'C100 {l[7]}: campo {campo + 1} {l[campo]}, os C190 somam {total}')


def conferir_apuracao(linhas, faltas):
    """E110's debits and credits are the ICMS of the documents' groups
    (C190, D190): exits (CFOP 5, 6, 7, but 5605, 5929 and 6929) and 1605
    debit; entries (CFOP 1, 2, 3, but 1605) and 5605 credit."""
    d = decimal_sped
    debitos = creditos = 0
    for l in linhas:
        if l[0] in ('C190', 'D190') and len(l) > 6:
            cfop, icms = l[2], d(l[6])
            if not cfop:
                continue
            if cfop == '1605' or (cfop[:1] in '567' and cfop not in ('5605', '5929', '6929')):
                debitos += icms
            elif cfop == '5605' or cfop[:1] in '123':
                creditos += icms
    for l in linhas:
        if l[0] == 'E110' and len(l) == 15:
            if not perto(d(l[1]), debitos):
                faltas.append(f'E110: VL_TOT_DEBITOS {l[1]}, os documentos somam {debitos}')
            if not perto(d(l[5]), creditos):
                faltas.append(f'E110: VL_TOT_CREDITOS {l[5]}, os documentos somam {creditos}')


def conferir_pais(linhas, pais, faltas):
    anterior = None
    for l in linhas:
        if l[0] in pais and anterior not in pais[l[0]]:
            faltas.append(f'{l[0]} depois de {anterior}')
        anterior = l[0]


def conferir_regime_piscof(linhas, faltas):
    """0110's incidence agrees with the contributions of M210/M610: no
    cumulative code for 1, no non-cumulative one for 2."""
    regime = next((l for l in linhas if l[0] == '0110' and len(l) == 5), None)
    if regime is None:
        return
    cumulativos, nao_cumulativos = ('51', '52', '53', '54'), ('01', '02', '03', '04')
    for l in linhas:
        if l[0] in ('M210', 'M610') and len(l) > 1:
            if regime[1] == '1' and l[1] in cumulativos:
                faltas.append(f'{l[0]} {l[1]}: contribuição cumulativa com 0110 não cumulativo')
            if regime[1] == '2' and l[1] in nao_cumulativos:
                faltas.append(f'{l[0]} {l[1]}: contribuição não cumulativa com 0110 cumulativo')


def decimal_sped(texto):
    from decimal import Decimal
    return Decimal(texto.replace(',', '.')) if texto else Decimal(0)


def perto(a, b):
    """Two amounts the guide relates, each written rounded to cents."""
    from decimal import Decimal
    return abs(a - b) <= Decimal('0.01')


def conferir_imposto(l, base, aliquota, valor, faltas):
    d = decimal_sped
    if not perto(d(l[valor]), d(l[base]) * d(l[aliquota]) / 100):
        faltas.append(f'{l[0]}: {l[valor]} não é {l[base]} x {l[aliquota]} %')


def conferir_hierarquia(linhas, faltas):
    """Children follow their parents: C181/C185 after a C180, C191/C195/C199
    after a C190, F200 after F010, F205 right after an F200, M105 after
    an M100 and M505 after an M500."""
    pais = {'C181': ('C180', 'C181', 'C185'), 'C185': ('C180', 'C181', 'C185'),
            'C191': ('C190', 'C191', 'C195', 'C199'), 'C195': ('C190', 'C191', 'C195', 'C199'),
            'C199': ('C195',), 'F205': ('F200',), 'M105': ('M100', 'M105'), 'M505': ('M500', 'M505'),
            'M205': ('M200', 'M205'), 'M605': ('M600', 'M605')}
    anterior = None
    for l in linhas:
        if l[0] in pais and anterior not in pais[l[0]]:
            faltas.append(f'{l[0]} depois de {anterior}')
        anterior = l[0]
    registros = [l[0] for l in linhas]
    if 'F200' in registros and ('F010' not in registros or registros.index('F010') > registros.index('F200')):
        faltas.append('F200 sem F010 antes')


def conferir_creditos_m(linhas, faltas):
    """M100/M500: the credit available, discounted and left over; M200/M600:
    the credits discounted are those of M100/M500, the contribution to pay
    is the one found less the deductions, and M205/M605 split it by code."""
    d = decimal_sped
    for credito, contribuicao, detalhe in (('M100', 'M200', 'M205'), ('M500', 'M600', 'M605')):
        descontados = 0
        for l in linhas:
            if l[0] != credito or len(l) != 15:
                continue
            cred, acres, reduc, dif, disp, desc, sld = (d(l[i]) for i in (7, 8, 9, 10, 11, 13, 14))
            if disp != cred + acres - reduc - dif:
                faltas.append(f'{credito} {l[1]}: VL_CRED_DISP {l[11]} não confere')
            if desc > disp:
                faltas.append(f'{credito} {l[1]}: VL_CRED_DESC {l[13]} acima do disponível')
            if sld != disp - desc:
                faltas.append(f'{credito} {l[1]}: SLD_CRED {l[14]} não confere')
            if l[12] == '0' and desc != disp:
                faltas.append(f'{credito} {l[1]}: IND_DESC_CRED 0 com desconto parcial')
            descontados += desc
        for l in linhas:
            if l[0] != contribuicao or len(l) != 13:
                continue
            v = [d(x) for x in l[1:]]
            if l[1] != '0' and v[1] != descontados:
                faltas.append(f'{contribuicao}: VL_TOT_CRED_DESC {l[2]}, os créditos descontados somam {descontados}')
            if v[6] != v[3] - v[4] - v[5]:
                faltas.append(f'{contribuicao}: VL_CONT_NC_REC {l[7]} não confere')
            if v[10] != v[7] - v[8] - v[9]:
                faltas.append(f'{contribuicao}: VL_CONT_CUM_REC {l[11]} não confere')
            for campo, total in (('08', v[6]), ('12', v[10])):
                detalhes = sum(d(x[3]) for x in linhas if x[0] == detalhe and len(x) == 4 and x[1] == campo)
                if total > 0 and detalhes != total:
                    faltas.append(f'{detalhe} do campo {campo}: {detalhes}, {contribuicao} pede {total}')


def conferir_piscof(linhas):
    faltas = []
    conferir_obrigatorios(linhas, faltas, OBRIGATORIOS_PISCOF)
    conferir_hierarquia(linhas, faltas)
    conferir_creditos_m(linhas, faltas)
    conferir_regime_piscof(linhas, faltas)
    conferir_citacoes(linhas, faltas)
    for l in linhas:
        if l[0] in ('C181', 'C185') and len(l) == 11:
            conferir_imposto(l, 5, 6, 9, faltas)
        if l[0] in ('C191', 'C195') and len(l) == 12:
            conferir_imposto(l, 6, 7, 10, faltas)
            if l[1] != '99999999999999' and not (std_cnpj.is_valid(l[1]) or std_cpf.is_valid(l[1])):
                faltas.append(f'{l[0]}: participante {l[1]} inválido')
        if l[0] == 'F200' and len(l) == 22:
            conferir_imposto(l, 12, 13, 14, faltas)
            conferir_imposto(l, 16, 17, 18, faltas)
        if l[0] == 'F205' and len(l) == 18:
            v = [decimal_sped(x) for x in l[1:]]
            if v[2] != v[0] + v[1]:
                faltas.append(f'F205: VL_CUS_INC_ACUM {l[3]} não é a soma')
            for i in (7, 13):
                if v[i + 3] != v[i] - v[i + 1] - v[i + 2]:
                    faltas.append(f'F205: crédito a descontar no futuro {l[i + 4]} não confere')
        if l[0] in ('M210', 'M610') and len(l) == 13:
            v = [decimal_sped(x) for x in l[1:]]
            if v[11] != v[6] + v[7] - v[8] - v[9] + v[10]:
                faltas.append(f'{l[0]}: VL_CONT_PER {l[12]} não confere')
    for l in linhas:
        if l[0] == 'C010' and len(l) > 1 and l[1] and not std_cnpj.is_valid(l[1]):
            faltas.append(f'C010: CNPJ {l[1]} inválido')
        if l[0] in ('1100', '1500') and len(l) == 18:
            v = [decimal_sped(x) for x in l[5:]]
            apu, ext, tot, desc, per, dcomp, disp = v[0], v[1], v[2], v[3], v[4], v[5], v[6]
            if tot != apu + ext:
                faltas.append(f'{l[0]} {l[1]}: VL_TOT_CRED_APU {l[7]} não é a soma')
            if disp != tot - desc - per - dcomp:
                faltas.append(f'{l[0]} {l[1]}: SD_CRED_DISP_EFD {l[11]} não confere')
            if v[12] != disp - sum(v[7:12]):
                faltas.append(f'{l[0]} {l[1]}: SLD_CRED_FIM {l[17]} não confere')
    return faltas


def conferir(dados):
    faltas = []
    if not dados.endswith(b'\r\n'):
        faltas.append('o arquivo não termina em CR LF')
    brutas = dados.split(b'\r\n')[:-1] if dados.endswith(b'\r\n') else dados.split(b'\r\n')
    linhas = []
    for n, bruta in enumerate(brutas, 1):
        if b'\r' in bruta or b'\n' in bruta:
            faltas.append(f'linha {n}: CR ou LF solto')
        texto = bruta.decode('latin-1')
        if not (texto.startswith('|') and texto.endswith('|')):
            faltas.append(f'linha {n}: não começa e termina em "|"')
        linhas.append(texto.split('|')[1:-1])
    if not linhas or linhas[0][0] != '0000':
        return faltas + ['a primeira linha não é 0000']
    versao = linhas[0][1]
    contribuicoes = versao in ('002', '003')
    if contribuicoes:
        campos = CAMPOS_PISCOF
        faltas += conferir_piscof(linhas)
    else:
        if versao not in ('008', '009', '010', '011'):
            faltas.append(f'versão {versao} fora de 008-011')
        campos = dict(CAMPOS, **(CAMPOS_011 if versao == '011' else {}))
        conferir_obrigatorios(linhas, faltas)
        conferir_citacoes(linhas, faltas)
        conferir_pais(linhas, PAIS_ICMIPI, faltas)
        conferir_conversoes(linhas, faltas)
        conferir_documentos_c(linhas, faltas)
        conferir_apuracao(linhas, faltas)
    por_registro = Counter(l[0] for l in linhas)
    por_bloco = Counter(l[0][0] for l in linhas)
    for n, l in enumerate(linhas, 1):
        reg = l[0]
        if reg not in campos:
            faltas.append(f'linha {n}: registro {reg} desconhecido')
        elif len(l) != campos[reg]:
            faltas.append(f'linha {n}: {reg} com {len(l)} campos, o leiaute pede {campos[reg]}')
        if reg.endswith('990') and reg != '9990' and len(l) > 1 and l[1] != str(por_bloco[reg[0]]):
            faltas.append(f'{reg} diz {l[1]}, o bloco tem {por_bloco[reg[0]]} linhas')
    ordem = []
    for l in linhas:
        if not ordem or ordem[-1] != l[0][0]:
            ordem.append(l[0][0])
    blocos = BLOCOS_PISCOF if contribuicoes else BLOCOS
    if ordem != blocos:
        faltas.append(f'blocos {" ".join(ordem)}, o leiaute pede {" ".join(blocos)}')
    totais = {l[1]: l[2] for l in linhas if l[0] == '9900' and len(l) == 3}
    if len(totais) != por_registro['9900']:
        faltas.append('um registro aparece duas vezes no 9900')
    for reg, qtd in por_registro.items():
        if totais.get(reg) != str(qtd):
            faltas.append(f'9900 de {reg}: {totais.get(reg)}, o arquivo tem {qtd}')
    for reg, qtd in totais.items():
        if reg not in por_registro and qtd != '0':
            faltas.append(f'9900 de {reg}: {qtd}, o arquivo não tem esse registro')
    fim = [l for l in linhas if l[0] in ('9990', '9999')]
    if len(fim) != 2 or linhas[-1][0] != '9999':
        faltas.append('9990 e 9999 ausentes ou fora do fim')
    else:
        if fim[0][1] != str(por_bloco['9']):
            faltas.append(f'9990 diz {fim[0][1]}, o bloco 9 tem {por_bloco["9"]} linhas')
        if fim[1][1] != str(len(linhas)):
            faltas.append(f'9999 diz {fim[1][1]}, o arquivo tem {len(linhas)} linhas')
    participantes = [l for l in linhas if l[0] == '0150']
    repetidos = [c for c, q in Counter(l[1] for l in participantes).items() if q > 1]
    if repetidos:
        faltas.append(f'COD_PART repetido no 0150: {", ".join(repetidos)}')
    for l in participantes:
        for campo, nome in ((i, n) for i, n in enumerate(CAMPOS_0150, 1) if i < len(l)):
            if len(l[campo]) > TAMANHOS_0150[nome]:
                faltas.append(f'0150 {l[1]}: {nome} com {len(l[campo])} caracteres, o leiaute aceita {TAMANHOS_0150[nome]}')
        if len(l) > 5 and l[4] and not std_cnpj.is_valid(l[4]):
            faltas.append(f'0150 {l[1]}: CNPJ {l[4]} inválido')
        if len(l) > 5 and l[5] and not std_cpf.is_valid(l[5]):
            faltas.append(f'0150 {l[1]}: CPF {l[5]} inválido')
    for l in linhas:
        if l[0] == 'C100' and len(l) > 8 and l[8] and not chave_valida(l[8]):
            faltas.append(f'C100 {l[7]}: chave {l[8]} com dígito errado')
        if l[0] == 'D100' and len(l) > 9 and l[9] and not chave_valida(l[9]):
            faltas.append(f'D100 {l[8]}: chave {l[9]} com dígito errado')
    return faltas


def chave_valida(chave):
    if len(chave) != 44 or not chave.isdigit():
        return False
    soma = sum(int(d) * (2 + i % 8) for i, d in enumerate(reversed(chave[:43])))
    resto = soma % 11
    return int(chave[43]) == (0 if resto < 2 else 11 - resto)


if __name__ == '__main__':
    with open(sys.argv[1], 'rb') as f:
        faltas = conferir(f.read())
    for falta in faltas:
        print(falta)
    sys.exit(1 if faltas else 0)
