#include "sales/documents/movdevitev.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "business/estoque.h"
#include "business/grade_celulas.h"
#include "business/pequenos.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/geral/busca_codigo.h"
#include "foundation/geral/ligacao_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formato_n.h"
#include "foundation/texto/numeros.h"
#include "ui_movdevitev.h"

namespace {

struct ColunaDevolucao {
  const char* titulo;
  int largura;   // in widths of "w"; 0 hides the column
};

const ColunaDevolucao ColunasVendasDevolucao[] = {{"Venda", 6},     {"Data", 10},     {"Cód", 3},
                                                  {"Vend", 10},     {"Vlr Bruto", 10}, {"Vlr Líquido", 10}};
const ColunaDevolucao ColunasItensDevolucao[] = {{"CodItePedSai", 0}, {"CodMer", 0}, {"Refer", 10}, {"Mercadoria", 30},
                                                 {"Und", 3},          {"Qtde. Vendida", 10}, {"Vlr Venda", 10}};
constexpr int ColunaCodMerDevolucao = 1;
constexpr int ColunaQuantidadeDevolucao = 5;
constexpr int ColunaValorDevolucao = 6;

template <size_t N>
void MontarGradeDevolucao(QTableWidget* grade, const ColunaDevolucao (&colunas)[N]) {
  grade->setColumnCount(int(N));
  const int w = QFontMetrics(grade->font()).horizontalAdvance(u'w');
  for (size_t i = 0; i < N; ++i) {
    DefinirTitulo(grade, int(i), QString::fromUtf8(colunas[i].titulo));
    grade->setColumnHidden(int(i), colunas[i].largura == 0);
    if (colunas[i].largura) grade->setColumnWidth(int(i), colunas[i].largura * w + 4);
  }
}

// The rows of a query as the "name=value" lines PreencherGrade takes.
QString LinhasParaGradeDevolucao(const ResultadoPg& r, const QList<int>& valores) {
  QStringList linhas;
  for (int l = 0; l < r.Linhas(); ++l)
    for (int c = 0; c < r.Colunas(); ++c) {
      QString texto = TextoEm(r, l, c);
      if (valores.contains(c)) texto = FormatoNDecimal(DecimalEm(r, l, c));
      linhas << QStringLiteral("c=") + texto;
    }
  return linhas.join(QStringLiteral("\r\n"));
}

QString DataDaVendaDevolucao(const QString& iso) {
  const QDate d = QDate::fromString(iso, Qt::ISODate);
  return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : iso;
}

}  // namespace

tMovDevIteVen::tMovDevIteVen(QWidget* dono) : TForm(dono) {
  KeyPreview = true;
  Ui::tMovDevIteVen ui;
  ui.setupUi(this);
  eCodCli = ui.eCodCli;
  eCli = ui.eCli;
  bMosVen = ui.bMosVen;
  eCodPedSai = ui.eCodPedSai;
  sgPedSai = ui.sgPedSai;
  eCodBar = ui.eCodBar;
  eMer = ui.eMer;
  sgIte = ui.sgIte;
  eQuaDev = ui.eQuaDev;
  eValUni = ui.eValUni;
  eValTot = ui.eValTot;
  bCon = ui.bCon;
  bCan = ui.bCan;
  MontarGradeDevolucao(sgPedSai, ColunasVendasDevolucao);
  MontarGradeDevolucao(sgIte, ColunasItensDevolucao);
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(300);
  connect(Timer1, &QTimer::timeout, this, &tMovDevIteVen::Timer1Timer);
  Timer1->start();
  connect(eCodCli, &QLineEdit::textChanged, this,
          [this] { BuscarDescricaoCodigo(QStringLiteral("cliente"), QStringLiteral("cod"), eCodCli, QStringLiteral("fan")); });
  connect(bMosVen, &QPushButton::clicked, this, &tMovDevIteVen::MostrarVendas);
  connect(sgPedSai, &QTableWidget::cellClicked, this,
          [this](int linha) { eCodPedSai->setText(Celula(sgPedSai, linha, 0)); });
  connect(eCodPedSai, &QLineEdit::textChanged, this, &tMovDevIteVen::VendaAlterada);
  connect(sgIte, &QTableWidget::cellClicked, this, [this](int linha) { EscolherItem(linha); });
  connect(eCodBar, &QLineEdit::editingFinished, this, &tMovDevIteVen::ReferenciaSaiu);
  connect(bCon, &QPushButton::clicked, this, &tMovDevIteVen::Confirmar);
  connect(bCan, &QPushButton::clicked, this, [this] { FecharComResultado(*this, mrCancel); });
  LigarPropriedades(*this);
  CentralizarNaTela(*this);
}

void tMovDevIteVen::MostrarVendas() {
  if (eCodCli->text().trimmed().isEmpty()) return;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select pedsai.cod, pedsai.dat, pedsai.codven, vendedor.ven, pedsai.valbru, pedsai.valliq "
                     "from pedsai left join vendedor on vendedor.cod = pedsai.codven "
                     "where pedsai.codcli = $1 order by pedsai.cod"),
      {ConverterInteiro(eCodCli->text())});
  PreencherGrade(sgPedSai, 6, LinhasParaGradeDevolucao(r, {4, 5}));
  for (int l = 0; l < sgPedSai->rowCount(); ++l) DefinirCelula(sgPedSai, l, 1, DataDaVendaDevolucao(Celula(sgPedSai, l, 1)));
  focusNextChild();
  if (sgPedSai->rowCount() == 0) return;
  if (sgPedSai->currentRow() < 0) sgPedSai->setCurrentCell(0, 0);
  eCodPedSai->setText(Celula(sgPedSai, sgPedSai->currentRow(), 0));
}

