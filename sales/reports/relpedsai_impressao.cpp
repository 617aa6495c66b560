// The sales report's printout: the page header, the sales list with each
// seller's subtotal when the list is by seller, and the summary of the open
// tab.  Every piece goes out under a field name, so the layout file may
// move, resize or hide it.
#include <QCoreApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "foundation/datas/datas.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/edit_find.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/radiogroup.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/rsof1.h"
#include "sales/order/itementry/formato_item.h"
#include "sales/reports/abas_relpedsai.h"
#include "sales/reports/formas_pagamento_venda.h"
#include "sales/reports/relpedsai.h"
#include "sales/reports/resumos_venda.h"

namespace {
constexpr int kLarguraRPSI = 135;

void CampoRPSI(tRelSof1& r, int col, int linha, const QString& texto, const char* nome, int largura) {
  r.ImprimeTexto2(col, linha, texto, QString::fromUtf8(nome), TFieldType::ftString, largura, true);
}

QString ValorRPSI(const char* formato, const Decimal& v) { return FormatarValorItem(QLatin1String(formato), v); }

QString CelulaRPSI(const QTableWidget* g, int linha, int coluna) {
  const QTableWidgetItem* item = g->item(linha, coluna);
  return item ? item->text() : QString();
}

// A list column: field name, column, width, the grid's column, shown.
struct ColunaRPSI {
  const char* nome;
  int col, largura, coluna;
  bool visivel;
};

// A section's rows with its titles: after a row, a full page with rows
// left is ejected and the header and the titles printed again.
void LinhasSecaoRPSI(tRelSof1& r, int linhas, const std::function<void(int)>& linha,
                     const std::function<void()>& cabecalho, const std::function<void()>& titulos) {
  for (int i = 0; i < linhas; ++i) {
    linha(i);
    if (r.texto.EjetarPagina && i + 1 < linhas) {
      r.EjectTexto();
      cabecalho();
      titulos();
    }
  }
}

struct SubtotalRPSI {
  Decimal vista, prazo, total, quantidade;
};
}  // namespace

void tRelPedSai::bImpTudClick(int tag) {
  QString arquivo;
  if (tag == 1) {
    arquivo = PastaSistema + QStringLiteral("\\ini\\") + objectName() + QStringLiteral(".ini");
    ImpTudo = true;
    PageControl1->setCurrentIndex(1);
  } else {
    arquivo = PastaSistema + QStringLiteral("\\ini\\RelEnvFabTot.ini");
    ImpTudo = false;
    if (PageControl1->currentIndex() == 0) PageControl1->setCurrentIndex(1);
  }
  ExecutarRelatorioTexto(relatorio_, arquivo, [this] { ImprimeSof(); });
}

namespace {
void CabecalhoRPSI(tRelPedSai& f, tRelSof1& r) {
  int linha = r.texto.LinhaAtualTexto;
  const QDateTime agora = Relogio::Agora();
  CampoRPSI(r, 1, linha, QCoreApplication::applicationName(), "TitCab", 60);
  CampoRPSI(r, 114, linha,
            QStringLiteral("Data: ") + agora.toString(QStringLiteral("dd/MM/yyyy")) +
                agora.toString(QStringLiteral(" HH:mm")),
            "DatCab1", 25);
  CampoRPSI(r, 1, ++linha, RegCli.Cadastro[EmpresaAtual].Razao + QStringLiteral(" - ") + NomeFilial, "RazCab", 60);
  CampoRPSI(r, 1, ++linha, f.windowTitle(), "CapCab", 60);
  CampoRPSI(r, 129, linha, QStringLiteral("Pág: ") + QString::number(r.texto.PaginaTexto).rightJustified(2, u'0'),
            "PagCab", 7);
  CampoRPSI(r, 1, ++linha, QString(kLarguraRPSI, u'-'), "Rep", kLarguraRPSI);
  QDate inicio, fim;
  if (LerData(f.eDatIni->text(), inicio) && LerData(f.eDatFin->text(), fim) && inicio <= fim)
    CampoRPSI(r, 1, ++linha,
              QStringLiteral("Período..: ") + inicio.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("  ") +
                  fim.toString(QStringLiteral("dd/MM/yyyy")),
              "DatCab", 60);
  const auto descricao = [](tEditFind* e, const QString& todos) {
    if (e->Text().trimmed().isEmpty()) return todos;
    return e->Descricao().isEmpty() ? e->Text() : e->Descricao();
  };
  CampoRPSI(r, 1, ++linha, QStringLiteral("Categoria:"), "CatCab", 10);
  CampoRPSI(r, 11, linha, descricao(f.eCodCat, QStringLiteral("Todas")), "DesCat", 30);
  CampoRPSI(r, 1, ++linha, QStringLiteral("Vendedor.:"), "VenCab", 10);
  CampoRPSI(r, 11, linha, descricao(f.eCodVen, QStringLiteral("Todos")), "DesVen", 30);
  const auto item = [](TRadioGroup* g) { return g->Items().value(g->ItemIndex()); };
  CampoRPSI(r, 1, ++linha, QStringLiteral("Situacao.: ") + item(f.rgSit), "SitCab", 60);
  if (f.filtraProducao && f.rgPro->ItemIndex() >= 0 && f.rgPro->ItemIndex() < 2)
    CampoRPSI(r, 1, ++linha, QStringLiteral("Producao.: ") + item(f.rgPro), "ProCab", 60);
  if (f.filtraEntrega && f.rgParEnt->ItemIndex() >= 0 && f.rgParEnt->ItemIndex() < 2)
    CampoRPSI(r, 1, ++linha, QStringLiteral("Entrega..: ") + item(f.rgParEnt), "EntCab", 60);
}
}  // namespace

