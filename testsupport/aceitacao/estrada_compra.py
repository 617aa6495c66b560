"""Road steps of the buying scenario, each one what a user does through the windows: rights granted in
the user register (the program closed and started again, as the register asks), a supplier, a product
and the shop's bank account registered, a purchase with its items, its payment condition posted as a
payable, the payable paid from the account, the account's balance read.  Every function takes the
session first; the ones that register return what a later step needs.  Shaped so that they can join
the shared road module."""
import time

import aceitacao as a
import estrada


# --- finding and filling controls ---------------------------------------------------

def janela_interna(s, titulo, tempo=10.0):
    """A window inside the main window (a form of the main menu) whose title holds `titulo`."""
    s.procurando("janela interna %r" % titulo)

    def aberta():
        janela = a.achar(s.principal(0) or s.app, titulo, ("internal frame", "frame"), contem=True)
        return janela if janela is not None and a.extensao(janela)[2] > 0 else None
    return a.esperar(aberta, "a janela %r" % titulo, tempo)


def apertar(s, raiz, legenda, tempo=10.0):
    """The push button with that caption clicked once it is on the screen."""
    botao = s.controle(raiz, legenda, ("push button", "toggle button"), tempo)
    a.esperar(lambda: visivel(botao), "o botão %r na tela" % legenda, tempo)
    s.clicar(botao)


def focado(no):
    return no.getState().contains(a.pyatspi.STATE_FOCUSED)




def visivel(no):
    """The middle of the control lies inside every box that holds it (not scrolled out of sight)."""
    x, y, w, h = a.extensao(no)
    if w <= 0 or h <= 0:
        return False
    cx, cy = x + w // 2, y + h // 2
    pai = no.parent
    while pai is not None and a.papel(pai) != "application":
        px, py, pw, ph = a.extensao(pai)
        if pw > 0 and ph > 0 and not (px <= cx < px + pw and py <= cy < py + ph):
            return False
        pai = pai.parent
    return True


def alcancar(s, campo, legenda, limite=80):
    """Puts the keyboard focus on the control: a click when it is in sight, else Tab until it has it,
    as a user reaches a field of a form wider than its window."""
    if visivel(campo):
        s.clicar(campo)
    else:
        for _ in range(limite):
            if focado(campo):
                break
            s.tecla("Tab")
    a.esperar(lambda: focado(campo), "o foco em %r" % legenda, 5)


EDITAVEIS = ("text", "password text", "spin button", "combo box")


def campo_de(s, raiz, legenda, papeis=EDITAVEIS, tempo=10.0):
    """The control a user finds by its caption: the one that carries it, or else the first editable
    control after the label that shows it, in the same box."""
    s.procurando("campo %r" % legenda)

    def procurar():
        proprio = a.achar(raiz, legenda, papeis)
        if proprio is not None:
            return proprio
        rotulo = a.achar(raiz, legenda, ("label",))
        if rotulo is None:
            return None
        irmaos = a.filhos(rotulo.parent)
        depois = irmaos[irmaos.index(rotulo) + 1:]
        return next((n for n in depois if a.papel(n) in papeis and a.mostrando(n)), None)
    return a.esperar(procurar, "o campo %r em %s" % (legenda, a.descricao(raiz)), tempo)


def preencher(s, raiz, legenda, texto, papeis=EDITAVEIS):
    """The control labelled `legenda` reached, its text selected and replaced by `texto`."""
    campo = campo_de(s, raiz, legenda, papeis)
    alcancar(s, campo, legenda)
    s.tecla("<Control>a")
    s.digitar(texto)
    return campo


menu_da_janela = estrada.menu_da_janela


def comando_de_registro(s, janela, legenda):
    """A navigator command ("Novo", "Confirmar"...): its button when it is on the screen, else the same
    command of the register's "Cadastro" menu (a window squeezed below its size hides the navigator)."""
    botao = s.controle(janela, legenda, ("push button",))
    if visivel(botao):
        s.clicar(botao)
    else:
        menu_da_janela(s, janela, "Cadastro", legenda)


def digitar_a_mao(s, texto, pausa=0.3):
    """Typed at a person's pace: a code field that tells a barcode reader by the speed of its keys
    takes this as typing, not as a scan."""
    for letra in texto:
        s.digitar(letra)
        time.sleep(pausa)


def em_consulta(janela):
    return a.achar(janela, "Consulta", ("label",)) is not None


def confirmar_registro(s, janela, o_que):
    """The navigator's "Confirmar"; the register back in "Consulta"."""
    comando_de_registro(s, janela, "Confirmar")
    a.esperar(lambda: em_consulta(janela), "%s gravado (o cadastro de volta à consulta)" % o_que, 10)


