// The sold-item statistics' outputs, all read from the filled grid: the
// printed list (with each row's sales and the category totals), the
// tab-separated file and the chart menu's messages.
#include <QBuffer>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QTableWidget>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/dialogos.h"
#include "foundation/geral/edit_find.h"
#include "foundation/impressao/posicao.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/instalacao.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/datasource.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/rsof1.h"
#include "sales/reports/relestiteven.h"

namespace {
constexpr int kColunaValoresEIVS = 58;
constexpr int kLarguraValorEIVS = 10;

QString TextoEIVS(const QTableWidget* g, int linha, int coluna) {
  const QTableWidgetItem* it = g->item(linha, coluna);
  return it ? it->text() : QString();
}

QString CategoriaEIVS(int cod) {
  Consulta q;
  q.SetConnection(Conexao);
  q.SQL << QStringLiteral("select cat from categori where cod = :cod");
  q.SetParam(QStringLiteral("cod"), cod);
  q.Open();
  return q.Eof() ? QString() : q.FieldByName(QStringLiteral("cat"))->AsString();
}
}  // namespace

void TRelEstIteVen::bImpClick() {
  ExecutarRelatorioTexto(relatorio_, PastaSistema + QStringLiteral("\\ini\\") + objectName() + QStringLiteral(".ini"),
                         [this] { ImprimeSof(); });
}

void TRelEstIteVen::ImprimirCabecalho() {
  tRelSof1& r = *relatorio_;
  int linha = ImprimirCabecalhoTexto(r, windowTitle(), 111, 126);
  r.ImprimeTexto(1, ++linha, QString(vNumCol, u'-'));
  r.ImprimeTexto(1, ++linha, QStringLiteral("Intervalo: ") + eDatIni->text() + QStringLiteral(" ate ") + eDatFin->text());
  if (!eCodCat->Text().trimmed().isEmpty()) r.ImprimeTexto(1, ++linha, QStringLiteral("Categoria: ") + eCodCat->Descricao());
  if (!eCodVen->Text().trimmed().isEmpty()) r.ImprimeTexto(1, ++linha, QStringLiteral("Vendedor.: ") + eCodVen->Descricao());
  if (OpcaoInstalacaoLigada(QStringLiteral("FiltroGeneroEstacao"))) {
    if (!eCodEstMer->Text().trimmed().isEmpty())
      r.ImprimeTexto(1, ++linha, QStringLiteral("Estação..: ") + eCodEstMer->Descricao());
    if (!eCodGenMer->Text().trimmed().isEmpty())
      r.ImprimeTexto(1, ++linha, QStringLiteral("Gênero...: ") + eCodGenMer->Descricao());
    if (cbApeItePro->isChecked()) r.ImprimeTexto(1, ++linha, cbApeItePro->text());
  }
  r.ImprimeTexto(1, ++linha, QString(vNumCol, u'='));
  ImprimirLinha(0, ++linha);
  r.ImprimeTexto(1, ++linha, QString(vNumCol, u'='));
  linhaImp_ = linha;
}

// One grid row on line linha: key, description, then every shown value
// column one after the other from column 58; the stock is not printed.
int TRelEstIteVen::ImprimirLinha(int linha, int coluna) {
  tRelSof1& r = *relatorio_;
  r.ImprimeTexto(1, coluna, TextoEIVS(sg, linha, 2));
  r.ImprimeTexto(15, coluna, TextoEIVS(sg, linha, 3).left(41));
  int col = kColunaValoresEIVS;
  for (int c = 5; c < sg->columnCount(); ++c) {
    if (sg->isColumnHidden(c)) continue;
    // Every shown column keeps its width, so an empty cell does not pull
    // the next values under another column's title.
    const QString t = TextoEIVS(sg, linha, c).rightJustified(kLarguraValorEIVS);
    if (!t.trimmed().isEmpty()) r.ImprimeTexto(col, coluna, t);
    col += t.size() + 1;
  }
  return coluna;
}

