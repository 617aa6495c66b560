"""Steps of a real-estate shop's road, shared by the scenarios: the module switched on as an installer does,
the road's rights ticked in the user register, a property with its owner, a cost centre, and the sale and
rental contracts drawn up from the customer in "Cadastros > Clientes Imobiliária".

    import aceitacao as a, estrada as e, imobiliaria as i
    i.instalar(s)                          # supervisor, module, rights, restart
    cliente = e.cadastrar_cliente(s)
    imovel = i.cadastrar_imovel(s, "Casa", "250000")
"""
import aceitacao as a
import estrada as e
import nota

# The rights of the road beyond a fresh supervisor's: the user register's tree (module, form as the tree
# shows it) and the rights ticked in the form's list.
DIREITOS = [
    ("Cadastros", "Clientes", ["CadCli", "CadCli.Ins", "CadCli.Alt"]),
    ("Cadastros", "Fornecedores", ["CadFor", "CadFor.Ins", "CadFor.Alt"]),
    ("Cadastros", "Centro de Custo", ["CadCenCus", "CadCenCus.Ins"]),
    ("Cadastros", "Imóveis", ["CadImo", "CadImo.Ins", "CadImo.Alt"]),
    ("Cadastros", "Contrato de Venda", ["MovNovCon.InsCon"]),
    ("Financeiro", "Receitas (Contas a Receber)", ["CadRec", "CadRec.Pag"]),
    ("Financeiro", "Despesas (Contas a Pagar)", ["CadPag"]),
]


def instalar(s, direitos=DIREITOS):
    """A fresh installation: the supervisor registered, the real-estate module switched on with the
    program stopped, the road's rights granted, the program started again as the register asks."""
    a.cadastrar_supervisor(s)
    s.encerrar_programa()
    s.ligar_modulos("Imobiliaria")
    s.iniciar_programa()
    a.entrar(s)
    e.conceder_direitos(s, direitos)
    e.reiniciar(s)


def campo_abaixo(s, raiz, legenda, tempo=10.0):
    """The text box under the caption `legenda` (a column's heading over a row of boxes): of the nearest
    row below it, the box across the caption's width that starts nearest the caption's left edge."""
    s.procurando("caixa abaixo de %r" % legenda)

    def procurar():
        rotulo = a.achar(raiz, legenda, ("label",))
        if rotulo is None:
            return None
        x, y, w, h = a.extensao(rotulo)
        caixas = []
        for no in a.percorrer(raiz):
            if a.papel(no) not in ("text", "spin button"):
                continue
            cx, cy, cw, ch = a.extensao(no)
            if cw > 0 and cy >= y + h // 2 and cx < x + w and x < cx + cw:
                caixas.append((cy, abs(cx - x), no))
        return min(caixas, key=lambda c: c[:2])[2] if caixas else None
    return a.esperar(procurar, "a caixa abaixo de %r" % legenda, tempo)


def no_cadastro(s, janela, campos):
    """"Novo" in a register, the fields typed by their captions, "Confirmar"; the code it shows."""
    s.apertar(janela, "Novo")
    a.esperar(lambda: a.achar(janela, "Inserção", ("label",)), "o cadastro em inserção")
    for legenda, valor in campos:
        e.digitar_campo(s, janela, legenda, valor)
    s.apertar(janela, "Confirmar")
    a.esperar(lambda: a.achar(janela, "Consulta", ("label",)), "o cadastro de volta à consulta")
    return a.esperar(lambda: e.texto(s, s.controle(janela, "Código:", ("text",))), "o código gravado")


def cadastrar_fornecedor(s, razao):
    """"Cadastros > Fornecedores": a supplier (the property's owner) by his names; his code."""
    with s.passo("fornecedor %s cadastrado" % razao):
        s.menu("Cadastros", "Fornecedores")
        janela = s.janela("Cadastro de Fornecedor")
        codigo = no_cadastro(s, janela, [("Razão Social:", razao), ("Fantasia:", razao.split()[0])])
        e.fechar(s, janela)
        return codigo


def cadastrar_centro(s, nome):
    """"Cadastros > Centro de Custo": a centre by its name; its code."""
    with s.passo("centro de custo cadastrado"):
        s.menu("Cadastros", "Centro de Custo")
        janela = s.janela("Cadastro de Centro de Custo")
        codigo = no_cadastro(s, janela, [("Centro de Custo:", nome)])
        e.fechar(s, janela)
        return codigo


