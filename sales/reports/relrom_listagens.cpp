// The delivery load's four text listings of trelRom.
#include <QCheckBox>
#include <QHash>
#include <QSet>
#include <QLineEdit>

#include "foundation/db/dataset.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formato_n.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/relatorio_padrao.h"
#include "reports/engine/rsof1.h"
#include "sales/reports/relrom.h"

namespace {
constexpr int kLarguraListagemRomaneio = 132;
constexpr int kLarguraLocalizarRomaneio = 80;

QString NumeroRomaneio(const Decimal& v, int largura = 0) { return FormatoNDecimal(v, largura); }

QString TextoRomaneio(const TDataSet& d, const char* campo, int tamanho = -1) {
  const QString t = d.FieldByName(QLatin1String(campo))->AsString();
  return tamanho < 0 ? t : t.left(tamanho);
}

// The typed text as a pattern that matches itself anywhere in the name.
QString PadraoContendoRomaneio(const QString& texto) {
  QString p = texto.toUpper();
  p.replace(u'\\', QStringLiteral("\\\\")).replace(u'%', QStringLiteral("\\%")).replace(u'_', QStringLiteral("\\_"));
  return u'%' + p + u'%';
}

void ImprimirTitulosRomaneio(tRelSof1& r, int linha, const QList<std::pair<int, QString>>& titulos) {
  for (const auto& [coluna, titulo] : titulos) r.ImprimeTexto(coluna, linha, titulo);
}
}  // namespace

void trelRom::Listar(void (trelRom::*imprime)()) {
  ExecutarRelatorioTexto(relatorio_, PastaSistema + QStringLiteral("\\ini\\RelRom.ini"), [this, imprime] {
    (this->*imprime)();
  });
}

int trelRom::CabecalhoListagem(const QString& sufixo, int largura, const QString& rotuloCarga) {
  tRelSof1& r = *relatorio_;
  int linha = ImprimirCabecalhoTexto(r, windowTitle() + sufixo, 111, 126);
  r.ImprimeTexto(1, ++linha, QString(largura, u'-'));
  if (!Carga().isEmpty()) r.ImprimeTexto(1, ++linha, rotuloCarga + Carga());
  return linha;
}

void trelRom::Button2Click() {
  CarregarItens();
  if (!consultado_) return;
  tIte->SetIndexFieldNames(cbOrdIteLocDep->isChecked() ? QStringLiteral("LocDep;Mer") : QStringLiteral("Mer"));
  PesquisarNotFis(true);
  Listar(&trelRom::ImprimeListagemItens);
}