// The printing of the list and of each summary, as the open tab asks.
class ImpressaoRelPedSai {
public:
  ImpressaoRelPedSai(tRelPedSai& f, tRelSof1& r) : f_(f), r_(r) {}

  void Cabecalho() { CabecalhoRPSI(f_, r_); }
  void Linha(int col, const QString& texto, const char* nome, int largura, int salto = 0) {
    CampoRPSI(r_, col, r_.texto.LinhaAtualTexto + salto, texto, nome, largura);
  }
  void Regra(char c, int largura = kLarguraRPSI) {
    CampoRPSI(r_, 1, r_.texto.LinhaAtualTexto + 1, QString(largura, QChar::fromLatin1(c)), "Rep", largura);
  }

  const QList<ColunaRPSI>& Colunas() const {
    static const QList<ColunaRPSI> colunas = {
        {"cVen", 1, 8, 2, true},      {"cCodPed", 11, 6, 3, true},  {"cCodCli", 18, 6, 5, true},
        {"cCli", 25, 15, 6, true},    {"cValBru", 41, 12, 7, true}, {"cValTro", 54, 9, 8, true},
        {"cValDif", 64, 9, 10, true}, {"cPorDif", 74, 4, 9, true},  {"cValLiq", 79, 9, 11, true},
        {"cQuaTot", 89, 5, 12, true}, {"cDatVen", 95, 8, 4, true},  {"cUf", 104, 3, 14, true},
        {"cValCus", 108, 9, 15, true}, {"cPorLuc", 118, 4, 16, true}, {"cValLuc", 123, 10, 17, true},
        {"cCid", 134, 0, 19, false}};
    return colunas;
  }
  bool Permitida(const ColunaRPSI& c) const {
    if (c.coluna == 15) return f_.pbVisCus;
    if (c.coluna == 16 || c.coluna == 17) return f_.pbVisLuc;
    return true;
  }

  void TitulosLista() {
    Regra('=');
    const int linha = r_.texto.LinhaAtualTexto + 1;
    for (const ColunaRPSI& c : Colunas()) {
      if (!Permitida(c) || c.coluna == 5) continue;
      int col = c.col, largura = c.largura;
      if (c.coluna == 2) largura = 10;
      else if (c.coluna == 3) largura = 10;
      else if (c.coluna == 6) col = 18, largura = 15;
      else if (c.coluna == 16) largura = 6;
      r_.ImprimeTexto2(col, linha, CelulaRPSI(f_.sg, 0, c.coluna), QString::fromUtf8(c.nome), TFieldType::ftString,
                       largura, c.visivel);
    }
    Regra('-');
  }

