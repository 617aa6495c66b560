"""Steps of a new shop's main road, shared by the scenarios: each one done through the windows, as a
user does it (menus clicked, fields clicked and typed into, buttons pressed, messages answered).

    import aceitacao as a, estrada as e
    a.cadastrar_supervisor(s); a.entrar(s)
    e.conceder_direitos(s, e.DIREITOS_VENDA)
    e.cadastrar_cliente(s, e.CLIENTE)
"""
import contextlib
import time

import aceitacao as a

# The rights a sale needs beyond a fresh supervisor's: the user register's tree (module, form as the
# tree shows it) and the rights ticked in the form's list.
DIREITOS_VENDA = [
    ("Cadastros", "Clientes", ["CadCli.Ins", "CadCli.Alt"]),
    ("Cadastros", "Produtos", ["CadMer", "CadMer.Ins", "CadMer.Alt"]),
    ("Comercial", "Vendas", ["CadPedSai", "CadPedSai.Ins", "CadPedSai.Alt", "CadPedSai.CodVenNul",
                             "CadPedSai.VisConPag", "CadPedSai.SolConPag"]),
    ("Financeiro", "Receitas (Contas a Receber)", ["CadRec"]),
]

AVISO_PERMISSOES = "é necessário fechar o sistema"


def marcado(no):
    return no.getState().contains(a.pyatspi.STATE_CHECKED)


def _selecionado_pela_tabela(raiz):
    """The view's selected row asked through its table interface: two calls, where reading every row
    costs two per row (seconds a read on a long list under load).  A tree counts the row within its
    parent there, so the answer is taken only when the cell it names is the selected one."""
    with contextlib.suppress(Exception):
        tabela = raiz.queryTable()
        for linha in tabela.getSelectedRows()[:1]:
            celula = tabela.getAccessibleAt(linha, 0)
            if celula is not None and celula.getState().contains(a.pyatspi.STATE_SELECTED):
                return celula
    return None


def selecionado(raiz):
    """The selected item under a tree or list (None when there is none): through the view's table
    interface, else among the rows and cells it publishes as its own children, else by a walk."""
    achado = _selecionado_pela_tabela(raiz)
    if achado is not None:
        return achado
    for no in a.filhos(raiz):
        with contextlib.suppress(Exception):
            if no.getState().contains(a.pyatspi.STATE_SELECTED):
                return no
    for no in a.percorrer(raiz):
        if no is not raiz and no.getState().contains(a.pyatspi.STATE_SELECTED):
            return no
    return None


# Keys typed into a view within this many seconds of the last one continue its keyboard search (the
# toolkit's typing interval, 0.4 s, and a margin).
INTERVALO_DA_BUSCA = 0.5


def escolher_por_digitacao_pausa(s):
    """The views' typing interval let pass since the last key sent."""
    resto = INTERVALO_DA_BUSCA - (time.monotonic() - s.ultima_tecla)
    if resto > 0:
        time.sleep(resto)


def escolher_por_digitacao(s, visao, texto, prefixo):
    """Types `texto` into a tree or list (its keyboard search) and waits for the item whose caption starts
    with `prefixo` to be the selected one; returns it.  The views' typing interval is let pass since the
    last key first, so that the text starts a search of its own instead of continuing the last one: the
    one wait that is time itself, the program's own rule."""
    escolher_por_digitacao_pausa(s)
    s.digitar(texto)
    return a.esperar(lambda: (lambda n: n if n is not None and a.nome(n).lower().startswith(prefixo.lower())
                              else None)(selecionado(visao)),
                     "o item %r escolhido em %s" % (prefixo, a.descricao(visao)), 5)


