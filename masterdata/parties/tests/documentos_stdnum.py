# The verdict of python3-stdnum on each document given: "1" when it is a
# valid CPF or CNPJ, else "0".
import sys

from stdnum.br import cnpj, cpf

for doc in sys.argv[1:]:
    print("1" if cpf.is_valid(doc) or cnpj.is_valid(doc) else "0")