def cadastrar_imovel(s, descricao, valor, taxa=None, dono=None, primeiro_aluguel=None):
    """"Cadastros > Imóveis": the address, description, value, administration fee and "% Primeiro Aluguel"
    (the part of the first rent kept as canvassing) typed, saved; with `dono`, the owners' "Inserir" on the
    property: the supplier's code and his whole share, the monthly transfer and the term of the
    administration contract, "Confirmar" answered yes.  The property's code."""
    with s.passo("imóvel %s cadastrado" % descricao):
        s.menu("Cadastros", "Imóveis")
        janela = s.janela("Cadastro de Imóveis")
        campos = [("Endereço:", "Rua das Palmeiras, 120"), ("Descrição:", descricao), ("Valor do Imóvel:", valor)]
        if taxa:
            campos.append(("Taxa de Administração:", taxa))
        if primeiro_aluguel:
            campos.append(("% Primeiro Aluguel:", primeiro_aluguel))
        codigo = no_cadastro(s, janela, campos)
        if dono:
            inserir_proprietario(s, janela, dono)
        e.fechar(s, janela)
        return codigo


def inserir_proprietario(s, cadastro, dono):
    s.apertar(cadastro, "Inserir")
    dialogo = s.janela("Proprietários do Imóvel")
    s.digitar_no(campo_abaixo(s, dialogo, "Fornecedor:"), dono)
    s.tecla("Tab")
    s.digitar_no(campo_abaixo(s, dialogo, "% Direitos:"), "100")
    e.digitar_campo(s, dialogo, "Valor Mensal a Repassar:", "1500")
    e.digitar_campo(s, dialogo, "Tempo de Contrato(meses):", "12")
    s.apertar(dialogo, "Confirmar")
    s.responder("Confirmando Contrato", "Sim")
    a.esperar(lambda: s.fechada(dialogo), "o diálogo dos proprietários fechar")


def abrir_cliente(s, cliente):
    """"Cadastros > Clientes Imobiliária", the customer's code typed and Enter; the register."""
    s.menu("Cadastros", "Clientes Imobiliária")
    janela = s.janela("Clientes Imobiliária")
    s.digitar_no(s.controle(janela, "Código:", ("text",)), cliente)
    s.tecla("Return")
    a.esperar(lambda: e.texto(s, s.controle(janela, "Fantasia:", ("text",))), "o cliente mostrado")
    return janela


def confirmar_imovel(s, contrato, legenda, imovel):
    """The property's code typed, Tab, and "Confirma" once it is free."""
    s.digitar_no(s.controle(contrato, legenda, ("text",)), imovel)
    s.tecla("Tab")
    botao = s.controle(contrato, "Confirma", ("push button",))
    a.esperar(lambda: botao.getState().contains(a.pyatspi.STATE_ENABLED), "o imóvel %s disponível" % imovel)
    s.clicar(botao)


def gravar_contrato(s, contrato):
    s.apertar(contrato, "Confirmar")
    s.responder("Confirmando Contrato", "Sim")
    s.responder("Contrato Salvo com Sucesso")
    a.esperar(lambda: s.fechada(contrato), "o contrato fechar")


def pagina(s, janela, titulo):
    nota.pagina(s, janela, titulo)


# The cost centres' look-up.
TITULO_BUSCA_CENTRO = "Encontrar Centros de Custo"


def centro_pela_pesquisa(s, campo, nome):
    """F3 in the contract's "Centro de Custo:", the look-up's "Inserir", the centre typed in its register,
    "Confirmar"; back in the look-up, the new centre chosen with "OK"."""
    s.clicar(campo)
    s.tecla("F3")
    pesquisa = s.janela(TITULO_BUSCA_CENTRO)
    s.apertar(pesquisa, "Inserir")
    cadastro = s.janela("Cadastro de", contem=True)
    a.esperar(lambda: a.achar(cadastro, "Inserção", ("label",)), "o cadastro em inserção")
    e.digitar_campo(s, cadastro, "Centro de Custo:", nome)
    s.apertar(cadastro, "Confirmar")
    a.esperar(lambda: s.fechada(cadastro), "o cadastro fechar com %s gravado" % nome)
    # Once the register closes, the look-up shows the centre just registered by itself.
    a.esperar(lambda: a.achar(pesquisa, nome, ("table cell",)), "%s na pesquisa" % nome)
    s.apertar(pesquisa, "OK")
    a.esperar(lambda: s.fechada(pesquisa), "a pesquisa fechar")
    a.esperar(lambda: e.texto(s, campo), "o código escolhido")


def escolher_primeira_na_busca(s, campo):
    """F3 in a look-up box: the look-up window lists what is registered; the first row chosen with Enter."""
    s.clicar(campo)
    s.tecla("F3")
    busca = s.janela("Encontrar", contem=True)
    a.esperar(lambda: a.achar(busca, None, ("table cell",)), "o que a busca lista")
    s.tecla("Return", busca)
    a.esperar(lambda: s.fechada(busca), "a busca fechar")


