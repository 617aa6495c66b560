"""A new shop's first sale by the keyboard alone, under a window manager, as a person who cannot use a
mouse does it (teclado.py): the first-start message, the supervisor registered, login; rights ticked in
"Configurações > Usuários"; an insertion cancelled through the register's own menu (Alt+C, the arrows, Enter); a
customer whose city is found in its look-up by typing "São Paulo" (Tab into its list and Shift+Tab back); a
product with its fiscal data, its register closed by Alt+F; a sale of one item (Enter on "OK"), stored.  No
pointer event at all; every control the focus reaches is announced by its name, and after each step a
control, not a window's frame, holds the focus.  The road starts at the first start: the session lays a fresh
installation of its own, as cenario_fumaca does.  The database is only read, to check what was stored."""
import time

import aceitacao as a
import estrada as e
import teclado as t

CONFIRMAR = "<Control><Shift>Return"
NOVO = "<Control>Insert"


def primeira_vez(s):
    with s.passo("a mensagem da primeira vez"):
        caixa = s.mensagem("Favor cadastrar o supervisor", 90)
        t.conferir_foco(s, "a mensagem da primeira vez", janela=caixa)
        s.teclas("Return")
        a.esperar(lambda: s.fechada(caixa), "a mensagem fechar com Enter")
    with s.passo("o supervisor cadastrado"):
        cadastro = s.janela("Cadastro de Us", contem=True)
        t.conferir_foco(s, "o cadastro de usuários aberto", janela=cadastro)
        t.digitar_em(s, "Usuário:", a.SUPERVISOR["usuario"])
        t.digitar_em(s, "Login:", a.SUPERVISOR["login"])
        t.digitar_em(s, "Senha", a.SUPERVISOR["senha"])
        s.teclas(CONFIRMAR)
        a.esperar(lambda: a.achar(cadastro, "Consulta", ("label",)), "o cadastro de volta à consulta")
        t.conferir_foco(s, "o supervisor gravado", janela=cadastro)
    with s.passo("o cadastro de usuários fechado com Esc"):
        s.teclas("Escape")
        caixa = s.mensagem("Caso tenha alterado alguma permiss")
        t.conferir_foco(s, "o aviso das permissões", janela=caixa)
        s.teclas("Return")
        a.esperar(lambda: not a.mostrando(cadastro), "o cadastro de usuários fechar")


def entrar(s, tempo=90):
    with s.passo("login"):
        login = s.janela("Senha", tempo)
        t.conferir_foco(s, "a janela de login", janela=login)
        t.digitar_em(s, "Login:", a.SUPERVISOR["login"])
        t.digitar_em(s, "Senha:", a.SUPERVISOR["senha"])
        s.teclas("Return")
        principal = s.principal(tempo)
        t.conferir_foco(s, "o login", janela=principal)
        return principal


def marcar_direitos(s, lista, chaves):
    """In the focused rights list: Home, then down to each key's row and Space unless it is ticked."""
    linhas = a.esperar(lambda: [c for c in a.filhos(lista) if a.papel(c) == "list item"] or None, "os direitos")
    nomes = [a.nome(c).lower() for c in linhas]
    s.teclas("End", "Home")  # the first row chosen even where it was the current one already
    posicao = 0
    for chave in chaves:
        i = next((i for i, n in enumerate(nomes) if n.startswith(chave.lower() + "|")), None)
        if i is None:
            raise a.Falha("o direito %s não está na lista" % chave)
        s.teclas(*(["Down" if i > posicao else "Up"] * abs(i - posicao)))
        posicao = i
        linha = linhas[i]
        a.esperar(lambda: linha.getState().contains(a.pyatspi.STATE_SELECTED), "o direito %s escolhido" % chave, 5)
        if not e.marcado(linha):
            s.teclas("space")
            a.esperar(lambda: e.marcado(linha), "o direito %s marcado" % chave, 5)


def escolher_na_arvore(s, arvore, modulo, formulario, tentativas=3):
    """The module's row chosen by typing its caption, opened by Right, then its form's row by typing the
    form's.  The tree's search counts the time between two letters: on a loaded machine a letter taken
    late starts a search of its own and another row is chosen; a person who sees it types the module and
    the form again (the module's rows stay open)."""
    e.escolher_por_digitacao(s, arvore, modulo, modulo)
    s.teclas("Right")
    for tentativa in range(tentativas):
        try:
            return e.escolher_por_digitacao(s, arvore, formulario, formulario)
        except a.Falha:
            if tentativa == tentativas - 1:
                raise
            a._log("%s não escolhido pela digitação: de novo a partir de %s" % (formulario, modulo))
            e.escolher_por_digitacao(s, arvore, modulo, modulo)


