"""Steps of the production road, shared by the scenarios: the production request as a factory walks it,
through the windows ("Produção > Composição das Mercadorias", "Produção > Pedido de Produção"), with the
stage and cell registered where a user meets their absence (the transfer's lookups and their "Inserir").

    import producao as p
    p.compor(s, "200", "900", "0,25")
"""
import aceitacao as a
import estrada as e

# The rights the road needs beyond a fresh supervisor's (the composition editor's right is granted by
# default): the products register and the production request.
DIREITOS = [("Cadastros", "Produtos", ["CadMer", "CadMer.Ins", "CadMer.Alt"]),
            ("Produção", "Pedido de Produção", ["CadPedPro", "CadPedPro.Ins", "CadPedPro.Alt"])]

# The input the road's socks are made of.
INSUMO = ("900", "Linha", "1")


def compor(s, produto, insumo, quantidade, nome=None):
    """"Produção > Composição das Mercadorias": the product's reference typed with Enter (or, given its
    name `nome`, the product found through "Localizar > Referência"), the page "Composição", "Inserir",
    the input's reference and its quantity per piece, "Confirmar"; the line in the grid; the window
    closed."""
    with s.passo("composição de %s" % produto):
        s.menu("Produção", "Composição das Mercadorias")
        janela = s.janela("Composição da Mercadoria", contem=True)
        if nome:
            e.menu_da_janela(s, janela, "Localizar", "Referência")
            buscar_e_escolher(s, produto, nome)
            referencia = s.controle(janela, "Referência:", ("text",))
            a.esperar(lambda: e.texto(s, referencia) == produto, "a referência %s no editor" % produto)
        else:
            s.digitar_no(s.controle(janela, "Referência:", ("text",)), produto)
            s.tecla("Return")
            escolhido = e.campo_da_linha(s, janela, "Produto:")
            a.esperar(lambda: e.texto(s, escolhido), "o produto %s escolhido" % produto)
        s.clicar(s.controle(janela, "Composição", ("page tab",)))
        s.apertar(janela, "Inserir")
        e.digitar_campo(s, janela, "Insumo:", insumo)
        e.digitar_campo(s, janela, "Qtde:", quantidade)
        s.apertar(janela, "Confirmar")
        a.esperar(lambda: a.achar(janela, insumo, ("table cell",)), "o insumo %s na composição" % insumo)
        a.esperar(lambda: a.achar(janela, quantidade, ("table cell",), contem=True),
                  "a quantidade %s na composição" % quantidade, 10)
        e.fechar(s, janela)


def selecionada(busca, nome):
    """Whether the lookup's selected row shows `nome`."""
    for no in a.percorrer(busca):
        if a.papel(no) == "table cell" and a.nome(no).strip() == nome and \
                no.getState().contains(a.pyatspi.STATE_SELECTED):
            return True
    return False


def buscar_e_escolher(s, texto, nome):
    """The lookup ("Encontrar ...") that just opened: `texto` typed in its search box, the row found
    (showing `nome`) chosen with OK."""
    busca = s.janela("Encontrar", contem=True)
    campo = s.controle(busca, None, ("text",))
    s.digitar_no(campo, texto)
    a.esperar(lambda: selecionada(busca, nome), "%r escolhido na busca" % nome, 10)
    s.apertar(busca, "OK")
    a.esperar(lambda: s.fechada(busca), "a busca fechar", 10)


def abrir_pedido(s):
    """"Produção > Pedido de Produção", "Novo", "Confirmar": a request to start; returns the form."""
    s.menu("Produção", "Pedido de Produção")
    janela = s.janela("Pedido de Produção")
    s.apertar(janela, "Novo")
    a.esperar(lambda: a.achar(janela, "Inserção", ("label",)), "o pedido em inserção")
    s.apertar(janela, "Confirmar")
    a.esperar(lambda: a.achar(janela, "Consulta", ("label",)), "o pedido gravado")
    return janela


def inserir_mercadoria(s, janela, referencia, quantidade):
    """"Inserir Merc.": the item dialog's reference and quantity, "Adicionar", then "Terminar"."""
    s.apertar(janela, "Inserir Merc.")
    terminar_itens(s, referencia, quantidade)


def terminar_itens(s, referencia, quantidade):
    """The item dialog (shown again after each item): the reference and quantity, "Adicionar", then
    "Terminar"; the dialog closes."""
    e.lancar_item(s, referencia, quantidade)
    dialogo = s.janela("Produto")
    s.apertar(dialogo, "Terminar")
    a.esperar(lambda: s.fechada(dialogo), "o diálogo de itens fechar")