def marcar_na_lista(s, lista, formulario, chaves):
    """Ticks each key's box in the rights list of the chosen form with the keyboard: the list's rows are
    read once (a read of every row costs seconds under load), then the cursor goes down or up to each
    key's row ("<key>|<caption>") and Space ticks it unless it already is."""
    linhas = a.esperar(lambda: [c for c in a.filhos(lista) if a.papel(c) == "list item"] or None,
                       "os direitos de %s" % formulario)
    nomes = [a.nome(c).lower() for c in linhas]
    s.clicar(linhas[0])
    a.esperar(lambda: selecionado(lista) is not None, "a lista de direitos de %s em foco" % formulario, 5)
    posicao = 0
    for chave in chaves:
        s.procurando("direito %s" % chave)
        i = next((i for i, n in enumerate(nomes) if n.startswith(chave.lower() + "|")), None)
        if i is None:
            raise a.Falha("o direito %s não está na lista de %s" % (chave, formulario))
        s.teclas(*(["Down" if i > posicao else "Up"] * abs(i - posicao)))
        posicao = i
        linha = linhas[i]
        a.esperar(lambda: linha.getState().contains(a.pyatspi.STATE_SELECTED), "o direito %s escolhido" % chave, 5)
        if not marcado(linha):
            s.tecla("space")
            a.esperar(lambda: marcado(linha), "o direito %s marcado" % chave, 5)


def conceder_direitos(s, direitos, fechar=True):
    """"Configurações > Usuários": for each (module, form, keys), the module chosen in the tree by typing
    its caption and opened, the form chosen the same way, and each key's box ticked (`marcar_na_lista`).  The register is closed from its menu and its notice answered when `fechar`."""
    with s.passo("direitos concedidos"):
        s.menu("Configurações", "Usuários")
        cadastro = s.janela("Cadastro de Us", contem=True)
        arvore = s.controle(cadastro, None, ("tree",))
        listas = a.esperar(lambda: [n for n in a.percorrer(cadastro) if a.papel(n) == "list"],
                           "as listas de direitos")
        for modulo, formulario, chaves in direitos:
            inicio = time.monotonic()
            s.procurando("%s > %s" % (modulo, formulario))
            s.clicar(selecionado(arvore) or s.controle(arvore, None, ("table cell",)))
            escolher_por_digitacao(s, arvore, modulo, modulo)
            s.tecla("Right")  # opens the module (on an open one it steps into it, which is harmless)
            escolher_por_digitacao(s, arvore, formulario, formulario)
            marcar_na_lista(s, listas[0], formulario, chaves)
            a._log("direitos de %s > %s em %.1f s" % (modulo, formulario, time.monotonic() - inicio))
        if fechar:
            s.clicar(s.controle(cadastro, "Fechar", ("menu item", "menu")))
            s.responder(AVISO_PERMISSOES)
            a.esperar(lambda: not a.mostrando(cadastro), "o cadastro de usuários fechar")


def fechar(s, janela):
    """Closes the window from its own "Fechar" menu where it has one, else with Escape or its close
    button; a window that stays open is a failed step."""
    descricao = a.descricao(janela)
    item = a.achar(janela, "Fechar", ("menu item", "menu"))
    if item is not None:
        s.clicar(item)
        with contextlib.suppress(a.Falha):
            a.esperar(lambda: s.fechada(janela), "fechar %s" % descricao, 3)
            return
    if not s.fechar(janela):
        raise a.Falha("a janela %s não fechou" % descricao)


def campos_da_linha(raiz, legenda):
    """The text boxes on the row of the label `legenda`, left to right, from the label on: the boxes a
    user reads that caption for, where the window gives them no name of their own."""
    rotulo = a.achar(raiz, legenda, ("label",))
    if rotulo is None:
        return []
    x, y, w, h = a.extensao(rotulo)
    meio = y + h // 2
    caixas = []
    for no in a.percorrer(raiz):
        if a.papel(no) not in ("text", "spin button", "combo box"):
            continue
        cx, cy, cw, ch = a.extensao(no)
        if cw > 0 and cy <= meio <= cy + ch and cx >= x:
            caixas.append((cx, no))
    return [no for _, no in sorted(caixas, key=lambda c: c[0])]