  void Lista() {
    TitulosLista();
    const bool porVendedor = f_.cbOrd->currentIndex() == 0;
    SubtotalRPSI subtotal;
    const int linhas = f_.sg->rowCount() - 1;
    LinhasSecaoRPSI(
        r_, linhas,
        [&](int i) {
          const int l = i + 1;
          const int linha = r_.texto.LinhaAtualTexto + 1;
          for (const ColunaRPSI& c : Colunas())
            if (Permitida(c))
              r_.ImprimeTexto2(c.col, linha, CelulaRPSI(f_.sg, l, c.coluna), QString::fromUtf8(c.nome),
                               TFieldType::ftString, c.largura, c.visivel);
          if (!porVendedor || l > static_cast<int>(f_.vendas.size())) return;
          const VendaRelatorio& v = f_.vendas[l - 1];
          (v.prazo ? subtotal.prazo : subtotal.vista) += v.valLiq;
          subtotal.total += v.valLiq;
          subtotal.quantidade += v.quantidade;
          const bool ultima = l == static_cast<int>(f_.vendas.size()) || f_.vendas[l].ven != v.ven;
          if (!ultima) return;
          Subtotal(subtotal);
          subtotal = {};
        },
        [this] { Cabecalho(); }, [this] { TitulosLista(); });
  }

  void Subtotal(const SubtotalRPSI& s) {
    Linha(1, QString(), "LinBra", 80, 1);
    const int linha = r_.texto.LinhaAtualTexto + 1;
    if (f_.cbTip->isChecked()) {
      CampoRPSI(r_, 1, linha, QStringLiteral("Vista=>") + ValorRPSI("%13n", s.vista), "Vista", 20);
      CampoRPSI(r_, 21, linha, QStringLiteral("Prazo=>") + ValorRPSI("%13n", s.prazo), "Prazo", 20);
    }
    CampoRPSI(r_, 52, linha, QStringLiteral("Total=>") + ValorRPSI("%9n", s.total), "Total", 16);
    CampoRPSI(r_, 69, linha, ValorRPSI("%6.0f", s.quantidade), "SomTot", 12);
    CampoRPSI(r_, 1, linha + 2, QString(80, u'-'), "Rep", 80);
    CampoRPSI(r_, 1, linha + 3, QString(), "LinBra", 80);
  }

  void TitulosVendedor() {
    Linha(1, QStringLiteral("Totalização"), "CabTot", 15, 2);
    Regra('=');
    const int linha = r_.texto.LinhaAtualTexto + 1;
    const auto t = [&](int coluna) { return CelulaRPSI(f_.sgSom, 0, coluna); };
    CampoRPSI(r_, 1, linha, t(1), "crVen", 8);
    CampoRPSI(r_, 14, linha, QStringLiteral("   ") + t(2), "crTotVen", 13);
    CampoRPSI(r_, 28, linha, t(5), "crNumVen", 6);
    CampoRPSI(r_, 35, linha, QStringLiteral("    ") + t(3), "crPorCom", 9);
    CampoRPSI(r_, 45, linha, QStringLiteral(" ") + t(4), "crValCom", 11);
    CampoRPSI(r_, 57, linha, QStringLiteral("   ") + t(6), "crValVis", 13);
    CampoRPSI(r_, 71, linha, QStringLiteral("    ") + t(8), "crTotPra", 13);
    CampoRPSI(r_, 85, linha, QStringLiteral(" ") + t(10), "crQua", 6);
    if (f_.pbVisCus) CampoRPSI(r_, 93, linha, t(11), "crValCus", 12);
    if (f_.pbVisLuc) {
      CampoRPSI(r_, 106, linha, t(12), "crPorVen", 12);
      CampoRPSI(r_, 120, linha, QStringLiteral("   ") + t(13), "crValLuc", 12);
    }
    Regra('-');
  }

