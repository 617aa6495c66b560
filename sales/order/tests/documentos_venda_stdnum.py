# Documents for the sales tests, made by python3-stdnum: for each base
# (9 digits: a CPF, 12 digits: a CNPJ) one line with the whole valid
# document and the same document with its last check digit wrong.
import sys

from stdnum.br import cnpj, cpf

for base in sys.argv[1:]:
    modulo = cpf if len(base) == 9 else cnpj
    digitos = cpf._calc_check_digits(base) if modulo is cpf else cnpj.calc_check_digits(base)
    valido = base + digitos
    errado = valido[:-1] + str((int(valido[-1]) + 1) % 10)
    if not modulo.is_valid(valido) or modulo.is_valid(errado):
        sys.exit("stdnum disagrees on " + valido)
    print(valido, errado)