def conceder_direitos(s):
    with s.passo("direitos concedidos pelo teclado"):
        t.conferir_foco(s, "a janela principal", janela=s.principal(0))
        s.teclas("<Alt>o")
        t.esperar_papel(s, ("menu item",))  # the menu open, its first item chosen
        s.teclas("u")
        cadastro = s.janela("Cadastro de Us", contem=True, tempo=15)
        t.conferir_foco(s, "o cadastro de usuários aberto", janela=cadastro)
        for modulo, formulario, chaves in e.DIREITOS_VENDA:
            s.procurando("%s > %s" % (modulo, formulario))
            arvore = t.tab_ate(s, "Módulos e formulários", ("tree", "tree table"))
            escolher_na_arvore(s, arvore, modulo, formulario)
            t.conferir_foco(s, "%s escolhido na árvore" % formulario)
            lista = t.tab_ate(s, "Direitos do formulário", ("list",))
            marcar_direitos(s, lista, chaves)
            t.conferir_foco(s, "os direitos de %s" % formulario)
        t.conferir_foco(s, "os direitos concedidos", janela=cadastro)
        s.teclas("Escape")
        aviso = s.mensagem(e.AVISO_PERMISSOES)
        t.conferir_foco(s, "o aviso de fechar o sistema", janela=aviso)
        s.teclas("Return")
        a.esperar(lambda: not a.mostrando(cadastro), "o cadastro de usuários fechar")
    with s.passo("programa reiniciado"):
        s.encerrar_programa()
        s.iniciar_programa()
    entrar(s)


def digitar_campos(s, campos):
    for legenda, valor in campos.items():
        s.procurando("campo %s" % legenda)
        t.digitar_em(s, legenda, valor)


CIDADE = "São Paulo"
# The road's customer, of São Paulo: its state registration and postcode are São Paulo's.
CLIENTE = dict(e.CLIENTE, **{"Inscrição/RG:": "110042490114", "CEP:": "01001000", "Telefone:": "1133334444"})


def abrir_em_insercao(s, atalho, titulo):
    """A register opened by its shortcut and put in insertion by the keys; returns its window."""
    t.conferir_foco(s, "a janela principal antes de %s" % titulo, janela=s.principal(0))
    s.teclas(atalho)
    janela = s.janela(titulo, tempo=15)
    t.conferir_foco(s, "%s aberto" % titulo, janela=janela)
    s.teclas(NOVO)
    a.esperar(lambda: a.achar(janela, "Inserção", ("label",)), "o cadastro em inserção")
    return janela


def cancelar_pelo_menu(s, janela):
    """The insertion left through the register's own menu: Alt+C opens "Cadastro", the arrows reach
    "Cancelar", Enter chooses it."""
    with s.passo("inserção cancelada pelo menu do cadastro"):
        s.teclas("<Alt>c")
        t.esperar_papel(s, ("menu item",))  # the menu open, its first item chosen
        t.tab_ate(s, "Cancelar", ("menu item",), maximo=20, tecla="Down")
        s.teclas("Return")
        a.esperar(lambda: a.achar(janela, "Consulta", ("label",)), "o cadastro de volta à consulta pelo menu")
        t.conferir_foco(s, "a inserção cancelada pelo menu", janela=janela)
        a.exigir(s, "select count(*) from cliente", [["0"]], "nenhum cliente gravado pelo Cancelar")
        s.teclas(NOVO)
        a.esperar(lambda: a.achar(janela, "Inserção", ("label",)), "o cadastro em inserção de novo")


def escolher_cidade(s):
    """F3 on the city box: the look-up found by typing the name; Shift+Tab back to the search and Tab
    into the list again, Enter there chooses the row found."""
    s.teclas("F3")
    busca = s.janela("Encontrar", contem=True, tempo=15)
    t.conferir_foco(s, "a busca de cidades aberta", janela=busca)
    procurar = t.esperar_foco(s, "Procurar", ("text",))
    s.digitar(CIDADE)
    a.esperar(lambda: s.texto_de(procurar).strip() == CIDADE.upper(), "%s na busca" % CIDADE)
    time.sleep(1)  # the list moves to the row found as the typing pauses
    t.conferir_foco(s, "a cidade encontrada")
    t.tab_ate(s, "Procurar", ("text",), maximo=10, tecla="<Shift>Tab")
    t.conferir_foco(s, "a busca de volta pelo Shift+Tab")
    t.tab_ate(s, "Cidades", a.PAPEIS_DE_ITENS, maximo=10)
    t.conferir_foco(s, "a lista de cidades pelo Tab")
    s.teclas("Return")
    a.esperar(lambda: s.fechada(busca), "a busca fechar")