  void Vendedores() {
    TitulosVendedor();
    LinhasSecaoRPSI(
        r_, f_.sgSom->rowCount() - 1,
        [&](int i) {
          const int l = i + 1, linha = r_.texto.LinhaAtualTexto + 1;
          const auto campo = [&](int col, int coluna, const char* nome, int largura) {
            // The grid's numbers come in the widths they were made with; on
            // paper each one is right-aligned in its field, never cut.
            QString t = CelulaRPSI(f_.sgSom, l, coluna);
            if (coluna > 1) t = t.trimmed().rightJustified(largura);
            CampoRPSI(r_, col, linha, t, nome, largura);
          };
          campo(1, 1, "crVen", 15);
          campo(14, 2, "crTotVen", 13);
          campo(28, 5, "crNumVen", 6);
          campo(35, 3, "crPorCom", 9);
          campo(45, 4, "crValCom", 11);
          campo(57, 6, "crValVis", 13);
          campo(71, 8, "crTotPra", 13);
          campo(85, 10, "crQua", 7);
          if (f_.pbVisCus) campo(92, 11, "crValCus", 14);
          if (f_.pbVisLuc) {
            campo(110, 12, "crPorVen", 9);
            campo(119, 13, "crValLuc", 14);
          }
        },
        [this] { Cabecalho(); }, [this] { TitulosVendedor(); });
  }

  // A section: its heading lines, then its rows (each a list of pieces).
  struct Peca {
    int col;
    QString texto;
    const char* nome;
    int largura;
  };
  void Secao(const std::function<void()>& titulos, const QList<QList<Peca>>& linhas) {
    titulos();
    LinhasSecaoRPSI(
        r_, linhas.size(),
        [&](int i) {
          const int linha = r_.texto.LinhaAtualTexto + 1;
          for (const Peca& p : linhas[i]) CampoRPSI(r_, p.col, linha, p.texto, p.nome, p.largura);
        },
        [this] { Cabecalho(); }, titulos);
  }
  std::function<void()> Titulos(const QList<Peca>& cabecalho, const QList<Peca>& colunas) {
    return [this, cabecalho, colunas] {
      const int topo = r_.texto.LinhaAtualTexto + 2;
      for (const Peca& p : cabecalho) CampoRPSI(r_, p.col, topo, p.texto, p.nome, p.largura);
      Regra('=');
      const int linha = r_.texto.LinhaAtualTexto + 1;
      for (const Peca& p : colunas) CampoRPSI(r_, p.col, linha, p.texto, p.nome, p.largura);
      Regra('-');
    };
  }

  void FormasPagamento() {
    QList<QList<Peca>> linhas;
    for (int i = 0; i < FormasPagamentoVenda().size(); ++i)
      linhas << QList<Peca>{{2, FormasPagamentoVenda()[i], "ForPagFin", 30},
                            {35, ValorRPSI("%10n", f_.abas->formas.at(i)), "ValForPagFin", 12}};
    Secao(Titulos({{1, QStringLiteral("Forma de Pagamento"), "ForPag", 20}},
                  {{2, QStringLiteral("Form Pgto"), "ForPag", 36}, {40, QStringLiteral("Valor"), "Val", 15}}),
          linhas);
  }

  void Contribuicao() {
    QList<QList<Peca>> linhas;
    for (const ContribuicaoCliente& c : ContribuicaoPorCliente(f_.vendas))
      linhas << QList<Peca>{{2, c.cli, "CliFin", 43},
                            {46, ValorRPSI("%10n", c.valCon), "ValCliFin", 14},
                            {61, c.cla, "Cla", 9},
                            {71, ValorRPSI("%5n", c.porCon), "PorConFin", 9}};
    Secao(Titulos({{1, QStringLiteral("Contribuição do Cliente"), "ConCli", 25}},
                  {{2, QStringLiteral("Cliente"), "Cli", 37},
                   {40, QStringLiteral("Vlr Contribuicao"), "VlrCon", 19},
                   {60, QStringLiteral("Cla"), "Cla", 4},
                   {65, QStringLiteral("Por Contrib"), "PorCon", 10}}),
          linhas);
  }