void trelRom::ImprimeListagemItens() {
  tRelSof1& r = *relatorio_;
  IniciarRelatorioTexto(r, 8, 0, tIte);
  const bool semValores = cbSemVal->isChecked();
  const auto cabecalho = [&] {
    int linha = CabecalhoListagem(QStringLiteral(" - Listagem de Itens"), kLarguraListagemRomaneio,
                                  QStringLiteral("Romaneio: "));
    r.ImprimeTexto(1, ++linha, QString(kLarguraListagemRomaneio, u'='));
    ++linha;
    ImprimirTitulosRomaneio(r, linha, {{1, QStringLiteral("Local")}, {10, QStringLiteral("Referencia")},
                                       {24, QStringLiteral("Mercadoria")}, {75, QStringLiteral("Uni")},
                                       {79, QStringLiteral("QtdeVendid")}});
    if (!semValores) r.ImprimeTexto(90, linha, QStringLiteral("     Valor"));
    r.ImprimeTexto(r.texto.ColunaSeguinteTexto + 1, linha, QStringLiteral("QtdeEntreg"));
    r.ImprimeTexto(1, ++linha, QString(kLarguraListagemRomaneio, u'-'));
  };
  cabecalho();
  Decimal pesBru, pesLiq, valor;
  TDataSet& t = *tIte;
  ImprimirLinhasRelatorio(
      r, t,
      [&] {
        const int linha = r.texto.LinhaAtualTexto + 1;
        r.ImprimeTexto(1, linha, TextoRomaneio(t, "LocDep"));
        r.ImprimeTexto(10, linha, TextoRomaneio(t, "CodBar"));
        r.ImprimeTexto(24, linha, TextoRomaneio(t, "Mer", 50));
        r.ImprimeTexto(75, linha, TextoRomaneio(t, "Uni"));
        r.ImprimeTexto(79, linha, NumeroRomaneio(t.FieldByName(QStringLiteral("QuaVen"))->AsCurrency(), 10));
        if (!semValores)
          r.ImprimeTexto(90, linha, NumeroRomaneio(t.FieldByName(QStringLiteral("ValVen"))->AsCurrency(), 10));
        r.ImprimeTexto(r.texto.ColunaSeguinteTexto + 1, linha,
                       NumeroRomaneio(t.FieldByName(QStringLiteral("QuaEnt"))->AsCurrency(), 10));
        pesBru += t.FieldByName(QStringLiteral("PesBru"))->AsCurrency();
        pesLiq += t.FieldByName(QStringLiteral("PesLiq"))->AsCurrency();
        valor += t.FieldByName(QStringLiteral("ValVen"))->AsCurrency();
      },
      cabecalho);
  if (!semValores) {
    const int linha = r.texto.LinhaAtualTexto + 2;
    r.ImprimeTexto(1, linha, QStringLiteral("Peso Bruto: ") + NumeroRomaneio(pesBru));
    r.ImprimeTexto(30, linha, QStringLiteral("Peso Liquido: ") + NumeroRomaneio(pesLiq));
    r.ImprimeTexto(77, linha, QStringLiteral("Valor Total:"));
    r.ImprimeTexto(90, linha, NumeroRomaneio(valor, 10));
  }
  t.First();
  r.finalizar(true);
}

void trelRom::Button4Click() {
  if (!PedidosCarregados()) return;
  Listar(&trelRom::ImprimeListagemPedidos);
}

void trelRom::ImprimeListagemPedidos() {
  tRelSof1& r = *relatorio_;
  IniciarRelatorioTexto(r, 8, 0, tRom);
  const bool semValores = cbSemVal->isChecked();
  // The value delivered to each order: its first invoice of the load.
  QHash<int, Decimal> entregue;
  QSet<int> faturados;
  {
    Consulta n;
    AbrirConsultaRelatorio(&n, QStringLiteral("select codpedsai, valliq from notfis where rom = :rom "
                                              "order by ordent, cod"),
                           {{QStringLiteral("rom"), Carga()}});
    for (n.First(); !n.Eof(); n.Next()) {
      const int ped = n.FieldByName(QStringLiteral("codpedsai"))->AsInteger();
      if (!entregue.contains(ped)) entregue.insert(ped, n.FieldByName(QStringLiteral("valliq"))->AsCurrency());
    }
    Consulta m;
    AbrirConsultaRelatorio(&m, QStringLiteral("select distinct codmov from notfismov where codtipmov = 2 and codmov "
                                              "in (select cod from pedsai where rom = :rom)"),
                           {{QStringLiteral("rom"), Carga()}});
    for (m.First(); !m.Eof(); m.Next()) faturados.insert(m.FieldByName(QStringLiteral("codmov"))->AsInteger());
  }
  const auto cabecalho = [&] {
    int linha = CabecalhoListagem(QStringLiteral(" - Listagem de Pedidos"), kLarguraListagemRomaneio,
                                  QStringLiteral("Romaneio: "));
    r.ImprimeTexto(1, ++linha, QString(kLarguraListagemRomaneio, u'='));
    ++linha;
    ImprimirTitulosRomaneio(r, linha, {{1, QStringLiteral("Ordem")}, {7, QStringLiteral("Pedido")},
                                       {16, QStringLiteral("Cliente")}, {62, QStringLiteral("Cidade")},
                                       {82, QStringLiteral("Vendedor")}});
    if (!semValores)
      ImprimirTitulosRomaneio(r, linha, {{94, QStringLiteral("VlrLiquido")}, {105, QStringLiteral("VlEntregue")}});
    r.ImprimeTexto(120, linha, QStringLiteral("Forma Pgto"));
    r.ImprimeTexto(1, ++linha, QString(kLarguraListagemRomaneio, u'-'));
  };
  cabecalho();
  TDataSet& t = *tRom;
  ImprimirLinhasRelatorio(
      r, t,
      [&] {
        const int cod = t.FieldByName(QStringLiteral("Cod"))->AsInteger();
        if (cbFat->isChecked() && !faturados.contains(cod)) return;
        const int linha = r.texto.LinhaAtualTexto + 1;
        r.ImprimeTexto(1, linha, TextoRomaneio(t, "OrdEnt"));
        r.ImprimeTexto(7, linha, QString::number(cod));
        r.ImprimeTexto(16, linha, TextoRomaneio(t, "CodCli").rightJustified(6, u'0') + u'-' +
                                      TextoRomaneio(t, "Fan", 33));
        r.ImprimeTexto(62, linha, TextoRomaneio(t, "Cid", 18));
        r.ImprimeTexto(82, linha, TextoRomaneio(t, "ven", 10));
        if (!semValores) {
          r.ImprimeTexto(94, linha, NumeroRomaneio(t.FieldByName(QStringLiteral("ValLiq"))->AsCurrency(), 10));
          r.ImprimeTexto(105, linha, NumeroRomaneio(entregue.value(cod), 10));
        }
        r.ImprimeTexto(120, linha, TextoRomaneio(t, "ForPag"));
      },
      cabecalho);
  t.First();
  r.finalizar(true);
}

