// The needs report's printing: the variant lines with their sub-section and
// collection breaks and totals, the detail lists and the photos.
#include <QCheckBox>
#include <QImage>
#include <QPainter>
#include <cmath>

#include "foundation/db/dataset.h"
#include "foundation/ui/order.h"
#include "purchasing/reports/rneccom.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/relatorio_padrao.h"
#include "reports/engine/rsof1.h"
#include "sales/order/itementry/formato_item.h"

namespace {
QString QtdImpNecCom(const Decimal& v) { return FormatarValorItem(QStringLiteral("%12.4f"), v); }

QString DataImpNecCom(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

// Whether the order list's item at posicao is a field of the given table.
bool QuebraImpNecCom(const tOrder& ordem, int posicao, const char* tabela) {
  return ordem.Itens().value(posicao).section(u'|', 0, 0).section(u'.', 0, 0).compare(QLatin1String(tabela),
                                                                                       Qt::CaseInsensitive) == 0;
}

double QuatroCasasImpNecCom(double v) { return std::round(v * 10000) / 10000; }

// Sub-section and collection of the row being printed and what was
// printed since their last totals.
struct QuebrasNecCom {
  bool porSubSecao = false, porColecao = false;
  QString subSecao, colecao;
  bool subSecaoAberta = false, colecaoAberta = false;
};
}  // namespace

void TRelNecCom::ImprimeSof() {
  tRelSof1& r = *relatorio_;
  IniciarRelatorioTexto(r, 8, 132, q);
  // Photos keep their size on paper: the printer's pixels per screen pixel.
  const bool umPorUm = r.ciVisualizar || r.ModoTexto;
  escalaFotoX_ = umPorUm ? 1 : QuatroCasasImpNecCom(r.escalax);
  escalaFotoY_ = umPorUm ? 1 : QuatroCasasImpNecCom(r.escalay);
  recuo_ = cbExiFot->isChecked() ? 20 : 0;
  Cabecalho();
  const std::vector<Linha> linhas = LerLinhas();
  if (linhas.empty()) {
    r.ImprimeTexto(1, r.texto.LinhaAtualTexto + 1,
                   QStringLiteral("Não existem informações que satisfaçam a filtragem informada."));
    r.finalizar(true);
    return;
  }
  QuebrasNecCom quebras;
  quebras.porSubSecao = QuebraImpNecCom(*lbOrd, 0, "SubSecMer");
  quebras.porColecao = QuebraImpNecCom(*lbOrd, 1, "ColMer");
  Totais subSecao, colecao, geral;
  const EstoqueNecessidade escolha = Estoque();
  for (size_t i = 0; i < linhas.size(); ++i) {
    const Linha& l = linhas[i];
    if (SelecionadoNecessidade(l.saldo, escolha)) {
      if (quebras.porSubSecao && l.subsecmer != quebras.subSecao) {
        quebras.subSecao = l.subsecmer;
        Titulo(1, l.subsecmer, u'=');
        quebras.subSecaoAberta = true;
        // A collection is headed and subtotalled within its sub-section.
        quebras.colecao.clear();
      }
      if (quebras.porColecao && l.colmer != quebras.colecao) {
        quebras.colecao = l.colmer;
        Titulo(5, l.colmer, u'-');
        colecao = {};
      }
      ImprimirVariante(l);
      colecao.Somar(l.saldo);
      subSecao.Somar(l.saldo);
      geral.Somar(l.saldo);
      quebras.colecaoAberta = true;
    }
    const Linha* seguinte = i + 1 < linhas.size() ? &linhas[i + 1] : nullptr;
    const bool fimSubSecao = !seguinte || (quebras.porSubSecao && seguinte->subsecmer != quebras.subSecao);
    // The inner level closes first: the collection's subtotal, then the
    // sub-section's total.
    if (quebras.porColecao && quebras.colecaoAberta && (fimSubSecao || seguinte->colmer != quebras.colecao)) {
      ImprimirTotais(r.texto.LinhaAtualTexto + 2, QString(), colecao);
      Branco();
      quebras.colecaoAberta = false;
    }
    if (quebras.porSubSecao && quebras.subSecaoAberta && fimSubSecao) {
      ImprimirTotais(r.texto.LinhaAtualTexto + 2, QStringLiteral("Total : ") + quebras.subSecao, subSecao);
      subSecao = {};
      quebras.subSecaoAberta = false;
    }
    if (r.texto.EjetarPagina && seguinte) QuebrarSeNaoCabe(5);
  }
  ImprimirTotais(r.texto.LinhaAtualTexto + 2, QStringLiteral("Total Geral:"), geral);
  r.finalizar(true);
}

void TRelNecCom::Branco() { relatorio_->ImprimeTexto(1, relatorio_->texto.LinhaAtualTexto + 1, QString()); }

// A break's heading two lines down, underlined, and a blank line.
void TRelNecCom::Titulo(int coluna, const QString& texto, QChar traco) {
  tRelSof1& r = *relatorio_;
  r.ImprimeTexto(coluna, r.texto.LinhaAtualTexto + 2, texto);
  r.ImprimeTexto(coluna, r.texto.LinhaAtualTexto + 1, QString(texto.size(), traco));
  Branco();
}

void TRelNecCom::ImprimirVariante(const Linha& l) {
  tRelSof1& r = *relatorio_;
  const QString foto = cbExiFot->isChecked() ? ArquivoFotoNecessidade(l.codbar) : QString();
  if (!foto.isEmpty()) QuebrarSeNaoCabe(8);
  const int linha = r.texto.LinhaAtualTexto + 1;
  r.ImprimeTexto(1, linha, l.codbar);
  r.ImprimeTexto(15, linha, l.desfor.left(19));
  r.ImprimeTexto(35, linha, l.mer.left(34));
  r.ImprimeTexto(70, linha, l.codpad + QLatin1Char('-') + l.padmer);
  r.ImprimeTexto(77, linha, l.codtam);
  r.ImprimeTexto(kColEstNecCom, linha, QtdImpNecCom(l.saldo.estoque));
  r.ImprimeTexto(kColOrdNecCom, linha, QtdImpNecCom(l.saldo.ordem));
  r.ImprimeTexto(kColResNecCom, linha, QtdImpNecCom(l.saldo.reserva));
  r.ImprimeTexto(kColSalNecCom, linha, QtdImpNecCom(l.saldo.Saldo()));
  QImage imagem;
  double topo = 0;
  const int pagina = r.texto.PaginaTexto;
  if (!foto.isEmpty()) {
    Branco();
    topo = r.texto.PosicaoYTexto;
    imagem.load(foto);
  }
  if (Detalhado()) {
    ImprimirDetalhesLista(QStringLiteral("Ordem Compra:"), ordensDet_.value(l.codmer), false);
    ImprimirDetalhesLista(QStringLiteral("Reserva:"), reservasDet_.value(l.codmer), true);
    if (cbExiCom->isChecked()) ImprimirCompras(l.codmer);
    Branco();
  }
  if (!imagem.isNull() && r.texto.PaginaTexto == pagina) DesenharFoto(imagem, topo);
}

// Blank lines down to the photo's bottom, then the photo stretched into its
// box at the page's left edge; only a drawn output shows it.
void TRelNecCom::DesenharFoto(const QImage& imagem, double topo) {
  tRelSof1& r = *relatorio_;
  if (!r.saida || r.SaidaTextual()) return;
  const int largura = LadoFotoNecessidade(escalaFotoX_), altura = LadoFotoNecessidade(escalaFotoY_);
  // Bounded: a line that does not move down must not hold the report.
  for (int i = 0; i < 500 && r.texto.PosicaoYTexto < topo + altura; ++i) Branco();
  r.saida->drawImage(QRect(0, static_cast<int>(std::lround(topo)), largura, altura), imagem);
}

void TRelNecCom::ImprimirDetalhesLista(const QString& titulo, const QList<DetalheNecessidade>& lista, bool reserva) {
  if (lista.isEmpty()) return;
  tRelSof1& r = *relatorio_;
  const int d = recuo_;
  int linha = r.texto.LinhaAtualTexto + 1;
  r.ImprimeTexto(d + 1, linha, titulo);
  for (qsizetype i = 0; i < lista.size(); ++i) {
    if (i > 0) linha = LinhaSeguinteDetalhe(true);
    const DetalheNecessidade& e = lista[i];
    r.ImprimeTexto(d + 15, linha, QString::number(e.cod));
    if (reserva) {
      r.ImprimeTexto(d + 25, linha, QString::number(e.codpedpro));
      r.ImprimeTexto(d + 35, linha, DataImpNecCom(e.dat));
    } else {
      r.ImprimeTexto(d + 25, linha, DataImpNecCom(e.dat));
    }
    r.ImprimeTexto(d + 48, linha, QtdImpNecCom(e.aberto));
  }
}

// The next line of a detail list: on a new page (header, and a blank line
// for the order and reservation lists) when this one is full.
int TRelNecCom::LinhaSeguinteDetalhe(bool branco) {
  tRelSof1& r = *relatorio_;
  if (!r.texto.EjetarPagina) return r.texto.LinhaAtualTexto + 1;
  r.EjectTexto();
  Cabecalho();
  return r.texto.LinhaAtualTexto + (branco ? 2 : 1);
}

void TRelNecCom::ImprimirCompras(int codmer) {
  AbrirConsultaRelatorio(qPedEntDet, SqlComprasDetalheNecessidade(), {{QStringLiteral("codmer"), codmer}});
  if (qPedEntDet->IsEmpty()) return;
  tRelSof1& r = *relatorio_;
  const int d = recuo_;
  int linha = r.texto.LinhaAtualTexto + 1;
  r.ImprimeTexto(d + 1, linha, QStringLiteral("Compras:"));
  const QList<ColunaRelatorio> titulos{{15, QStringLiteral("Codigo")},     {25, QStringLiteral("Pedido")},
                                       {35, QStringLiteral("Nota")},       {45, QStringLiteral("Data")},
                                       {56, QStringLiteral("Fornecedor")}, {76, QStringLiteral("     Qtde")},
                                       {86, QStringLiteral("     VlrUnit")}, {99, QStringLiteral(" VlrTotal")}};
  for (const ColunaRelatorio& c : titulos) r.ImprimeTexto(d + c.coluna, linha, c.titulo);
  const auto campo = [this](const char* nome) { return qPedEntDet->FieldByName(QLatin1String(nome)); };
  bool primeira = true;
  for (qPedEntDet->First(); !qPedEntDet->Eof(); qPedEntDet->Next()) {
    linha = primeira ? r.texto.LinhaAtualTexto + 1 : LinhaSeguinteDetalhe(false);
    primeira = false;
    r.ImprimeTexto(d + 15, linha, campo("cod")->AsString());
    r.ImprimeTexto(d + 25, linha, campo("numped")->AsString().trimmed());
    r.ImprimeTexto(d + 35, linha, campo("numnot")->AsString().trimmed());
    r.ImprimeTexto(d + 45, linha, DataImpNecCom(campo("dat")->AsDate()));
    r.ImprimeTexto(d + 56, linha, campo("fan")->AsString().trimmed().left(19));
    r.ImprimeTexto(d + 76, linha, FormatarValorItem(QStringLiteral("%9.0f"), campo("qua")->AsCurrency()));
    r.ImprimeTexto(d + 86, linha, FormatarValorItem(QStringLiteral("%12.4f"), campo("valuni")->AsCurrency()));
    r.ImprimeTexto(d + 99, linha, FormatarValorItem(QStringLiteral("%9n"), campo("val")->AsCurrency()));
  }
}