def campo_da_linha(s, raiz, legenda, indice=0, tempo=10.0):
    s.procurando("caixa %d da linha %r" % (indice, legenda))
    return a.esperar(lambda: (lambda c: c[indice] if len(c) > indice else None)(campos_da_linha(raiz, legenda)),
                     "a caixa %d da linha %r" % (indice, legenda), tempo)


def texto(s, no):
    return s.texto_de(no).strip()


def mostrar(s, janela, campo, margem=30):
    """Scrolls the window's scroll bars until the control lies inside the window, as a user drags them
    to reach a field beyond the visible part of a form."""
    jx, jy, jw, jh = a.extensao(janela)
    for _ in range(10):
        x, y, w, h = a.extensao(campo)
        dx = max(0, x + w - (jx + jw - margem)) or min(0, x - jx - margem)
        dy = max(0, y + h - (jy + jh - margem)) or min(0, y - jy - margem)
        if not dx and not dy:
            return
        antes = (x, y)
        for barra in [n for n in a.percorrer(janela) if a.papel(n) == "scroll bar"]:
            bx, by, bw, bh = a.extensao(barra)
            passo = dx if bw > bh else dy
            if passo:
                valor = barra.queryValue()
                valor.currentValue = max(valor.minimumValue, min(valor.maximumValue, valor.currentValue + passo))
        # The form moves under the bars as the program takes the new values.
        s.ocioso(campo)
        with contextlib.suppress(a.Falha):
            a.esperar(lambda: tuple(a.extensao(campo)[:2]) != antes, "%s rolado" % a.descricao(campo), 1, 0.02)
    raise a.Falha("%s fora da janela %s" % (a.descricao(campo), a.descricao(janela)))


def digitar_campo(s, janela, legenda, texto):
    """The box captioned `legenda` brought into sight, clicked, emptied and typed into."""
    campo = s.controle(janela, legenda, ("text", "password text", "spin button", "combo box"))
    mostrar(s, janela, campo)
    s.digitar_no(campo, texto)
    return campo


def menu_da_janela(s, janela, *caminho):
    """An item of the window's own menu bar, clicked as a user does: menu('Cadastro', 'Novo')."""
    barra = s.controle(janela, None, ("menu bar",))
    no = barra
    for parte in caminho:
        no = s.controle(no, parte, ("menu", "menu item"))
        a.esperar(lambda: a.mostrando(no) and a.extensao(no)[2] > 0, "o item %r na tela" % parte, 5)
        s.clicar(no)


SEM_CONDICOES = "Não existe Condições de Pagamento cadastrada"


def lancar_condicao(s, janela, condicao):
    """The document's "Movimento > Condições de Pagamento" (a sale, a purchase): a fresh installation says
    that no condition is registered; the condition typed in "Nova condição:" with Enter, shown in the
    grid, "Confirma"; the dialog closes."""
    menu_da_janela(s, janela, "Movimento", "Condições de Pagamento")
    s.responder(SEM_CONDICOES)
    dialogo = s.janela("Condições de Pagamento")
    s.digitar_no(campo_da_linha(s, dialogo, "Nova condição:"), condicao)
    s.tecla("Return")
    a.esperar(lambda: a.achar(dialogo, condicao, ("table cell",)), "a condição %s na grade" % condicao, 5)
    s.apertar(dialogo, "Confirma")
    a.esperar(lambda: s.fechada(dialogo), "o diálogo de condições fechar", 10)


# The road's customer: a company of Curitiba, its city found by typing the name.
CLIENTE = {"Razão Social:": "Cliente Teste Ltda", "Fantasia:": "Cliente", "CPF/CNPJ:": "11222333000181",
           "Inscrição/RG:": "9044016688", "Logradouro:": "Rua XV", "Número:": "10", "Bairro:": "Centro",
           "CEP:": "80010000", "Telefone:": "4133334444"}