void tMovDevIteVen::VendaAlterada() {
  bAchouVenda = false;
  bool numero = false;
  const long long venda = eCodPedSai->text().trimmed().toLongLong(&numero);
  const ResultadoPg r = numero ? ExecutarMeu(QStringLiteral(
                                                 "select itepedsa.cod, itepedsa.codmer, mercador.codbar, mercador.mer, "
                                                 "mercador.uni, itepedsa.quaven, itepedsa.valven from itepedsa "
                                                 "left join mercador on mercador.cod = itepedsa.codmer "
                                                 "where itepedsa.codped = $1 order by itepedsa.cod"),
                                             {venda})
                               : ResultadoPg();
  PreencherGrade(sgIte, 7, LinhasParaGradeDevolucao(r, {ColunaQuantidadeDevolucao, ColunaValorDevolucao}));
  if (sgIte->rowCount() == 0) return;
  bAchouVenda = true;
  if (sgIte->currentRow() < 0 || sgIte->currentRow() >= sgIte->rowCount()) sgIte->setCurrentCell(0, 2);
  EscolherItem(sgIte->currentRow());
}

void tMovDevIteVen::EscolherItem(int linha) {
  if (linha < 0 || linha >= sgIte->rowCount()) return;
  vcodMer = Celula(sgIte, linha, ColunaCodMerDevolucao);
  eCodBar->setText(Celula(sgIte, linha, 2));
  eMer->setText(Celula(sgIte, linha, 3));
  eQuaDev->setText(Celula(sgIte, linha, ColunaQuantidadeDevolucao));
  eValUni->setText(FormatoNDecimal(ConverterMoeda(Celula(sgIte, linha, ColunaValorDevolucao)), 13));
}

void tMovDevIteVen::ReferenciaSaiu() {
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select cod, mer from mercador where codbar = $1 order by cod limit 1"), {eCodBar->text().trimmed()});
  if (r.Linhas() == 0) {
    eMer->setText(QStringLiteral("não encontrado"));
    return;
  }
  vcodMer = TextoEm(r, 0, 0);
  eMer->setText(TextoEm(r, 0, 1));
}

void tMovDevIteVen::Timer1Timer() {
  const Decimal total = ConverterMoeda(eValUni->text()) * ConverterMoeda(eQuaDev->text());
  const QString texto = FormatoNDecimal(total, 13);
  if (eValTot->text() != texto) eValTot->setText(texto);
}

bool tMovDevIteVen::VendaNaoBaixada() const {
  bool numero = false;
  const long long venda = eCodPedSai->text().trimmed().toLongLong(&numero);
  if (!numero) return false;
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(bai, 0) from pedsai where cod = $1"), {venda});
  return r.Linhas() > 0 && InteiroEm(r, 0, 0) != 1;
}

int tMovDevIteVen::LinhaDoProduto(const QString& codMer) const {
  if (codMer.isEmpty()) return -1;
  for (int l = 0; l < sgIte->rowCount(); ++l)
    if (Celula(sgIte, l, ColunaCodMerDevolucao) == codMer) return l;
  return -1;
}

void tMovDevIteVen::Confirmar() {
  if (VendaNaoBaixada()) {
    ExibirMensagem(QStringLiteral("Não pode Devolver"), QStringLiteral("Pedido nao baixado"), 1, 1);
    return;
  }
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select cod from mercador where codbar = $1 order by cod limit 1"),
                                    {eCodBar->text().trimmed()});
  const int linha = bAchouVenda && r.Linhas() ? LinhaDoProduto(TextoEm(r, 0, 0)) : -1;
  bAchouItem = linha >= 0;
  if (!bAchouVenda) {
    ExibirMensagem(QStringLiteral("Erro ao confirmar"), QStringLiteral("Verificar o Código da Venda"), 1, 1);
    return;
  }
  if (!bAchouItem) {
    ExibirMensagem(QStringLiteral("Erro ao confirmar"), QStringLiteral("A mercadoria não está na venda"), 1, 1);
    return;
  }
  if (ConverterMoeda(eQuaDev->text()) > ConverterMoeda(Celula(sgIte, linha, ColunaQuantidadeDevolucao))) {
    ExibirMensagem(QStringLiteral("Erro ao confirmar"), QStringLiteral("Quantidade devolvida maior que vendida"), 1, 1);
    return;
  }
  if (DevolverItemVenda(QStringLiteral("PedSai"), Celula(sgIte, linha, 0), eQuaDev->text().trimmed(),
                        Relogio::Hoje().toString(QStringLiteral("dd/MM/yyyy"))))
    ExibirMensagem(QStringLiteral("Concluído..."), QStringLiteral("Devolução Concluída com Sucesso"), 4, 1);
  else
    ExibirMensagem(QStringLiteral("Erro"), UltimaMensagemErro, 1, 1);
}