  // A group tab: the first field as text, the next two as money, both
  // summed when the tab has them.
  void Grupo(const QStringList& titulos, const QList<QStringList>& chaves, const QList<QList<Decimal>>& valores) {
    const char* const nomes[] = {"ValTotCabGen", "ValFinCabGen"};
    QList<Peca> cabecalho = {{1, titulos.value(0), "DisCabGen", 44}};
    if (titulos.size() > 1) cabecalho << Peca{45, titulos[1], "DisCabGen", 11};
    if (titulos.size() > 2) cabecalho << Peca{57, titulos[2], "DisCabGen", 20};
    QList<QList<Peca>> linhas;
    QList<Decimal> somas(2);
    for (int l = 0; l < chaves.size(); ++l) {
      QList<Peca> linha = {{1, chaves[l].value(0), "TotCabGen", 44}};
      for (int c = 0; c < valores.value(l).size() && c < 2; ++c) {
        somas[c] += valores[l][c];
        linha << Peca{45 + 12 * c, ValorRPSI("%10n", valores[l][c]), nomes[c], 11};
      }
      linhas << linha;
    }
    Secao(Titulos({{1, f_.bImpTot->text(), "BitCabGen", 60}}, cabecalho), linhas);
    if (titulos.size() < 2) return;
    const int linha = r_.texto.LinhaAtualTexto + 2;
    CampoRPSI(r_, 1, linha, QStringLiteral("Total:"), "TotCab", 10);
    for (int c = 0; c + 1 < titulos.size() && c < 2; ++c)
      CampoRPSI(r_, 45 + 12 * c, linha, ValorRPSI("%10n", somas[c]), "ValTotCab", 12);
  }

  void Grupo(const QString& aba) {
    QList<QStringList> chaves;
    QList<QList<Decimal>> valores;
    if (aba == QStringLiteral("Total por Dia")) {
      for (const TotalDia& d : TotaisPorDia(f_.vendas)) {
        chaves << QStringList{d.dat.toString(QStringLiteral("dd/MM/yyyy"))};
        valores << QList<Decimal>{d.valBru, d.valLiq};
      }
      return Grupo({QStringLiteral("Data"), QStringLiteral("Valor Bruto"), QStringLiteral("Valor Líquido")}, chaves,
                   valores);
    }
    if (aba == QStringLiteral("Comandas/Mesas")) {
      QStringList numeros;
      for (const VendaRelatorio& v : f_.vendas) numeros << v.numMes;
      for (const QString& s : CondensarComandas(numeros)) chaves << QStringList{s};
      return Grupo({QStringLiteral("Comandas/Mesas")}, chaves, valores);
    }
    const GrupoAba g = GrupoDaAba(aba);
    if (!g.campo) return;
    const auto campo = g.campo;
    for (const TotalGrupo& t : TotaisPorGrupo(f_.vendas, [campo](const VendaRelatorio& v) { return v.*campo; })) {
      chaves << QStringList{t.chave};
      valores << QList<Decimal>{t.valVen, t.porCon};
    }
    Grupo({g.titulo, g.tituloValor, QStringLiteral("% Contrib.")}, chaves, valores);
    if (aba == QStringLiteral("Total por Categoria")) Categorias();
  }

  void Cidades() {
    QList<QList<Peca>> linhas;
    Decimal soma;
    for (const TotalGrupo& g : TotaisPorCidade(f_.vendas)) {
      soma += g.valVen;
      linhas << QList<Peca>{{1, g.chave.left(40), "TotCabGen", 40},
                            {42, g.uf, "UFCabGen", 2},
                            {45, ValorRPSI("%10n", g.valVen), "ValTotCabGen", 11},
                            {57, ValorRPSI("%7.4f", g.porCon), "ValFinCabGen", 11}};
    }
    Secao(Titulos({{1, f_.bImpTot->text(), "BitCabGen", 60}},
                  {{1, QStringLiteral("Cidade"), "DisCabGen", 40}, {42, QStringLiteral("UF"), "UFCabGen", 2},
                   {45, QStringLiteral("Vlr Venda"), "DisCabGen", 11},
                   {57, QStringLiteral("% Contrib."), "DisCabGen", 20}}),
          linhas);
    const int linha = r_.texto.LinhaAtualTexto + 2;
    CampoRPSI(r_, 1, linha, QStringLiteral("Total:"), "TotCab", 10);
    CampoRPSI(r_, 45, linha, ValorRPSI("%10n", soma), "ValTotCab", 12);
  }