CIDADE_CLIENTE = "Curitiba"


def cadastrar_cliente(s, campos=CLIENTE, cidade=CIDADE_CLIENTE):
    """"Cadastros > Clientes", "Novo", the fields typed, the city's name typed beside its code (Tab finds
    it), "Confirmar"; the window closed.  Returns the customer's code as the form shows it."""
    with s.passo("cliente cadastrado"):
        s.menu("Cadastros", "Clientes")
        janela = s.janela("Cadastro de Clientes")
        s.apertar(janela, "Novo")
        a.esperar(lambda: a.achar(janela, "Inserção", ("label",)), "o cadastro em inserção")
        for legenda, valor in campos.items():
            digitar_campo(s, janela, legenda, valor)
        s.digitar_no(campo_da_linha(s, janela, "Cidade:", 1), cidade)
        s.tecla("Tab")
        codigo_cidade = s.controle(janela, "Cidade:", ("text",))
        a.esperar(lambda: texto(s, codigo_cidade), "o código da cidade %s" % cidade)
        s.apertar(janela, "Confirmar")
        a.esperar(lambda: a.achar(janela, "Consulta", ("label",)), "o cadastro de volta à consulta")
        codigo = texto(s, s.controle(janela, "Código:", ("text",)))
        fechar(s, janela)
        return codigo


# The road's products: reference, description, price, and the fiscal data an invoice asks of each (national
# origin, ICMS taxed in full: the standard rows the first start lays).
PRODUTOS = [("200", "Meia", "20"), ("300", "Camiseta", "35,50")]
FISCAIS = {"Unidade:": "UN", "NCM:": "61159500", "Origem:": "0", "Tributação ICMS:": "00"}


def cadastrar_produtos(s, produtos=PRODUTOS, fiscais=FISCAIS):
    """"Cadastros > Produtos" (a modal register): for each product "Novo", reference, description, the
    fiscal data and the sale price typed, "Confirmar"; the register closed."""
    with s.passo("produtos cadastrados"):
        s.menu("Cadastros", "Produtos")
        janela = s.janela("Cadastro de Produtos")
        for referencia, descricao, preco in produtos:
            s.apertar(janela, "Novo")
            a.esperar(lambda: a.achar(janela, "Inserção", ("label",)), "o cadastro em inserção")
            campos = {"Referência:": referencia, "Descrição:": descricao}
            campos.update(fiscais)
            campos["Valor de Venda:"] = preco
            for legenda, valor in campos.items():
                digitar_campo(s, janela, legenda, valor)
            s.apertar(janela, "Confirmar")
            a.esperar(lambda: a.achar(janela, "Consulta", ("label",)), "o produto %s gravado" % referencia)
        fechar(s, janela)


# The road's sale: two references typed in the item dialog, with their quantities.
ITENS_VENDA = [("200", "2"), ("300", "1")]


# The captions of the two sales forms.
TITULOS_VENDAS = ("Vendas", "Cadastro de Vendas")


def abrir_vendas(s):
    """"Comercial > Vendas"; the sales form, whichever of the two the installation uses."""
    s.menu("Comercial", "Vendas")
    janela = a.esperar(lambda: next((j for j in (a.achar(s.principal(), t, a.JANELAS_INTERNAS) for t in TITULOS_VENDAS)
                                     if j is not None), None), "a janela de vendas")
    s.ocioso(s.controle(janela, "Novo", ("push button",)))  # the form finishes its opening
    return janela


def lancar_item(s, referencia, quantidade):
    """One turn of the item dialog: the reference typed, Enter, the quantity typed over the one shown,
    "Adicionar"."""
    dialogo = s.janela("Produto")
    s.digitar_no(campo_da_linha(s, dialogo, "Referência:", 0), referencia)
    s.tecla("Return")
    descricao = campo_da_linha(s, dialogo, "Referência:", 1)
    a.esperar(lambda: texto(s, descricao), "a descrição da referência %s" % referencia)
    s.digitar_no(campo_da_linha(s, dialogo, "Qtde.:", 0), quantidade)
    s.apertar(dialogo, "Adicionar")