def cadastrar_cliente(s):
    with s.passo("cadastro de clientes em inserção"):
        janela = abrir_em_insercao(s, "<Control>c", "Cadastro de Clientes")
        t.conferir_foco(s, "o cliente novo")
    cancelar_pelo_menu(s, janela)
    with s.passo("cliente cadastrado pelo teclado"):
        digitar_campos(s, CLIENTE)
        t.tab_ate(s, "Cidade:", ("text",))
        escolher_cidade(s)
        codigo_cidade = s.controle(janela, "Cidade:", ("text",))
        a.esperar(lambda: e.texto(s, codigo_cidade), "o código da cidade")
        t.conferir_foco(s, "a cidade escolhida", janela=janela)
        s.teclas(CONFIRMAR)
        a.esperar(lambda: a.achar(janela, "Consulta", ("label",)), "o cadastro de volta à consulta")
        t.conferir_foco(s, "o cliente gravado", janela=janela)
        codigo = e.texto(s, s.controle(janela, "Código:", ("text",)))
        s.teclas("Escape")
        a.esperar(lambda: s.fechada(janela), "o cadastro de clientes fechar com Esc")
        t.conferir_foco(s, "o cadastro de clientes fechado")
    a.exigir(s, "select trim(c.raz), d.codibg from cliente c join cidade d on d.cod = c.codcid",
             [[CLIENTE["Razão Social:"], "3550308"]], "o cliente gravado")
    return codigo


def cadastrar_produto(s, referencia="200", descricao="Meia", preco="20"):
    with s.passo("produto cadastrado pelo teclado"):
        janela = abrir_em_insercao(s, "<Control>p", "Cadastro de Produtos")
        campos = {"Referência:": referencia, "Descrição:": descricao}
        campos.update(e.FISCAIS)
        campos["Valor de Venda:"] = preco
        digitar_campos(s, campos)
        s.teclas(CONFIRMAR)
        a.esperar(lambda: a.achar(janela, "Consulta", ("label",)), "o produto gravado")
        t.conferir_foco(s, "o produto gravado", janela=janela)
        s.teclas("<Alt>f")  # its own "Fechar", not the main menu's
        a.esperar(lambda: s.fechada(janela), "o cadastro de produtos fechar com Alt+F")
        t.conferir_foco(s, "o cadastro de produtos fechado")
    a.exigir(s, "select trim(codbar), trim(mer), valven::numeric(10,2) from mercador",
             [[referencia, descricao, "20.00"]], "o produto gravado")


def apertar(s, legenda):
    """A button reached by Tab and pressed with Space, as a keyboard user presses it."""
    t.tab_ate(s, legenda, ("push button",))
    s.teclas("space")


def vender(s, cliente, referencia="200", quantidade="2"):
    with s.passo("venda lançada pelo teclado"):
        s.teclas("<Control>v")
        vendas = s.janela("Vendas", tempo=15)
        t.conferir_foco(s, "as vendas abertas", janela=vendas)
        s.teclas(NOVO)
        nova = s.janela("Inserindo Venda", tempo=15)
        t.conferir_foco(s, "a venda nova", janela=nova)
        t.digitar_em(s, "Cliente:", cliente)
        s.teclas("Tab")
        t.conferir_foco(s, "o cliente da venda")
        t.tab_ate(s, "OK", ("push button",))
        s.teclas("Return")  # Enter on a focused button presses it
        dialogo = s.janela("Produto", tempo=15)
        t.conferir_foco(s, "o diálogo do item", janela=dialogo)
        t.digitar_em(s, "Referência:", referencia)
        s.teclas("Return")
        descricao = e.campo_da_linha(s, dialogo, "Referência:", 1)
        a.esperar(lambda: e.texto(s, descricao), "a descrição da referência")
        t.conferir_foco(s, "a referência lida")
        t.digitar_em(s, "Qtde.:", quantidade)
        apertar(s, "Adicionar")
        t.conferir_foco(s, "o item adicionado")
        apertar(s, "Terminar")
        codigo = s.controle(vendas, "Código:", ("text",))
        a.esperar(lambda: e.texto(s, codigo), "o código da venda gravada")
        t.conferir_foco(s, "a venda gravada")
    linhas = s.sql("select p.codcli, trim(m.codbar), i.quaven::float8 from pedsai p join itepedsa i on "
                   "i.codped = p.cod join mercador m on m.cod = i.codmer")
    if linhas != [[str(int(cliente)), referencia, quantidade]]:
        raise a.Falha("vendas gravadas: %r" % linhas)


def cenario(s):
    primeira_vez(s)
    entrar(s)
    conceder_direitos(s)
    cliente = cadastrar_cliente(s)
    cadastrar_produto(s)
    vender(s, cliente)


t.executar(cenario)