void TRelEstIteVen::ImprimirDetalhes(int linha) {
  tRelSof1& r = *relatorio_;
  if (!ultimoPeriodo_) return;
  const QString chave = TextoEIVS(sg, linha, 2);
  AbrirVendasEstatistica(qPedSai, filtros_, *ultimoPeriodo_, chave.isEmpty() ? QStringLiteral("0") : chave);
  if (qPedSai->Eof()) return;
  r.ImprimeTexto(10, ++linhaImp_, QStringLiteral("Venda"));
  r.ImprimeTexto(20, linhaImp_, QStringLiteral("Data"));
  r.ImprimeTexto(32, linhaImp_, QStringLiteral("    Qtde"));
  r.ImprimeTexto(42, linhaImp_, QStringLiteral(" VlrUnit"));
  r.ImprimeTexto(52, linhaImp_, QStringLiteral("Cliente"));
  for (qPedSai->First(); !qPedSai->Eof(); qPedSai->Next()) {
    if (r.texto.EjetarPagina) {
      r.EjectTexto();
      ImprimirCabecalho();
    }
    const auto campo = [this](const char* n) { return qPedSai->FieldByName(QLatin1String(n)); };
    r.ImprimeTexto(10, ++linhaImp_, campo("codped")->AsString());
    r.ImprimeTexto(20, linhaImp_, campo("dat")->AsDate().toString(QStringLiteral("dd/MM/yyyy")));
    r.ImprimeTexto(32, linhaImp_, campo("quaven")->AsCurrency().Formatar(2, true).rightJustified(8));
    r.ImprimeTexto(42, linhaImp_, campo("valven")->AsCurrency().Formatar(2, true).rightJustified(8));
    r.ImprimeTexto(52, linhaImp_, campo("codcli")->AsString());
    r.ImprimeTexto(57, linhaImp_, campo("fan")->AsString());
  }
}

void TRelEstIteVen::ImprimirCategorias() {
  tRelSof1& r = *relatorio_;
  if (categorias_.empty()) return;
  r.ImprimeTexto(1, ++linhaImp_, QString(vNumCol, u'-'));
  r.ImprimeTexto(1, ++linhaImp_, QStringLiteral("Totais por Categoria"));
  r.ImprimeTexto(1, ++linhaImp_, QStringLiteral("Categoria"));
  r.ImprimeTexto(28, linhaImp_, QStringLiteral("Quantidade"));
  if (cbVenTot->isChecked()) r.ImprimeTexto(45, linhaImp_, QStringLiteral("  Valor Total"));
  r.ImprimeTexto(1, ++linhaImp_, QString(vNumCol, u'-'));
  for (const TotalCategoriaEstatistica& t : categorias_) {
    if (r.texto.EjetarPagina) {
      r.EjectTexto();
      ImprimirCabecalho();
    }
    r.ImprimeTexto(1, ++linhaImp_, QString::number(t.codCat));
    r.ImprimeTexto(5, linhaImp_, CategoriaEIVS(t.codCat).left(20));
    r.ImprimeTexto(33, linhaImp_, t.quantidade.Formatar(2, false).rightJustified(5));
    if (cbVenTot->isChecked()) r.ImprimeTexto(45, linhaImp_, t.valor.Formatar(2, true).rightJustified(13));
  }
}

void TRelEstIteVen::ImprimeSof() {
  tRelSof1& r = *relatorio_;
  IniciarRelatorioTexto(r, 8, 0, nullptr);
  dsPedSai->SetDataSet(nullptr);
  ImprimirCabecalho();
  for (int l = 1; l < sg->rowCount(); ++l) {
    if (l == 2) r.ImprimeTexto(1, ++linhaImp_, QString(vNumCol, u'-'));
    ImprimirLinha(l, ++linhaImp_);
    if (cbImpDet->isChecked() && l >= 2) ImprimirDetalhes(l);
    if (cbImpDet->isChecked()) ++linhaImp_;
    if (r.texto.EjetarPagina && l + 1 < sg->rowCount()) {
      r.EjectTexto();
      ImprimirCabecalho();
    }
  }
  ImprimirCategorias();
  r.finalizar(true);
  dsPedSai->SetDataSet(qPedSai);
}

// Every cell of every row, each followed by a tab, through the text
// writer's conversions; the file is written whole or not at all.
void TRelEstIteVen::bExpClick() {
  PedidoArquivo pedido;
  pedido.tipo = PedidoArquivo::Salvar;
  const QStringList escolha = DialogosAtuais().EscolherArquivo(pedido);
  if (escolha.isEmpty() || escolha.first().isEmpty()) return;
  const QString nome = escolha.first();
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  ReiniciarPosicaoImpressao();
  int linha = 1;
  for (int l = 0; l < sg->rowCount(); ++l, ++linha) {
    for (int c = 0; c < sg->columnCount(); ++c)
      EscreverNaPosicao(ColunaImpressao, linha, TextoEIVS(sg, l, c) + u'\t', buffer);
    EscreverNaPosicao(1, linha + 1, QString(), buffer);
  }
  QSaveFile f(nome);
  if (!f.open(QIODevice::WriteOnly) || f.write(buffer.data()) != buffer.data().size() || !f.commit()) {
    ExibirMensagem(QStringLiteral("Erro ao exportar"), nome + u'|' + f.errorString(), 1, 1);
    return;
  }
  ExibirMensagem(QStringLiteral("Exportação Concluída"), QStringLiteral("O arquivo ") + nome + QStringLiteral(" foi salvo"), 4, 1);
}
