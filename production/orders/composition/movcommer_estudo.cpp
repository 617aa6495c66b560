// The time study of an operation ("..." beside its time): elements and
// their measurements, and the operation's time from them on "&Confirmar".
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "foundation/mensagem.h"
#include "foundation/ui/form.h"
#include "foundation/ui/paineis.h"
#include "production/orders/composition/estudo_tempo.h"
#include "production/orders/composition/movcommer.h"
#include "production/orders/composition/painel_edicao.h"

namespace {
using namespace composicao;

QTime LerMedicao(const QString& texto) {
  for (const char* formato : {"H:m:s", "HH:mm:ss"}) {
    const QTime t = QTime::fromString(texto.trimmed(), QLatin1String(formato));
    if (t.isValid()) return t;
  }
  return {};
}

QString TextoTempo(const QTime& t) { return t.isValid() ? t.toString(QStringLiteral("HH:mm:ss")) : QString(); }

QString TextoItem(const QTableWidget* g, int l, int c) { return g->item(l, c) ? g->item(l, c)->text().trimmed() : QString(); }
}  // namespace

void TMovComMer::PrepararEstudo() {
  gDetOpe = findChild<QTableWidget*>("gDetOpe");
  gMedTem = findChild<QTableWidget*>("gMedTem");
  PrepararGrade(gDetOpe, {"Descrição", "Média"}, {});
  PrepararGrade(gMedTem, {"Tempo"}, {});
  connect(findChild<QPushButton*>("bDetOpe"), &QPushButton::clicked, this, [this] { AbrirEstudo(); });
  connect(gDetOpe, &QTableWidget::currentCellChanged, this, [this](int linha, int, int anterior, int) {
    if (linha != anterior) CarregarMedicoes();
  });
  connect(gDetOpe, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    const int cod = ChaveLinha(gDetOpe, item->row());
    if (cod && item->column() == 0 && !item->text().trimmed().isEmpty()) AlterarElemento(cod, item->text().trimmed());
  });
  connect(gMedTem, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) { GravarMedicaoDaLinha(item->row()); });
  connect(findChild<QPushButton*>("bInsDet"), &QPushButton::clicked, this, [this] {
    SalvarElementoPendente();
    const QSignalBlocker bloqueio(gDetOpe);
    AcrescentarLinha(gDetOpe, 0, {QString(), QString()});
    gDetOpe->item(gDetOpe->rowCount() - 1, 1)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    gDetOpe->setCurrentCell(gDetOpe->rowCount() - 1, 0);
  });
  connect(findChild<QPushButton*>("bExcDet"), &QPushButton::clicked, this, [this] { ExcluirElementoAtual(); });
  connect(findChild<QPushButton*>("bInsMed"), &QPushButton::clicked, this, [this] { InserirMedicao(); });
  connect(findChild<QPushButton*>("bExcMed"), &QPushButton::clicked, this, [this] {
    const int linha = gMedTem->currentRow();
    if (linha < 0) return;
    if (const int cod = ChaveLinha(gMedTem, linha)) ExcluirMedicao(ChaveLinha(gDetOpe, gDetOpe->currentRow()), cod);
    CarregarElementos();
  });
  connect(findChild<QPushButton*>("bConDet"), &QPushButton::clicked, this, [this] {
    if (TForm* f = FormularioDe(gDetOpe)) f->SetModalResult(mrOk);
  });
}

void TMovComMer::AbrirEstudo() {
  PainelEdicao& p = *painelOpe;
  if (CampoTexto(*this, "eOpeOpe")->text().trimmed().isEmpty()) {
    ExibirMensagem(QStringLiteral("Não pode abrir."),
                   QStringLiteral("Você não pode acessar os detalhes da operação sem informar nenhuma operação."), 4, 1);
    return;
  }
  // An operation being inserted is confirmed first; the study is the new one's.
  if (p.Inserindo()) {
    const QString operacao = CampoTexto(*this, "eOpeOpe")->text().trimmed();
    if (!p.confirmar(true)) return;
    for (int l = 0; l < p.grade->rowCount(); ++l)
      if (p.grade->item(l, 0) && p.grade->item(l, 0)->text() == operacao) p.grade->setCurrentCell(l, 0);
    p.Abrir(false);
  }
  estudoOperacao_ = p.ChaveAtual();
  if (!estudoOperacao_) return;
  CarregarElementos();
  if (ExibirPainelModal(findChild<QWidget*>("pDetOpe"), QStringLiteral("Calcular tempo da operação"),
                        QStringLiteral("fDetOpe")) != mrOk)
    return;
  SalvarElementoPendente();
  const Decimal tempo = TempoDaOperacaoEstudada(estudoOperacao_);
  CampoTexto(*this, "eTemOpe")->setText(tempo == Decimal() ? QStringLiteral("0") : tempo.Formatar(4, false));
  p.bCon->click();
}