def linha(s, janela, nome):
    """The request grid's row of the product `nome`, clicked."""
    celula = s.controle(janela, nome, ("table cell",))
    s.clicar(celula)
    return celula


def baixar_insumo(s, janela, referencia, quantidade):
    """"Movimento > Baixar Insumos": the input's reference and the quantity used typed, its line chosen,
    "Confirmar"; the line leaves the list; the dialog closed."""
    e.menu_da_janela(s, janela, "Movimento", "Baixar Insumos")
    dialogo = s.janela("Baixar Produtos da Produção")
    s.digitar_no(e.campo_da_linha(s, dialogo, "Cód. Barrra:"), referencia)
    s.digitar_no(e.campo_da_linha(s, dialogo, "Quantidade Utilizada:"), quantidade)
    s.clicar(s.controle(dialogo, None, ("table cell",)))
    s.apertar(dialogo, "Confirmar")
    a.esperar(lambda: not a.achar(dialogo, None, ("table cell",)), "a linha do insumo baixada")
    s.apertar(dialogo, "Cancelar")
    a.esperar(lambda: s.fechada(dialogo), "o diálogo de baixa fechar")


def informar_producao(s, janela, nome, prevista, real):
    """The product's line chosen on the page "Mercadorias a serem Produzidas", "Movimento > Informar
    Produção": "Prevista:" and "Real:" typed, "Confirmar"."""
    s.clicar(s.controle(janela, "Mercadorias a serem Produzidas", ("page tab",)))
    linha(s, janela, nome)
    e.menu_da_janela(s, janela, "Movimento", "Informar Produção")
    dialogo = s.janela("Informar Produção")
    s.digitar_no(e.campo_da_linha(s, dialogo, "Prevista:"), prevista)
    s.digitar_no(e.campo_da_linha(s, dialogo, "Real:"), real)
    s.apertar(dialogo, "Confirmar")
    a.esperar(lambda: s.fechada(dialogo), "o diálogo de produção fechar")


def cadastrar_pela_pesquisa(s, campo, titulo_pesquisa, legenda, nome, extras=()):
    """F3 in `campo` opens the lookup `titulo_pesquisa`, empty on a new installation; its "Inserir"
    opens the table's register, where `nome` is typed under `legenda` (and `extras`); "Confirmar" stores
    it and closes the register; back in the lookup the new row is chosen with "OK" and fills the box."""
    s.clicar(campo)
    s.tecla("F3")
    pesquisa = s.janela(titulo_pesquisa)
    s.apertar(pesquisa, "Inserir")
    cadastro = s.janela("Cadastro de", contem=True)
    a.esperar(lambda: a.achar(cadastro, "Inserção", ("label",)), "o cadastro em inserção")
    e.digitar_campo(s, cadastro, legenda, nome)
    for rotulo, valor in extras:
        e.digitar_campo(s, cadastro, rotulo, valor)
    s.apertar(cadastro, "Confirmar")
    a.esperar(lambda: s.fechada(cadastro), "o cadastro fechar com %s gravado" % nome)
    a.esperar(lambda: a.achar(pesquisa, nome, ("table cell",)), "%s na pesquisa" % nome)
    s.apertar(pesquisa, "OK")
    a.esperar(lambda: s.fechada(pesquisa), "a pesquisa fechar")
    a.esperar(lambda: e.texto(s, campo), "o código escolhido")


def transferir(s, janela, etapa, celula, referencia, quantidade):
    """Page "Transferências", "1 Inserir": "Inserindo Transferência" refuses OK without its stage; the
    cell and the stage registered through their lookups ("Inserir"), OK; the item dialog takes the
    transferred product, "Terminar"."""
    s.clicar(s.controle(janela, "Transferências", ("page tab",)))
    s.apertar(janela, "1 Inserir")
    dialogo = s.janela("Inserindo Transferência")
    s.apertar(dialogo, "OK")
    s.responder("Etapa não informada")
    cadastrar_pela_pesquisa(s, e.campo_da_linha(s, dialogo, "Célula Destino:"), "Encontrar Célula de Produção",
                            "Célula:", celula)
    cadastrar_pela_pesquisa(s, e.campo_da_linha(s, dialogo, "Etapa Destino:"), "Encontrar Etapa de Produção",
                            "Etapa:", etapa, [("Tipo:", "0")])
    s.apertar(dialogo, "OK")
    terminar_itens(s, referencia, quantidade)
    a.esperar(lambda: a.achar(janela, etapa, ("table cell",)), "a transferência na grade")


def concluir(s, janela):
    """"Movimento > Concluir Produção", confirmed."""
    e.menu_da_janela(s, janela, "Movimento", "Concluir Produção")
    s.responder("Continuar?", "Sim")