void trelRom::Button9Click() {
  if (!PedidosCarregados()) return;
  Listar(&trelRom::ImprimeListagemComissao);
}

void trelRom::ImprimeListagemComissao() {
  tRelSof1& r = *relatorio_;
  IniciarRelatorioTexto(r, 8, 0, tRom);
  const auto cabecalho = [&] {
    int linha = CabecalhoListagem(QStringLiteral(" - Listagem de Comissao"), kLarguraListagemRomaneio,
                                  QStringLiteral("Romaneio: "));
    r.ImprimeTexto(1, ++linha, QString(kLarguraListagemRomaneio, u'='));
    ImprimirTitulosRomaneio(r, ++linha, {{1, QStringLiteral("Ordem")}, {7, QStringLiteral("Pedido")},
                                         {16, QStringLiteral("Cliente")}, {68, QStringLiteral("Cidade")},
                                         {88, QStringLiteral("Vendedor")}, {100, QStringLiteral("VlComissao")},
                                         {111, QStringLiteral("VlrLiquido")}});
    r.ImprimeTexto(1, ++linha, QString(kLarguraListagemRomaneio, u'-'));
  };
  cabecalho();
  TDataSet& t = *tRom;
  ImprimirLinhasRelatorio(
      r, t,
      [&] {
        const int cod = t.FieldByName(QStringLiteral("Cod"))->AsInteger();
        Consulta q;
        AbrirConsultaRelatorio(&q, QStringLiteral("select coalesce(sum(quaven * valven * porcom / 100), 0) as com "
                                                  "from itepedsa where codped = :cod"),
                               {{QStringLiteral("cod"), cod}});
        Decimal comissao = q.FieldByName(QStringLiteral("com"))->AsCurrency();
        const Decimal bruto = t.FieldByName(QStringLiteral("ValBru"))->AsCurrency();
        const Decimal liquido = t.FieldByName(QStringLiteral("ValLiq"))->AsCurrency();
        if (bruto != Decimal()) comissao = comissao * liquido / bruto;
        const int linha = r.texto.LinhaAtualTexto + 1;
        r.ImprimeTexto(1, linha, TextoRomaneio(t, "OrdEnt"));
        r.ImprimeTexto(7, linha, QString::number(cod));
        r.ImprimeTexto(16, linha, TextoRomaneio(t, "CodCli").rightJustified(6, u'0') + u'-' +
                                      TextoRomaneio(t, "Raz", 33));
        r.ImprimeTexto(68, linha, TextoRomaneio(t, "Cid", 18));
        r.ImprimeTexto(88, linha, TextoRomaneio(t, "ven", 10));
        r.ImprimeTexto(100, linha, NumeroRomaneio(comissao, 10));
        r.ImprimeTexto(111, linha, NumeroRomaneio(liquido, 10));
      },
      cabecalho);
  t.First();
  r.finalizar(true);
}

