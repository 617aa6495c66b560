"""Steps of the factory's end of the sales road: a production stage registered in the table menu
"Cadastros > Produção" and "Produção > Ordem de Produção pelas Vendas" turning the stored sale into
production orders (the composition is typed with producao.compor).  Each done through the windows, as a
user does it.

    import producao_vendas as pv
    etapa = pv.cadastrar_etapa(s, "Corte")
    ordem = pv.abrir_ordem_producao(s)
"""
import aceitacao as a
import cobranca
import estrada as e
import producao

TITULO_ORDEM = "Ordem de Produção"
TITULO_DIALOGO_ORDEM = "Inserindo Transferência"
TITULO_GERADAS = "Imprimir Ordens de Produção Geradas"


def cadastrar_etapa(s, nome, tipo="0"):
    """"Cadastros > Produção > Operações de Produção" (the table menu's generic register): "Novo", the
    operation's name and type typed, "Confirmar"; the register closed.  Returns the stage's code as the
    register shows it."""
    with s.passo("etapa de produção cadastrada"):
        s.menu("Cadastros", "Produção", "Operações de Produção")
        janela = s.janela("Operações de Produção", contem=True)
        s.apertar(janela, "Novo")
        a.esperar(lambda: a.achar(janela, "Inserção", ("label",)), "o cadastro em inserção")
        e.digitar_campo(s, janela, "Operação:", nome)
        e.digitar_campo(s, janela, "Tipo:", tipo)
        s.apertar(janela, "Confirmar")
        a.esperar(lambda: a.achar(janela, "Consulta", ("label",)), "a etapa %s gravada" % nome)
        codigo = e.texto(s, s.controle(janela, "Código:", ("text",)))
        e.fechar(s, janela)
        return codigo


def abrir_ordem_producao(s):
    """"Produção > Ordem de Produção pelas Vendas": the form "Ordem de Produção"."""
    s.menu("Produção", "Ordem de Produção pelas Vendas")
    janela = s.janela(TITULO_ORDEM)
    s.controle(janela, "Gerar Produção", ("push button",))
    return janela


def linhas_da_grade(tabela):
    """The grid's rows as {column title: text}, by the titles its header publishes."""
    titulos = cobranca.colunas(tabela)
    t = tabela.queryTable()
    return [{titulos[c]: a.nome(t.getAccessibleAt(l, c)).strip() for c in range(t.nColumns) if titulos[c]}
            for l in range(t.nRows)]


def grade_produtos(s, janela):
    """The grid of the page "Produtos"."""
    return a.esperar(lambda: next((n for n in a.percorrer(janela) if a.papel(n) in ("table", "tree table")
                                   and "Novas" in cobranca.colunas(n)), None), "a grade de produtos", 10)


def listar_vendas(s, janela, venda):
    """"Aplicar": the period left open, the sales listed, the sale `venda` among them (its number in four
    digits), ticked as the list comes; then "Estoque" builds the grid of products."""
    s.apertar(janela, "Aplicar")
    numero = "%04d" % int(venda)
    a.esperar(lambda: a.achar(janela, numero, ("list item", "table cell"), contem=True),
              "a venda %s na lista" % numero, 10)
    s.apertar(janela, "Estoque")
    grade = grade_produtos(s, janela)
    a.esperar(lambda: grade.queryTable().nRows, "os produtos da venda na grade", 10)
    return grade


def responder_ordem(s, etapa, nome_etapa):
    """The order dialog "Inserindo Transferência": F3 in "Etapa:" opens the stages' lookup, the stage
    `nome_etapa` chosen there with OK; its code `etapa` and its name shown in the dialog, OK; the dialog
    closes."""
    dialogo = s.janela(TITULO_DIALOGO_ORDEM, 20)
    campo = e.campo_da_linha(s, dialogo, "Etapa:", 0)
    s.clicar(campo)
    a.esperar(lambda: campo.getState().contains(a.pyatspi.STATE_FOCUSED), "o foco em Etapa:", 5)
    s.tecla("F3")
    busca = s.janela("Encontrar", contem=True)
    a.esperar(lambda: producao.selecionada(busca, nome_etapa), "%r escolhida na busca" % nome_etapa, 10)
    s.apertar(busca, "OK")
    a.esperar(lambda: s.fechada(busca), "a busca fechar", 10)
    nome = e.campo_da_linha(s, dialogo, "Etapa:", 1)
    a.esperar(lambda: e.texto(s, campo) == etapa and e.texto(s, nome) == nome_etapa,
              "a etapa %s (%s) no diálogo" % (etapa, nome_etapa), 5)
    s.apertar(dialogo, "OK")
    a.esperar(lambda: s.fechada(dialogo), "o diálogo da ordem fechar", 10)


def gerar_producao(s, janela, etapa, nome_etapa, ordens):
    """"Gerar Produção": each of the `ordens` order dialogs answered with the stage `etapa` (named
    `nome_etapa`), then the list of generated orders left without printing ("Cancelar")."""
    s.apertar(janela, "Gerar Produção")
    for _ in range(ordens):
        responder_ordem(s, etapa, nome_etapa)
    geradas = s.janela(TITULO_GERADAS, 20)
    s.apertar(geradas, "Cancelar")
    a.esperar(lambda: s.fechada(geradas), "a lista de ordens geradas fechar", 10)