void TMovComMer::CarregarElementos() {
  const int atual = qMax(0, gDetOpe->currentRow());
  {
    const QSignalBlocker bloqueio(gDetOpe);
    gDetOpe->setRowCount(0);
    for (const ElementoEstudo& e : LerElementos(estudoOperacao_)) {
      AcrescentarLinha(gDetOpe, e.cod, {e.descricao, TextoTempo(e.media)});
      gDetOpe->item(gDetOpe->rowCount() - 1, 1)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
    if (gDetOpe->rowCount()) gDetOpe->setCurrentCell(qMin(atual, gDetOpe->rowCount() - 1), 0);
  }
  CarregarMedicoes();
}

void TMovComMer::CarregarMedicoes() {
  const QSignalBlocker bloqueio(gMedTem);
  gMedTem->setRowCount(0);
  const int elemento = ChaveLinha(gDetOpe, gDetOpe->currentRow());
  if (!elemento) return;
  for (const MedicaoEstudo& m : LerMedicoes(elemento)) AcrescentarLinha(gMedTem, m.cod, {TextoTempo(m.tempo)});
}

bool TMovComMer::SalvarElementoPendente() {
  const int linha = gDetOpe->currentRow();
  if (linha < 0 || ChaveLinha(gDetOpe, linha)) return linha >= 0;
  const QString descricao = TextoItem(gDetOpe, linha, 0);
  if (descricao.isEmpty()) return false;
  const QSignalBlocker bloqueio(gDetOpe);
  DefinirChaveLinha(gDetOpe, linha, InserirElemento(estudoOperacao_, descricao.left(30)));
  return true;
}

void TMovComMer::ExcluirElementoAtual() {
  const int linha = gDetOpe->currentRow();
  if (linha < 0) return;
  const int cod = ChaveLinha(gDetOpe, linha);
  if (cod) {
    if (ExibirMensagem(QStringLiteral("Excluindo"),
                       QStringLiteral("Se excluir um detalhe da operação o sistema vai excluir toda a medição de tempo "
                                      "desse detalhe. Confirma a exclusão?"),
                       2, 2) != 1)
      return;
    ExcluirElemento(cod);
  }
  CarregarElementos();
}

void TMovComMer::InserirMedicao() {
  if (!SalvarElementoPendente() || !ChaveLinha(gDetOpe, gDetOpe->currentRow())) {
    ExibirMensagem(QStringLiteral("Não pode inserir."),
                   QStringLiteral("Não é possível inserir uma medição de tempo sem ter nenhum detalhe da operação."), 4,
                   1);
    return;
  }
  const int pendente = gMedTem->rowCount() - 1;
  if (pendente >= 0 && !ChaveLinha(gMedTem, pendente)) GravarMedicaoDaLinha(pendente);
  const QSignalBlocker bloqueio(gMedTem);
  AcrescentarLinha(gMedTem, 0, {QString()});
  gMedTem->setCurrentCell(gMedTem->rowCount() - 1, 0);
  gMedTem->setFocus();
}

void TMovComMer::GravarMedicaoDaLinha(int linha) {
  const int elemento = ChaveLinha(gDetOpe, gDetOpe->currentRow());
  const QTime tempo = LerMedicao(TextoItem(gMedTem, linha, 0));
  if (!elemento || !tempo.isValid()) return;
  const int cod = GravarMedicao(elemento, ChaveLinha(gMedTem, linha), tempo);
  {
    const QSignalBlocker bloqueio(gMedTem);
    DefinirChaveLinha(gMedTem, linha, cod);
  }
  // The element's average follows at once.
  const QSignalBlocker bloqueio(gDetOpe);
  for (const ElementoEstudo& e : LerElementos(estudoOperacao_))
    if (e.cod == elemento) gDetOpe->item(gDetOpe->currentRow(), 1)->setText(TextoTempo(e.media));
}
