"""Every real-estate window of the main menu once (janelas.py): the registers of "Cadastros" that show with
the real-estate module, which the installer switches on in the installation's section of config.ini; then
the items of the "Contrato" menu of "Cadastros > Clientes Imobiliária" on a registered customer (those a
customer without contracts can choose)."""
import aceitacao as a
import estrada as e
import imobiliaria
import janelas

ITENS = ("Clientes Imobiliária", "Imóveis", "Loteamentos", "Tabela de Preços dos Loteamentos", "Tipos de Cômodo",
         "Partes dos Cômodos", "Cômodos dos Imóveis", "Vistoria dos Imóveis")


def contratos(s, percurso):
    """The customer's "Contrato" menu: a customer registered, shown in "Clientes Imobiliária", each enabled
    item of its menu opened and closed as the main menu's are."""
    cliente = e.cadastrar_cliente(s)
    with s.passo("o menu Contrato de Clientes Imobiliária"):
        cadastro = imobiliaria.abrir_cliente(s, cliente)
        titulo = a.nome(cadastro)
        itens = [(("Clientes Imobiliária",) + c, n) for c, n in janelas.itens_do_menu(s, "Contrato", cadastro)]
        a._log("%d itens no menu Contrato" % len(itens))
        if not itens:
            raise a.Falha("nenhum item no menu Contrato de Clientes Imobiliária")
    # The register stays open under the items it opens: it is the walk's ground, not one of them.
    percurso.base.add(a.chave(cadastro))
    percurso.anterior = None

    def clicar(caminho):
        janela = s.janela(titulo)
        e.menu_da_janela(s, janela, *caminho[1:])
    janelas.percorrer_itens(s, percurso, itens, clicar)


janelas.percorrer_menu("Cadastros", instalar=lambda s: s.ligar_modulos("Imobiliaria"), so=ITENS, depois=contratos)