def fechar_pelo_menu(s, janela):
    """The form's own "Fechar": an item of its menu bar, or of its "Cadastro" menu."""
    barra = s.controle(janela, None, ("menu bar",))
    fechar = a.achar(barra, "Fechar", ("menu item", "menu"))
    if fechar is not None:
        s.clicar(fechar)
    else:
        menu_da_janela(s, janela, "Cadastro", "Fechar")
    a.esperar(lambda: s.fechada(janela), "a janela %r fechar" % a.nome(janela), 5)


# Where each form of the buying road sits in the user register's tree: module and the caption the tree
# shows for it (the main menu's, or the key table's where the two differ).
FORMULARIOS_COMPRA = {
    "CadPedEnt": ("Comercial", "Compras"),
    "CadFor": ("Cadastros", "Fornecedores"),
    "CadMer": ("Cadastros", "Produtos"),
    "CadCC": ("Cadastros", "Conta Corrente"),
    "CadPag": ("Financeiro", "Despesas (Contas a Pagar)"),
}


def conceder(s, direitos):
    """"Configurações > Usuários": each right ("Form.Right" or "Form") ticked through the shared step,
    form by form in the order given; then the program closed and started again, as the register's
    closing notice asks."""
    por_formulario = {}
    for direito in direitos:
        por_formulario.setdefault(direito.split(".")[0], []).append(direito)
    estrada.conceder_direitos(s, [(*FORMULARIOS_COMPRA[f], chaves) for f, chaves in por_formulario.items()])
    reiniciar(s)


def reiniciar(s):
    """"Sair" of the main menu, then "Sair" of the login window: the program ends; started again, the
    supervisor logs in."""
    with s.passo("o programa fechado pelo usuário"):
        s.clicar(s.controle(s.principal(), "Sair", ("menu item", "menu")))
        s.apertar(s.janela("Senha"), "Sair")
        a.esperar(lambda: not s.vivo(), "o programa terminar", 15)
        if s.programa.returncode != 0:
            raise a.Falha("o programa terminou com o código %s" % s.programa.returncode)
    s.iniciar_programa()
    return a.entrar(s)


# --- registers -------------------------------------------------------------------------------

def cadastrar_fornecedor(s, razao, fantasia):
    """"Cadastros > Fornecedores": "Novo", the names typed, "Confirmar"; returns the code shown."""
    with s.passo("fornecedor cadastrado"):
        s.menu("Cadastros", "Fornecedores")
        janela = janela_interna(s, "Cadastro de Fornecedor")
        comando_de_registro(s, janela, "Novo")
        preencher(s, janela, "Razão Social:", razao)
        preencher(s, janela, "Fantasia:", fantasia)
        confirmar_registro(s, janela, "o fornecedor")
        codigo = s.texto_de(s.controle(janela, "Código:", ("text",))).strip()
        fechar_pelo_menu(s, janela)
        return codigo


def cadastrar_produto(s, referencia, descricao, valor_venda, ncm="61159500", unidade="UN"):
    """"Cadastros > Produtos": "Novo", reference, description, unit, NCM and sale value typed over what
    the form proposes, "Confirmar"."""
    with s.passo("produto %s cadastrado" % referencia):
        s.menu("Cadastros", "Produtos")
        janela = s.janela("Cadastro de Produtos", contem=True)
        comando_de_registro(s, janela, "Novo")
        preencher(s, janela, "Referência:", referencia)
        preencher(s, janela, "Descrição:", descricao)
        preencher(s, janela, "Unidade:", unidade)
        preencher(s, janela, "NCM:", ncm)
        preencher(s, janela, "Valor de Venda:", valor_venda)
        confirmar_registro(s, janela, "o produto")
        fechar_pelo_menu(s, janela)


def cadastrar_conta_corrente(s, banco, agencia, conta):
    """"Cadastros > Conta Corrente": "Novo", bank code, agency and account number, "Confirmar";
    returns the account's code shown."""
    with s.passo("conta corrente cadastrada"):
        s.menu("Cadastros", "Conta Corrente")
        janela = janela_interna(s, "Cadastro de Conta Corrente")
        comando_de_registro(s, janela, "Novo")
        preencher(s, janela, "Banco:", banco)
        s.tecla("Tab")
        preencher(s, janela, "Agência:", agencia)
        preencher(s, janela, "Nº Conta:", conta)
        confirmar_registro(s, janela, "a conta")
        codigo = s.texto_de(s.controle(janela, "Código:", ("text",))).strip()
        fechar_pelo_menu(s, janela)
        return codigo


