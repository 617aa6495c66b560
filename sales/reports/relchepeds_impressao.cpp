// The printing of the sales by payment type report: per sale its cheques
// and cards, other payment forms, open instalments and the sales without a
// receivable, then the totals and the lists asked for.
#include <QCheckBox>
#include <QHash>
#include <QList>
#include <QMap>
#include <functional>

#include "foundation/db/dataset.h"
#include "foundation/decimal.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/relatorio_padrao.h"
#include "reports/engine/rsof1.h"
#include "sales/order/itementry/formato_item.h"
#include "sales/reports/relchepeds.h"

namespace {
constexpr int kLarguraCPS = 132;
// Bank codes from here on are card administrators, not banks.
constexpr int kPrimeiroBancoCartaoCPS = 900;

QString FmtCPS(const char* formato, const Decimal& v) { return FormatarValorItem(QLatin1String(formato), v); }
QString DataCPS(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

struct ChequeCPS {
  int cod = 0, codBan = 0;
  QString ch;
  QDate datPre;
  Decimal vlr;
};

struct TotaisCPS {
  Decimal cheque, cartao, dinheiro, receber;
  Decimal Soma() const { return cheque + cartao + dinheiro + receber; }
};

// One receivable query read once, its rows kept per sale in the query's order.
template <class Linha>
QHash<int, QList<Linha>> PorVendaCPS(TDataSet& q, const std::function<Linha(TDataSet&)>& ler) {
  QHash<int, QList<Linha>> porVenda;
  for (q.First(); !q.Eof(); q.Next()) porVenda[q.FieldByName(QStringLiteral("codped"))->AsInteger()] << ler(q);
  return porVenda;
}

class ImpressaoCPS {
public:
  ImpressaoCPS(trelChePedS& f, tRelSof1& r, std::function<void()> cabecalho)
      : f_(f), r_(r), cabecalho_(std::move(cabecalho)), detalhe_(!f.cbRelRes->isChecked()),
        porCategoria_(f.cbLisTotVenCat->isChecked()) {}

  void Executar() {
    LerRecebimentos();
    TDataSet& q = *f_.qPedSai;
    for (q.First(); !q.Eof(); q.Next()) Venda(q);
    Totais();
    Categorias();
    if (f_.cbVenDes->isChecked()) Descontos();
    Ejetar();
    Trocas();
    if (f_.cbVenCon->isChecked()) Consignados();
  }

private:
  static QString Campo(TDataSet& q, const char* nome) { return q.FieldByName(QLatin1String(nome))->AsString(); }
  static Decimal Valor(TDataSet& q, const char* nome) { return q.FieldByName(QLatin1String(nome))->AsCurrency(); }

  int Proxima(int salto = 1) { return r_.texto.LinhaAtualTexto + salto; }
  void Ejetar() {
    if (!r_.texto.EjetarPagina) return;
    r_.EjectTexto();
    cabecalho_();
  }
  // A full page continues with the page header and the list's own heading.
  void EjetarLista(const std::function<void()>& titulos) {
    if (!r_.texto.EjetarPagina) return;
    Ejetar();
    titulos();
  }

  void LerRecebimentos() {
    TDataSet& q = *f_.qPedSai;
    int menor = 0, maior = 0;
    for (q.First(); !q.Eof(); q.Next()) {
      const int cod = q.FieldByName(QStringLiteral("Cod"))->AsInteger();
      if (q.RecNo() == 1 || cod < menor) menor = cod;
      if (q.RecNo() == 1 || cod > maior) maior = cod;
    }
    const QVariantMap faixa{{QStringLiteral("CodPedMin"), menor}, {QStringLiteral("CodPedMax"), maior}};
    AbrirConsultaRelatorio(f_.qChe, f_.qChe->SQL.join(u'\n'), faixa);
    AbrirConsultaRelatorio(f_.qDin, f_.qDin->SQL.join(u'\n'), faixa);
    AbrirConsultaRelatorio(f_.qNaoPag, f_.qNaoPag->SQL.join(u'\n'), faixa);
    cheques_ = PorVendaCPS<ChequeCPS>(*f_.qChe, [](TDataSet& c) {
      return ChequeCPS{c.FieldByName(QStringLiteral("codchrec"))->AsInteger(),
                       c.FieldByName(QStringLiteral("CodBan"))->AsInteger(), Campo(c, "Ch"),
                       c.FieldByName(QStringLiteral("DatPre"))->AsDate(), Valor(c, "Vlr")};
    });
    const std::function<Decimal(TDataSet&)> valor = [](TDataSet& c) { return Valor(c, "VlrPag"); };
    dinheiro_ = PorVendaCPS<Decimal>(*f_.qDin, valor);
    naoPago_ = PorVendaCPS<Decimal>(*f_.qNaoPag, valor);
  }

  // A detail line of the sale: its code and the customer columns.
  int LinhaVenda(TDataSet& q) {
    const int linha = Proxima();
    r_.ImprimeTexto(1, linha, Campo(q, "Cod"));
    if (!q.FieldByName(QStringLiteral("CliCod"))->IsNull()) {
      r_.ImprimeTexto(8, linha, Campo(q, "CliFan").left(33));
      r_.ImprimeTexto(42, linha, Campo(q, "CliNumFicGui"));
      r_.ImprimeTexto(53, linha, Campo(q, "CliGui").left(20));
    }
    return linha;
  }

  void Venda(TDataSet& q) {
    const int cod = q.FieldByName(QStringLiteral("Cod"))->AsInteger();
    TotaisCPS* cat = nullptr;
    if (porCategoria_) {
      const QString codCat = Campo(q, "CodCat");
      if (!categorias_.contains(codCat)) ordemCategorias_ << codCat;
      cat = &categorias_[codCat];
    }
    const QDate dat = q.FieldByName(QStringLiteral("DatCai"))->AsDate();
    Cheques(q, cod, dat, cat);
    Valores(q, dinheiro_.value(cod), QStringLiteral("dinheiro"), dat, total_.dinheiro,
            cat ? &cat->dinheiro : nullptr);
    Valores(q, naoPago_.value(cod), QStringLiteral("nao pago"), dat, total_.receber, cat ? &cat->receber : nullptr);
    if (q.FieldByName(QStringLiteral("conrec"))->AsInteger() != 1) {
      if (detalhe_) r_.ImprimeTexto(74, LinhaVenda(q), QStringLiteral("nao gerou receber") + QString(5, u'-'));
      Ejetar();
    }
  }

  // A cheque paying several sales belongs to the first that listed it; the
  // later sale points at that one and reads no further cheque.
  void Cheques(TDataSet& q, int cod, const QDate& dat, TotaisCPS* cat) {
    for (const ChequeCPS& c : cheques_.value(cod)) {
      const auto listado = listados_.constFind(c.cod);
      if (listado != listados_.cend() && *listado == cod) continue;
      const int linha = detalhe_ ? LinhaVenda(q) : 0;
      if (listado != listados_.cend()) {
        if (detalhe_) r_.ImprimeTexto(74, linha, QStringLiteral("igual a: ") + QString::number(*listado));
        Ejetar();
        return;
      }
      listados_.insert(c.cod, cod);
      const bool cartao = c.codBan >= kPrimeiroBancoCartaoCPS;
      (cartao ? total_.cartao : total_.cheque) += c.vlr;
      if (cat) (cartao ? cat->cartao : cat->cheque) += c.vlr;
      if (detalhe_) {
        r_.ImprimeTexto(74, linha, cartao ? QString::number(c.codBan).rightJustified(3, u'0') : QString::number(c.codBan));
        r_.ImprimeTexto(79, linha, c.ch);
        if (!cartao) r_.ImprimeTexto(86, linha, DataCPS(c.datPre));
        r_.ImprimeTexto(97, linha, FmtCPS("%10.2f", c.vlr));
        r_.ImprimeTexto(108, linha, DataCPS(dat));
      }
      Ejetar();
    }
  }

  void Valores(TDataSet& q, const QList<Decimal>& valores, const QString& forma, const QDate& dat, Decimal& total,
               Decimal* categoria) {
    for (const Decimal& v : valores) {
      if (detalhe_) {
        const int linha = LinhaVenda(q);
        r_.ImprimeTexto(74, linha, forma + QString(14, u'-'));
        r_.ImprimeTexto(97, linha, FmtCPS("%10.2f", v));
        r_.ImprimeTexto(108, linha, DataCPS(dat));
      }
      total += v;
      if (categoria) *categoria += v;
      Ejetar();
    }
  }

  void Totais() {
    const QString espaco(5, u' ');
    r_.ImprimeTexto(1, Proxima(2),
                    QStringLiteral("Cheque: ") + FmtCPS("%n", total_.cheque) + espaco + QStringLiteral("Cartao: ") +
                        FmtCPS("%n", total_.cartao) + espaco + QStringLiteral("Dinheiro: ") +
                        FmtCPS("%n", total_.dinheiro) + espaco + QStringLiteral("aReceber: ") +
                        FmtCPS("%n", total_.receber) + espaco + QStringLiteral("Soma Geral: ") +
                        FmtCPS("%n", total_.Soma()));
  }

  void Categorias() {
    if (!porCategoria_ || ordemCategorias_.isEmpty()) return;
    for (const QString& t : {QString(kLarguraCPS, u'-'), QStringLiteral("Totais por Categoria"),
                             QString(kLarguraCPS, u'-')}) {
      r_.ImprimeTexto(1, Proxima(), t);
      Ejetar();
    }
    const auto titulos = [this] {
      const int linha = Proxima();
      r_.ImprimeTexto(1, linha, QStringLiteral("Cat."));
      r_.ImprimeTexto(6, linha, QStringLiteral("       Cheque"));
      r_.ImprimeTexto(20, linha, QStringLiteral("       Cartao"));
      r_.ImprimeTexto(34, linha, QStringLiteral("     Dinheiro"));
      r_.ImprimeTexto(48, linha, QStringLiteral("     aReceber"));
      r_.ImprimeTexto(62, linha, QStringLiteral("   Soma Geral"));
    };
    titulos();
    for (const QString& codCat : ordemCategorias_) {
      const TotaisCPS& t = categorias_[codCat];
      const int linha = Proxima();
      r_.ImprimeTexto(1, linha, codCat);
      int coluna = 6;
      for (const Decimal& v : {t.cheque, t.cartao, t.dinheiro, t.receber, t.Soma()}) {
        r_.ImprimeTexto(coluna, linha, FmtCPS("%13n", v));
        coluna += 14;
      }
      EjetarLista(titulos);
    }
  }

  // The five amounts of the discount list at 45 and one column apart.
  void ValoresDesconto(int linha, const Decimal& bruto, const Decimal& troca, const Decimal& pct,
                       const Decimal& desconto, const Decimal& liquido) {
    r_.ImprimeTexto(45, linha, FmtCPS("%10.2f", bruto) + u' ' + FmtCPS("%10.2f", troca) + u' ' +
                                   FmtCPS("%4.0f", pct) + u' ' + FmtCPS("%10.2f", desconto) + u' ' +
                                   FmtCPS("%10.2f", liquido));
  }

  void Descontos() {
    const auto titulos = [this](int salto) {
      r_.ImprimeTexto(1, Proxima(salto), QStringLiteral("Pedidos com Desconto Acima de 3%"));
      r_.ImprimeTexto(1, Proxima(), QString(kLarguraCPS, u'='));
      const int linha = Proxima();
      r_.ImprimeTexto(1, linha, QStringLiteral("Venda"));
      r_.ImprimeTexto(8, linha, QStringLiteral("Cliente"));
      r_.ImprimeTexto(45, linha, QStringLiteral("  VlrBruto   VlrTroca %Des VlrDescont VlrLiquido"));
      r_.ImprimeTexto(1, Proxima(), QString(kLarguraCPS, u'-'));
    };
    titulos(2);
    Decimal bruto, troca, liquido, desconto;
    TDataSet& q = *f_.qPedSai;
    for (q.First(); !q.Eof(); q.Next()) {
      const Decimal b = Valor(q, "ValBru"), l = Valor(q, "ValLiq"), t = Valor(q, "ValDesTro");
      const Decimal base = b - t, d = b - (l + t);
      if (base == Decimal()) continue;
      const Decimal pct = d * Decimal(100) / base;
      if (pct < Decimal(3)) continue;
      const int linha = Proxima();
      r_.ImprimeTexto(1, linha, Campo(q, "Cod"));
      r_.ImprimeTexto(8, linha, Campo(q, "CliFan").left(33));
      ValoresDesconto(linha, b, t, pct, d, l);
      bruto += b, troca += t, desconto += d, liquido += l;
      EjetarLista([&titulos] { titulos(1); });
    }
    const int linha = Proxima(2);
    r_.ImprimeTexto(1, linha, QStringLiteral("Soma Geral: "));
    ValoresDesconto(linha, bruto, troca, bruto == Decimal() ? Decimal() : desconto * Decimal(100) / bruto, desconto,
                    liquido);
  }

  void Trocas() {
    TDataSet& q = *f_.qTroDev;
    if (q.IsEmpty()) return;
    r_.ImprimeTexto(1, Proxima(), QString(kLarguraCPS, u'='));
    r_.ImprimeTexto(1, Proxima(2), QStringLiteral("Trocas não carregadas"));
    Ejetar();
    const auto titulos = [this] {
      r_.ImprimeTexto(1, Proxima(), QString(kLarguraCPS, u'='));
      const int linha = Proxima();
      r_.ImprimeTexto(1, linha, QStringLiteral("TroDev"));
      r_.ImprimeTexto(8, linha, QStringLiteral("Cliente"));
      r_.ImprimeTexto(53, linha, QStringLiteral("Vendedor"));
      r_.ImprimeTexto(97, linha, QStringLiteral("     Valor"));
      r_.ImprimeTexto(108, linha, QStringLiteral("Data Caixa"));
      r_.ImprimeTexto(1, Proxima(), QString(kLarguraCPS, u'-'));
    };
    titulos();
    for (q.First(); !q.Eof(); q.Next()) {
      const int linha = Proxima();
      r_.ImprimeTexto(1, linha, Campo(q, "Cod"));
      r_.ImprimeTexto(8, linha, Campo(q, "Fan").left(33));
      r_.ImprimeTexto(53, linha, Campo(q, "Ven").left(43));
      r_.ImprimeTexto(97, linha, FmtCPS("%10.2f", Valor(q, "ValLiq")));
      r_.ImprimeTexto(108, linha, DataCPS(q.FieldByName(QStringLiteral("DatCai"))->AsDate()));
      EjetarLista(titulos);
    }
  }

  void Consignados() {
    TDataSet& q = *f_.qVenCon;
    Decimal quantidade, valor;
    if (!q.IsEmpty()) {
      const auto titulos = [this](int salto) {
        r_.ImprimeTexto(1, Proxima(salto), QStringLiteral("Relatorio de Cliente Consignado - Detalhado"));
        r_.ImprimeTexto(1, Proxima(), QString(kLarguraCPS, u'='));
        const int linha = Proxima();
        const std::pair<int, const char*> colunas[] = {{1, "Codigo"}, {8, "Data"},  {20, "Codigo"}, {27, "Cliente"},
                                                       {51, "Cidade"}, {75, "Uf"},   {78, "Fone"},   {94, "Guia"},
                                                       {110, " Qtde"}, {123, "     Valor"}};
        for (const auto& [coluna, titulo] : colunas) r_.ImprimeTexto(coluna, linha, QLatin1String(titulo));
        r_.ImprimeTexto(1, Proxima(), QString(kLarguraCPS, u'-'));
      };
      titulos(2);
      for (q.First(); !q.Eof(); q.Next()) {
        const int linha = Proxima();
        r_.ImprimeTexto(1, linha, Campo(q, "Cod"));
        r_.ImprimeTexto(8, linha, DataCPS(q.FieldByName(QStringLiteral("Dat"))->AsDate()));
        r_.ImprimeTexto(20, linha, Campo(q, "CodCli"));
        r_.ImprimeTexto(27, linha, Campo(q, "Fan").left(22));
        r_.ImprimeTexto(51, linha, Campo(q, "Cid").trimmed().left(23));
        r_.ImprimeTexto(75, linha, Campo(q, "Uf"));
        r_.ImprimeTexto(78, linha, Campo(q, "Fon").left(14));
        r_.ImprimeTexto(94, linha, Campo(q, "Gui").left(15));
        r_.ImprimeTexto(110, linha, FmtCPS("%08n", Valor(q, "QuaTot")));
        r_.ImprimeTexto(123, linha, FmtCPS("%10n", Valor(q, "ValTot")));
        quantidade += Valor(q, "QuaTot");
        valor += Valor(q, "ValTot");
        EjetarLista([&titulos] { titulos(1); });
      }
    }
    const int linha = Proxima(2);
    r_.ImprimeTexto(1, linha, QStringLiteral("Total Geral:"));
    r_.ImprimeTexto(108, linha, FmtCPS("%10n", quantidade));
    r_.ImprimeTexto(121, linha, FmtCPS("%12n", valor));
  }

  trelChePedS& f_;
  tRelSof1& r_;
  std::function<void()> cabecalho_;
  const bool detalhe_, porCategoria_;
  QHash<int, QList<ChequeCPS>> cheques_;
  QHash<int, QList<Decimal>> dinheiro_, naoPago_;
  // The cheques already listed, each with the sale that listed it.
  QMap<int, int> listados_;
  QStringList ordemCategorias_;
  QHash<QString, TotaisCPS> categorias_;
  TotaisCPS total_;
};
}  // namespace

void trelChePedS::Cabecalho() {
  tRelSof1& r = *relatorio_;
  int linha = ImprimirCabecalhoTexto(r, windowTitle(), 111, 126);
  r.ImprimeTexto(1, ++linha, QString(kLarguraCPS, u'-'));
  r.ImprimeTexto(1, ++linha, QStringLiteral("Data Caixa: ") + descricaoPeriodo_);
  r.ImprimeTexto(1, ++linha, QStringLiteral("Categoria: ") + descricaoCategoria_);
  r.ImprimeTexto(1, ++linha, QString(kLarguraCPS, u'='));
  if (cbRelRes->isChecked()) return;
  ++linha;
  const std::pair<int, const char*> colunas[] = {{1, "Venda"}, {8, "Cliente"},     {42, "Ficha"},
                                                 {53, "Guia"}, {74, "Bco"},        {79, "Cheque"},
                                                 {86, "Pre-Datado"}, {97, "     Valor"}, {108, "Data Caixa"}};
  for (const auto& [coluna, titulo] : colunas) r.ImprimeTexto(coluna, linha, QLatin1String(titulo));
  r.ImprimeTexto(1, ++linha, QString(kLarguraCPS, u'-'));
}

void trelChePedS::ImprimeSof() {
  tRelSof1& r = *relatorio_;
  IniciarRelatorioTexto(r, 8, 0, qPedSai);
  Cabecalho();
  ImpressaoCPS(*this, r, [this] { Cabecalho(); }).Executar();
  r.finalizar(true);
}