void trelRom::Button7Click() {
  tIte->Esvaziar();
  if (Carga().isEmpty()) {
    ExibirMensagem(QStringLiteral("Romaneio não informado"), QStringLiteral("favor informar um romaneio."), 1, 1);
    return;
  }
  if (eMer->text().trimmed().isEmpty()) {
    ExibirMensagem(QStringLiteral("Produto não informado"), QStringLiteral("favor informar um produto."), 1, 1);
    return;
  }
  Listar(&trelRom::ImprimeLocalizarItens);
}

void trelRom::ImprimeLocalizarItens() {
  tRelSof1& r = *relatorio_;
  Consulta q;
  AbrirConsultaRelatorio(&q,
                         QStringLiteral("select pedsai.cod, pedsai.ordent, pedsai.codcli, cliente.raz, itepedsa.quaven, "
                                        "mercador.codbar, mercador.mer from pedsai "
                                        "left join itepedsa on itepedsa.codped = pedsai.cod "
                                        "left join mercador on mercador.cod = itepedsa.codmer "
                                        "left join cliente on cliente.cod = pedsai.codcli "
                                        "where pedsai.rom = :rom and upper(mercador.mer) like :mer "
                                        "order by pedsai.ordent, pedsai.cod, itepedsa.cod"),
                         {{QStringLiteral("rom"), Carga()}, {QStringLiteral("mer"), PadraoContendoRomaneio(eMer->text().trimmed())}});
  IniciarRelatorioTexto(r, 12, 0, tIte);
  const auto cabecalho = [&] {
    int linha = ImprimirCabecalhoTexto(r, windowTitle() + QStringLiteral(" - Localizar Itens"), 111, 126);
    r.ImprimeTexto(1, ++linha, QString(kLarguraLocalizarRomaneio, u'-'));
    r.ImprimeTexto(1, ++linha, QStringLiteral("Romaneio..: ") + Carga());
    r.ImprimeTexto(1, ++linha, QStringLiteral("Mercadoria: ") + eMer->text().trimmed());
    r.ImprimeTexto(1, ++linha, QString(kLarguraLocalizarRomaneio, u'='));
    ImprimirTitulosRomaneio(r, ++linha, {{1, QStringLiteral("Venda")}, {7, QStringLiteral("Ord")},
                                         {13, QStringLiteral("Cliente")}, {35, QStringLiteral("    Qtde")},
                                         {45, QStringLiteral("Referencia")}, {60, QStringLiteral("Mercadoria")}});
    r.ImprimeTexto(1, ++linha, QString(kLarguraLocalizarRomaneio, u'-'));
  };
  cabecalho();
  Decimal total;
  ImprimirLinhasRelatorio(
      r, q,
      [&] {
        const Decimal qua = q.FieldByName(QStringLiteral("quaven"))->AsCurrency();
        total += qua;
        const int linha = r.texto.LinhaAtualTexto + 1;
        r.ImprimeTexto(1, linha, TextoRomaneio(q, "cod"));
        r.ImprimeTexto(7, linha, TextoRomaneio(q, "ordent"));
        r.ImprimeTexto(13, linha, TextoRomaneio(q, "codcli").rightJustified(5, u'0') + u'-' + TextoRomaneio(q, "raz", 14));
        r.ImprimeTexto(35, linha, NumeroRomaneio(qua, 8));
        r.ImprimeTexto(45, linha, TextoRomaneio(q, "codbar"));
        r.ImprimeTexto(60, linha, TextoRomaneio(q, "mer", 20));
      },
      cabecalho);
  if (!cbSemVal->isChecked()) {
    const int linha = r.texto.LinhaAtualTexto + 2;
    r.ImprimeTexto(26, linha, QStringLiteral("Total:"));
    r.ImprimeTexto(33, linha, NumeroRomaneio(total, 10));
  }
  r.finalizar(true);
}