def vender(s, cliente, itens=ITENS_VENDA, tabela_preco=False, vendedor=None):
    """"Comercial > Vendas", "Novo": the price-table question answered with OK (when `tabela_preco`),
    the customer's code typed in "Inserindo Venda" (and the seller's code over the one the customer
    brought, when `vendedor`), OK; each item through the item dialog, then "Terminar".  Returns the
    sales form, on the stored sale."""
    with s.passo("venda lançada"):
        vendas = abrir_vendas(s)
        s.apertar(vendas, "Novo")
        if tabela_preco:
            pergunta = s.janela("Tabela de Pre", contem=True)
            s.apertar(pergunta, "OK")
        insercao = s.janela("Inserindo Venda")
        s.digitar_no(campo_da_linha(s, insercao, "Cliente:", 0), cliente)
        s.tecla("Tab")
        a.esperar(lambda: texto(s, campo_da_linha(s, insercao, "Cliente:", 1)), "o nome do cliente")
        if vendedor:
            s.digitar_no(campo_da_linha(s, insercao, "Vendedor:", 0), vendedor)
            s.tecla("Tab")
            a.esperar(lambda: texto(s, campo_da_linha(s, insercao, "Vendedor:", 1)), "o nome do vendedor")
        s.apertar(insercao, "OK")
        for referencia, quantidade in itens:
            s.procurando("item %s" % referencia)
            lancar_item(s, referencia, quantidade)
        s.apertar(s.janela("Produto"), "Terminar")
        codigo = s.controle(vendas, "Código:", ("text",))
        a.esperar(lambda: texto(s, codigo), "o código da venda gravada")
        return vendas


def reiniciar(s, configuracao=None, instalar=None):
    """The program closed, as the user register asks after a grant; the installation's options
    `configuracao` (key: value) set and `instalar()` run while it is stopped; the program started and the
    supervisor logged in again."""
    with s.passo("programa reiniciado"):
        s.encerrar_programa()
        for chave, valor in (configuracao or {}).items():
            s.configurar_instalacao(chave, valor)
        if instalar:
            instalar()
        s.iniciar_programa()
    return a.entrar(s)


# The road's payment condition: two instalments, a month and two months after the sale (as the conditions
# dialog counts "30" and "60"), of half the sale each.
CONDICAO = "30/60"
PARCELAS_CONDICAO = [["1", "37.75"], ["2", "37.75"]]


