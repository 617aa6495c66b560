#include "sales/documents/membro_documento.h"

#include "sales/documents/correcao_pedido.h"

const MembroDocumento& MembroPedido() {
  static const MembroDocumento m = [] {
    MembroDocumento d{
      QStringLiteral("tcadPed"), QStringLiteral("cadPed"), QStringLiteral("Pedido"), QStringLiteral("CadPed"), QStringLiteral("Ped"),
      QStringLiteral("ped"), QStringLiteral("iteped"), QStringLiteral("codped"), QStringLiteral("quaped"),
      QStringLiteral("quaent"), QStringLiteral("valbru"), 22, QStringLiteral("Qtd Pendente"), QStringLiteral("Qtd Pedida"),
      QStringLiteral("P"), QStringLiteral("\\ini\\ImpPed.ini"), CorrigirTabelaPedido,
      // The order's own header columns; PorJurPra, PorDesVis and the rest
      // are user fields of the dictionary.
      {"Cod", "Dat", "CodCli", "CodVen", "CodCat", "DatPreFat", "PorCom", "PorDes", "ValDes", "ValBru", "Pro", "TemVen",
       "ConRec", "CodPedRec", "Obs"}};
    // An order sent to production keeps its items.
    d.ItensFechados = QStringLiteral("pro");
    d.TituloItensFechados = QStringLiteral("Não pode alterar");
    d.TextoItensFechados = QStringLiteral("Este Pedido já foi enviado para Produção");
    return d;
  }();
  return m;
}

const MembroDocumento& MembroTrocaDevolucao() {
  static const MembroDocumento m = [] {
    MembroDocumento d{QStringLiteral("tcadTroDev"), QStringLiteral("cadTroDev"), QStringLiteral("Trocas e Devoluções"),
                      QStringLiteral("CadTroDev"), QStringLiteral("TroDev"), QStringLiteral("trodev"),
                      QStringLiteral("itetrode"), QStringLiteral("codtrodev"), QStringLiteral("qua"), QString(),
                      QStringLiteral("valliq"), 18, QStringLiteral("Quant."), QString(), QString(),
                      QStringLiteral("\\ini\\ImpTroDev.ini"), nullptr,
                      {"Cod", "Dat", "CodCli", "CodVen", "CodCat", "CodPedSai", "ValLiq", "EntSai", "Obs"}};
    d.ItensComObservacao = false;
    d.LinhasAcessorio = false;
    // Every seller's documents, the date and the totals are open to whoever
    // opens the form.
    d.DireitosConcedidos = {QStringLiteral("VisPedOutVen"), QStringLiteral("AltDat"), QStringLiteral("VisValTot"),
                            QStringLiteral("SomQuaRefRep")};
    return d;
  }();
  return m;
}

const MembroDocumento& MembroOrcamento() {
  static const MembroDocumento m = [] {
    MembroDocumento o{QStringLiteral("tcadOrc"), QStringLiteral("cadOrc"), QStringLiteral("Orçamento"),
                      QStringLiteral("CadOrc"), QString(), QStringLiteral("orc"), QStringLiteral("iteorc"),
                      QStringLiteral("codorc"), QStringLiteral("qua"), QString(), QStringLiteral("valpro"), 18,
                      QStringLiteral("Quant."), QString(), QStringLiteral("O"), QStringLiteral("\\ini\\ImpOrc.ini"),
                      nullptr,
                      {"Cod", "Dat", "Hor", "CodCli", "CodVen", "CodCat", "PorDes", "ValPro", "TemPed", "TemVen",
                       "Obs", "PorJurPra", "PorDesVis", "CodCenCus"}};
    o.DireitoOutrosVendedores = QStringLiteral("VisOrcOutVen");
    o.TituloSemVendedor = QStringLiteral("Cadastro Incompleto");
    o.TextoSemVendedor = QStringLiteral(
        "Entre em Cadastro > Funcionário/Vendedor,|procure o %1,|preencha o campo Cód.Usuário com %2,|feche o "
        "programa e abra novamente.");
    o.DireitosConcedidos = {QStringLiteral("AltDat"), QStringLiteral("VisValTot")};
    o.DireitosNegados = {QStringLiteral("SomQuaRefRep")};
    o.Lote = true;
    o.CasasValor = 4;
    o.PerguntarExclusaoItem = false;
    o.VendedorDoCliente = false;
    o.LinhasAcessorio = false;
    o.FormatoCusto = QStringLiteral("%8n");
    o.LargurasSalvas = false;
    o.PrazoAVista = true;
    o.TextoValorParcelaInvalido = QStringLiteral("Valor da parecela não é válido");
    o.TextoNumeroParcelasInvalido = QStringLiteral("Número de parecelas não é válido");
    return o;
  }();
  return m;
}

const MembroDocumento& MembroConsignado() {
  static const MembroDocumento m = [] {
    // No header value: the control it would feed stays unbound and hidden.
    MembroDocumento d{QStringLiteral("tcadVenCon"), QStringLiteral("cadVenCon"), QStringLiteral("Venda em Consignação"),
                      QStringLiteral("CadVenCon"), QStringLiteral("VenCon"), QStringLiteral("vencon"),
                      QStringLiteral("itevenco"), QStringLiteral("codvencon"), QStringLiteral("qua"), QString(),
                      QStringLiteral("valbru"), 18, QStringLiteral("Quant."), QString(), QString(), QString(), nullptr,
                      {"Cod", "Dat", "CodCli", "CodVen", "CodCat", "EntSai", "Pen", "CliFor", "CodPedSai", "CodPed",
                       "AceCon", "Obs", "AutTecSof", "Exportou"}};
    d.LinhasAcessorio = false;
    d.CustoItem.clear();
    d.LarguraProduto = 36;
    d.LarguraQuantidade = 6;   // its quantities are shown "%6n"
    // The register has no seller filter, no date right and no money-total right.
    d.DireitosConcedidos = {QStringLiteral("VisPedOutVen"), QStringLiteral("AltDat"), QStringLiteral("VisValTot"),
                            QStringLiteral("SomQuaRefRep")};
    return d;
  }();
  return m;
}