  void MesAno() {
    QDate inicio, fim;
    if (!LerData(f_.eDatIni->text(), inicio)) return;
    LerData(f_.eDatFin->text(), fim);
    const TotaisMesAno t = TotaisPorMesAno(f_.vendas, inicio.year(), fim.isValid() ? fim.year() : inicio.year());
    QList<Peca> cabecalho = {{1, QStringLiteral("Mes"), "DisCabGen", 44}};
    for (int i = 0; i < t.anos.size(); ++i)
      cabecalho << Peca{30 + 15 * i, QStringLiteral("Ano%1").arg(t.anos[i]), "DisCabGen", 12};
    QList<QList<Peca>> linhas;
    for (const TotaisMesAno::Linha& l : t.linhas) {
      QList<Peca> linha = {{1, l.mes, "TotCabGen", 44}};
      for (int i = 0; i < l.valores.size(); ++i)
        linha << Peca{28 + 15 * i, ValorRPSI("%10n", l.valores[i]), "ValTotCabGen", 12};
      linhas << linha;
    }
    Secao(Titulos({{1, f_.bImpTot->text(), "BitCabGen", 60}}, cabecalho), linhas);
  }

  void Horas() {
    QList<QList<Peca>> linhas;
    for (const FluxoHora& h : FluxoPorHora(f_.vendas))
      linhas << QList<Peca>{{2, h.perVen, "PerVen", 30}, {35, QString::number(h.numVen), "NumVen", 12}};
    Secao(Titulos({{1, QStringLiteral("Fluxo de venda por período(Horário)"), "PerVen", 40}},
                  {{2, QStringLiteral("Período(Hora)"), "PerVen", 36},
                   {35, QStringLiteral("Número de vendas"), "NumVen", 15}}),
          linhas);
  }

  void Categorias() {
    const auto grupos = TotaisPorGrupo(f_.vendas, [](const VendaRelatorio& v) { return v.cat; });
    Regra('-');
    int linha = r_.texto.LinhaAtualTexto;
    CampoRPSI(r_, 1, ++linha, QStringLiteral("Totais por Categoria"), "TotCat", 30);
    CampoRPSI(r_, 1, ++linha, QStringLiteral("Categoria"), "CabCat", 30);
    CampoRPSI(r_, 35, linha, QStringLiteral("  Valor Venda"), "CabValVen", 13);
    CampoRPSI(r_, 53, linha, QStringLiteral("  Valor Bruto"), "CabValBru", 13);
    Regra('-');
    linha = r_.texto.LinhaAtualTexto;
    for (const TotalGrupo& g : grupos) {
      CampoRPSI(r_, 5, ++linha, g.chave.left(20), "Cat", 20);
      CampoRPSI(r_, 35, linha, ValorRPSI("%13n", g.valVen), "ValVen", 13);
    }
  }

  void VendasClientes() {
    QList<QList<Peca>> linhas;
    for (const TotalTipo& t : VendasPorCliente(f_.vendas))
      linhas << QList<Peca>{{2, t.tipo, "tip", 25}, {35, ValorRPSI("%10n", t.totVen), "Tot", 12}};
    Secao(Titulos({{1, QStringLiteral("Total Vendas Cliente"), "TotVenCli", 20}},
                  {{2, QStringLiteral("Tipo"), "tip", 25}, {40, QStringLiteral("Total"), "Tot", 20}}),
          linhas);
  }

  void AbaAberta() {
    const QString aba = f_.PageControl1->tabText(f_.PageControl1->currentIndex());
    if (f_.PageControl1->currentIndex() == 1) return Vendedores();
    if (aba == QStringLiteral("Resumo por Forma de Pagamento")) return FormasPagamento();
    if (aba == QStringLiteral("Contribuição por Cliente")) return Contribuicao();
    if (aba == QStringLiteral("Total por Cidade")) return Cidades();
    if (aba == QStringLiteral("Total por mês/ano")) return MesAno();
    if (aba == QStringLiteral("Horário das Vendas")) return Horas();
    if (aba == QStringLiteral("Vendas por Cliente")) return VendasClientes();
    Grupo(aba);
  }

private:
  tRelPedSai& f_;
  tRelSof1& r_;
};

void tRelPedSai::ImprimeSof() {
  tRelSof1& r = *relatorio_;
  IniciarRelatorioTexto(r, 8, 0, q);
  ImpressaoRelPedSai impressao(*this, r);
  impressao.Cabecalho();
  if (ImpTudo) {
    impressao.Lista();
    r.EjectTexto();
    impressao.Cabecalho();
  }
  if (PageControl1->currentIndex() > 0) impressao.AbaAberta();
  r.finalizar(true);
}