def primeira_venda(s, formulario="0", tabela_preco=False, direitos_extra=(), instalar=None, preparar=None,
                   condicao=CONDICAO):
    """The road from a fresh installation to a stored and received sale on the sales form `formulario`
    ("NfeNew"), with the price-table question's right granted or not; returns (sales form, customer's
    code).  `direitos_extra` are granted with the sale's; `instalar()` runs while the program is stopped
    for the restart the grant asks (an installer's steps), `preparar()` once the supervisor is back in.
    The payment condition `condicao` ("30/60": PARCELAS_CONDICAO) is chosen on the stored sale before it
    is received; without one the sale is received as the form proposes, in one instalment."""
    a.cadastrar_supervisor(s)
    a.entrar(s)
    direitos = list(DIREITOS_VENDA) + list(direitos_extra)
    if tabela_preco:
        direitos.append(("Comercial", "Vendas", ["CadPedSai.SolNumTab"]))
    conceder_direitos(s, direitos)
    reiniciar(s, {"NfeNew": formulario}, instalar)
    if preparar:
        preparar()
    cliente = cadastrar_cliente(s)
    with s.passo("o cliente gravado"):
        linhas = s.sql("select trim(c.raz), d.codibg from cliente c join cidade d on d.cod = c.codcid")
        if linhas != [[CLIENTE["Razão Social:"], "4106902"]]:
            raise a.Falha("clientes gravados: %r" % linhas)
    cadastrar_produtos(s)
    with s.passo("os produtos gravados"):
        linhas = s.sql("select trim(codbar), trim(mer), valven::numeric(10,2) from mercador order by codbar")
        if linhas != [["200", "Meia", "20.00"], ["300", "Camiseta", "35.50"]]:
            raise a.Falha("produtos gravados: %r" % linhas)
    vendas = vender(s, cliente, tabela_preco=tabela_preco)
    with s.passo("o formulário de vendas da configuração"):
        esperado = TITULOS_VENDAS[1] if formulario == "1" else TITULOS_VENDAS[0]
        if a.nome(vendas) != esperado:
            raise a.Falha("aberto %r no lugar de %r" % (a.nome(vendas), esperado))
    with s.passo("a venda gravada"):
        linhas = s.sql("select p.cod, p.codcli, string_agg(trim(m.codbar) || 'x' || i.quaven::float8 || '@' || "
                       "i.valven::float8, ' ' order by m.codbar) from pedsai p join itepedsa i on i.codped = p.cod "
                       "join mercador m on m.cod = i.codmer group by p.cod, p.codcli")
        if len(linhas) != 1 or linhas[0][1:] != [str(int(cliente)), "200x2@20 300x1@35.5"]:
            raise a.Falha("vendas gravadas: %r" % linhas)
        mostrado = texto(s, s.controle(vendas, "Código:", ("text",)))
        if int(mostrado) != int(linhas[0][0]):
            raise a.Falha("a venda mostrada %s não é a gravada %s" % (mostrado, linhas[0][0]))
    if condicao:
        with s.passo("condição de pagamento escolhida"):
            lancar_condicao(s, vendas, condicao)
            exigir_parcelas(s, "x.dat", "x.val", "parped x join pedsai p on p.cod = x.codped where x.tip = 'V'",
                            "as parcelas da venda")
    receber(s, vendas)
    with s.passo("a conta a receber da venda"):
        linhas = s.sql("select p.bai, p.conrec, r.codcli, count(*), sum(x.vlrpag)::numeric(10,2) from pedsai p "
                       "join receber r on r.codped = p.cod join parrec x on x.codrec = r.cod "
                       "group by p.bai, p.conrec, r.codcli")
        parcelas = str(len(PARCELAS_CONDICAO)) if condicao else "1"
        if linhas != [["1", "1", str(int(cliente)), parcelas, "75.50"]]:
            raise a.Falha("contas a receber: %r" % linhas)
        if condicao:
            exigir_parcelas(s, "x.datven", "x.vlrpag", "parrec x join receber r on r.cod = x.codrec "
                            "join pedsai p on p.cod = r.codped", "as parcelas a receber")
    return vendas, cliente


def exigir_parcelas(s, vencimento, valor, origem, o_que):
    """The instalments read `from origem` (the sale `p`) are the road's condition's: each due a whole number
    of months after the sale (its date otherwise), with its value."""
    meses = ("(extract(year from {v}) * 12 + extract(month from {v}) - extract(year from p.dat) * 12 "
             "- extract(month from p.dat))::int").format(v=vencimento)
    a.exigir(s, "select case when {v} = (p.dat + make_interval(months => {m}))::date then {m}::text "
                "else {v}::text end, {valor}::numeric(10,2) from {origem} order by {v}"
             .format(v=vencimento, m=meses, valor=valor, origem=origem), PARCELAS_CONDICAO, o_que)


def receber(s, vendas):
    """"Receber" on the stored sale: the receivable is made and its register shown, which the user closes."""
    with s.passo("venda recebida"):
        s.apertar(vendas, "Receber")
        registro = s.janela("Cadastro de Receitas")
        fechar(s, registro)
