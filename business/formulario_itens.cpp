#include "business/formulario_itens.h"

#include <QAction>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeySequence>
#include <QPointer>
#include <QTableWidget>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "business/grade_celulas.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/telas.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/relogio_parado.h"
#include "reports/engine/rsof1.h"

int CodigoRegistroAtual(const TDataSet& cabecalho) {
  if (!cabecalho.Active() || cabecalho.IsEmpty() || cabecalho.State() == TDataSetState::dsInsert) return 0;
  return cabecalho.FieldByName(QStringLiteral("cod"))->AsInteger();
}

int LinhaDoItemNaGrade(const QTableWidget* itens, int cod) {
  for (int l = 0; l < itens->rowCount(); ++l)
    if (Celula(itens, l, 0).toInt() == cod) return l;
  return -1;
}

void PrepararGradesItens(QTableWidget* itens, QTableWidget* totais, int colunas, const QFontMetrics& fm) {
  for (QTableWidget* g : {itens, totais}) {
    g->setColumnCount(colunas);
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(fm.height() + 4);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
  }
  itens->setRowCount(0);
  totais->setRowCount(1);
  totais->horizontalHeader()->hide();
  totais->setFixedHeight(fm.height() + 4 + 12);
}

void ReduzirFonteGradesComCor(std::initializer_list<QTableWidget*> grades) {
  if (!RegCli.Cadastro[EmpresaAtual].CadMer_Padrao || grades.size() == 0) return;
  QFont fonte = (*grades.begin())->font();
  fonte.setPointSize(8);
  fonte.setBold(false);
  fonte.setItalic(false);
  for (QTableWidget* g : grades) g->setFont(fonte);
}

void AplicarLargurasCabecalho(const QString& formulario, QWidget* painel) {
  for (QWidget* w : painel->findChildren<QWidget*>()) {
    const auto pos = LerPosicaoTela(formulario, w->objectName());
    if (!pos || pos->Width <= 0) continue;
    w->setMinimumWidth(pos->Width);
    w->setMaximumWidth(pos->Width);
    if (w->inherits("QPlainTextEdit") && pos->Height > 0) w->setFixedHeight(pos->Height);
  }
}

QTimer* CriarRelogioFormulario(QObject* formulario, std::function<void()> tique) {
  auto* relogio = new QTimer(formulario);
  relogio->setObjectName(QStringLiteral("Timer1"));
  relogio->setInterval(100);
  QObject::connect(relogio, &QTimer::timeout, formulario, std::move(tique));
  return relogio;
}

void SeguirAlterarDoCabecalho(QObject& formulario, const TDataSet& cabecalho) {
  for (QAction* a : formulario.findChildren<QAction*>()) {
    if (a->objectName().compare(QLatin1String("Alterar1"), Qt::CaseInsensitive) != 0) continue;
    const bool livre = cabecalho.State() == TDataSetState::dsBrowse;
    if (a->isEnabled() != livre) a->setEnabled(livre);
    const QKeySequence atalho = livre ? QKeySequence(Qt::CTRL | Qt::Key_Return) : QKeySequence();
    if (a->shortcut() != atalho) a->setShortcut(atalho);
  }
}

namespace {

class EntradaNaGradeDeItens : public QObject {
public:
  EntradaNaGradeDeItens(QTableWidget* itens, TDataSet& cabecalho, std::function<void()> inserir)
      : QObject(itens), cabecalho_(&cabecalho), inserir_(std::move(inserir)) {}

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() == QEvent::FocusIn && cabecalho_ && cabecalho_->Active() &&
        cabecalho_->State() == TDataSetState::dsInsert)
      QTimer::singleShot(0, this, [this] { inserir_(); });
    return QObject::eventFilter(objeto, evento);
  }

private:
  QPointer<TDataSet> cabecalho_;
  std::function<void()> inserir_;
};

}  // namespace

void InserirItensAoEntrarNaGrade(QTableWidget* itens, TDataSet& cabecalho, std::function<void()> inserir) {
  itens->installEventFilter(new EntradaNaGradeDeItens(itens, cabecalho, std::move(inserir)));
}

void ImprimirNoLayout(const QString& layout, QTimer* relogio, std::function<void(tRelSof1&, bool)> corpo, bool visualizar,
                      const std::function<void(tRelSof1&)>& saida) {
  auto motor = std::make_unique<tRelSof1>();
  tRelSof1* m = motor.get();
  m->Arquivo = PastaSistema + QStringLiteral("\\ini\\") + layout + QStringLiteral(".ini");
  m->Carregar();
  RelogioParado parado(relogio);
  m->Proc = [m, corpo = std::move(corpo), visualizar] { corpo(*m, visualizar); };
  if (saida) {
    saida(*m);
  } else if (visualizar) {
    m->Proc();
    m->ShowModal();
  } else {
    m->bImpClick();
  }
}