# --- buying ------------------------------------------------------------------------------------

def registrar_compra(s, fornecedor, nota, itens):
    """"Comercial > Compras": "Novo", the supplier's code and the invoice number typed, then "Inserir" of
    "Produtos da Compra" and one turn of the item dialog per (reference, quantity, unit value): the
    reference typed by hand and Enter, "Vlr Compra:", "Qtde.:", "Adicionar"; "Terminar" at the end.
    Returns the purchase window, still open on the purchase."""
    with s.passo("compra registrada"):
        s.menu("Comercial", "Compras")
        compra = janela_interna(s, "Cadastro de Compra")
        comando_de_registro(s, compra, "Novo")
        preencher(s, compra, "Fornecedor:", fornecedor)
        s.tecla("Tab")
        preencher(s, compra, "Nº Nota Fiscal:", nota)
        s.tecla("Tab")
        apertar(s, s.controle(compra, "Produtos da Compra", ("panel", "filler", "frame")), "Inserir")
        dialogo = s.janela("Produto")
        for referencia, quantidade, valor in itens:
            item_do_dialogo(s, dialogo, referencia, quantidade, valor)
        apertar(s, dialogo, "Terminar")
        a.esperar(lambda: s.fechada(dialogo), "o diálogo de itens fechar", 5)
        return compra


def item_do_dialogo(s, dialogo, referencia, quantidade, valor):
    """One turn of the item dialog; it is empty again for the next item once this one went in."""
    referencia_campo = campo_de(s, dialogo, "Referência:")
    alcancar(s, referencia_campo, "Referência:")
    s.tecla("<Control>a")
    digitar_a_mao(s, referencia)
    s.tecla("Return")
    a.esperar(lambda: not focado(referencia_campo), "o produto %s achado" % referencia, 5)
    preencher(s, dialogo, "Vlr Compra:", valor)
    preencher(s, dialogo, "Qtde.:", quantidade)
    apertar(s, dialogo, "Adicionar")
    a.esperar(lambda: s.texto_de(referencia_campo).strip() == "", "o item %s adicionado" % referencia, 5)


def lancar_condicao_compra(s, compra, condicao):
    """The purchase's payment condition through the shared step (`estrada.lancar_condicao`).  Returns
    the payables register the program opens on the payable it made."""
    with s.passo("condição de pagamento lançada"):
        estrada.lancar_condicao(s, compra, condicao)
        return s.janela("Cadastro de Despesas")


def pagar_pela_conta(s, janela, conta):
    """"&Pagar" of the payables register (its current instalment) or of the payables list (its current
    row): the payment assistant's date as it proposes it, "Conta / Caixa (Dinheiro)", the account's code,
    the value grid as proposed, "Concluir"."""
    with s.passo("parcela paga pela conta"):
        apertar(s, janela, "Pagar")
        assistente = s.janela("Assistente de Pagamento")
        apertar(s, assistente, "Próximo")
        s.clicar(s.controle(assistente, "Conta / Caixa (Dinheiro)", ("radio button",)))
        apertar(s, assistente, "Próximo")
        preencher(s, assistente, "Código:", conta)
        proximo = s.controle(assistente, "Próximo", ("push button",))
        a.esperar(lambda: proximo.getState().contains(a.pyatspi.STATE_ENABLED), "a conta %s achada" % conta, 5)
        s.clicar(proximo)
        apertar(s, assistente, "Concluir")
        a.esperar(lambda: s.fechada(assistente), "o assistente de pagamento fechar", 10)


def abrir_contas_a_pagar(s):
    """"Financeiro > Despesas (Contas a Pagar)": the register opens with its list of open payables on
    top; returns the list ("Relatório de Despesas")."""
    with s.passo("contas a pagar abertas"):
        s.menu("Financeiro", "Despesas (Contas a Pagar)")
        return s.janela("Relatório de Despesas")


def saldo_na_tela(s, conta):
    """"Cadastros > Conta Corrente" on the account (the register's "Localizar:" by code is not needed:
    a fresh installation has one account); the text of its "Saldo:"."""
    with s.passo("saldo da conta na tela"):
        s.menu("Cadastros", "Conta Corrente")
        janela = janela_interna(s, "Cadastro de Conta Corrente")
        codigo = s.controle(janela, "Código:", ("text",))
        a.esperar(lambda: s.texto_de(codigo).strip() == conta, "a conta %s na tela" % conta, 5)
        saldo = s.texto_de(campo_de(s, janela, "Saldo:")).strip()
        fechar_pelo_menu(s, janela)
        return saldo