def numero(texto):
    """A number as a box shows it ("50.000,00", "50000") read as a user reads it."""
    return float(texto.replace(".", "").replace(",", ".")) if texto.strip() else None


def plano_mostrado(s, contrato):
    """What the sale contract shows of its plan: the entry's value (page "Entrada") and the group of
    instalments (page "Parcelas": quantity, value, first due date)."""
    pagina(s, contrato, "Entrada")
    entrada = numero(e.texto(s, e.campo_da_linha(s, contrato, "Valor:")))
    pagina(s, contrato, "Parcelas")
    grupo = [e.texto(s, campo_abaixo(s, contrato, c)) for c in ("Quantidade", "Valor", "Vencimento 1ª")]
    return entrada, numero(grupo[0]), numero(grupo[1]), grupo[2]


def contrato_venda(s, cadastro, imovel, entrada, parcelas, valor, vencimento, mes_base, centro):
    """"Contrato > Venda > Novo" on the customer: the property confirmed, one entry, one group of
    instalments, the base month, the category chosen by F3; the cost centre `centro`, missing on a new
    installation, registered where the clerk meets its absence: F3 in "Centro de Custo:", the look-up's
    "Inserir", the centre's register.  Back on the contract, the entry and the instalments typed before are
    still there; "Confirmar".  Returns the cost centre's code the box took."""
    with s.passo("contrato de venda"):
        e.menu_da_janela(s, cadastro, "Contrato", "Venda", "Novo")
        contrato = s.janela("Novo Contrato")
        confirmar_imovel(s, contrato, "Código Imóvel:", imovel)
        pagina(s, contrato, "Entrada")
        s.digitar_no(e.campo_da_linha(s, contrato, "Valor:"), entrada)
        pagina(s, contrato, "Parcelas")
        s.digitar_no(campo_abaixo(s, contrato, "Quantidade"), parcelas)
        s.digitar_no(campo_abaixo(s, contrato, "Valor"), valor)
        s.digitar_no(campo_abaixo(s, contrato, "Vencimento 1ª"), vencimento)
        s.tecla("Tab")
        e.digitar_campo(s, contrato, "Mês Base:", mes_base)
        escolher_primeira_na_busca(s, e.campo_da_linha(s, contrato, "Categoria:"))
        caixa_centro = e.campo_da_linha(s, contrato, "Centro de Custo:")
        centro_pela_pesquisa(s, caixa_centro, centro)
        codigo_centro = e.texto(s, caixa_centro)
        digitado = (numero(entrada), numero(parcelas), numero(valor), vencimento)
        mostrado = plano_mostrado(s, contrato)
        if mostrado != digitado:
            raise a.Falha("o contrato, de volta do cadastro do centro de custo, mostra entrada e parcelas %r; "
                          "digitadas %r" % (mostrado, digitado))
        gravar_contrato(s, contrato)
        return codigo_centro


def contrato_locacao(s, cadastro, cliente, imovel, prazo, aluguel):
    """"Contrato > Locação > Novo" on the customer: the property confirmed, the term and the rent typed,
    the customer as the tenant with his whole share, "Confirmar"."""
    with s.passo("contrato de locação"):
        e.menu_da_janela(s, cadastro, "Contrato", "Locação", "Novo")
        contrato = s.janela("Novo Contrato")
        confirmar_imovel(s, contrato, "Imóvel:", imovel)
        # The term left empty: "Confirmar" says so and takes the user back to it.
        prazo_aditamento = s.controle(contrato, "Prazo Aditamento:", ("text",))
        s.clicar(prazo_aditamento)
        s.apertar(contrato, "Confirmar")
        s.responder("Prazo Para Aditamento Inválido")
        a.esperar(lambda: prazo_aditamento.getState().contains(a.pyatspi.STATE_FOCUSED), "o foco no prazo")
        s.digitar_no(prazo_aditamento, prazo)
        s.tecla("Tab")
        e.digitar_campo(s, contrato, "Valor Aluguel:", aluguel)
        # The customer comes as the only tenant, with the whole of the rent.
        locatario = campo_abaixo(s, contrato, "Locatário(s):")
        mostrado = a.esperar(lambda: e.texto(s, locatario), "o locatário")
        if mostrado.lstrip("0") != cliente.lstrip("0"):
            raise a.Falha("locatário %r, não o cliente %r" % (mostrado, cliente))
        gravar_contrato(s, contrato)
