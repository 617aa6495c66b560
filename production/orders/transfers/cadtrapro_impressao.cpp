// The transfer form's printout: "Imprimir > Transferência" (Ctrl+P), the
// tool bar's print button and other forms' calls print at once;
// "Configurar Impressão" opens the preview; "Várias" prints the ticked
// transfers of the current one's day in one run.
#include <QAction>
#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <memory>

#include "business/grade_celulas.h"
#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "foundation/ui/paineis.h"
#include "foundation/ui/relogio_parado.h"
#include "production/orders/transfers/cadtrapro.h"
#include "production/orders/transfers/impressao_transferencia.h"
#include "reports/engine/rsof1.h"

namespace {
constexpr int kColunaSel = 3;
}  // namespace

void tcadTraPro::MontarImpressao() {
  bImp = new QPushButton(QStringLiteral("Imprimir"), tbPri);
  bImp->setObjectName(QStringLiteral("bImp"));
  bImp->setAutoDefault(false);
  bImp->setToolTip(QStringLiteral("Imprimir Transferência"));
  if (auto* barra = qobject_cast<QBoxLayout*>(tbPri->layout())) barra->insertWidget(1, bImp);
  connect(bImp, &QPushButton::clicked, this, [this] { OrcSofClick(bImp); });

  Varias1 = new QAction(QStringLiteral("Várias"), this);
  Varias1->setObjectName(QStringLiteral("Varias1"));
  Imprimir1->insertAction(ConfigurarImpressao1, Varias1);
  connect(Varias1, &QAction::triggered, this, [this] { VariasClick(); });

  pImpVar = new QFrame(this);
  pImpVar->setObjectName(QStringLiteral("pImpVar"));
  pImpVar->hide();
  auto* coluna = new QVBoxLayout(pImpVar);
  tImpVar = new QTableWidget(0, 4, pImpVar);
  tImpVar->setObjectName(QStringLiteral("tImpVar"));
  tImpVar->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("O.P."), QStringLiteral("Etapa"),
                                      QStringLiteral("Sel")});
  tImpVar->verticalHeader()->hide();
  tImpVar->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tImpVar->setSelectionBehavior(QAbstractItemView::SelectRows);
  tImpVar->setMinimumSize(420, 300);
  coluna->addWidget(tImpVar);
  auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, pImpVar);
  coluna->addWidget(botoes);
  LigarBotoesPainel(botoes->button(QDialogButtonBox::Ok), botoes->button(QDialogButtonBox::Cancel));
}

void tcadTraPro::OrcSofClick(QObject* sender) {
  if (!p->Active() || p->IsEmpty()) return;
  ImprimirTransferencias(sender, {CodigoAtual()});
}

// The first of the list opens the run with the header; each later one
// starts with its start band on a new page.  The list's walk ends with one
// copy: a further copy would walk it again.
void tcadTraPro::ImprimirTransferencias(QObject* sender, const std::vector<int>& codigos) {
  if (codigos.empty()) return;
  if (p->Editando()) p->Post();
  VisualizaRelatorio = sender && sender->property("Tag").toInt() == 1;
  auto motor = std::make_unique<tRelSof1>();
  tRelSof1* m = motor.get();
  m->Arquivo = PastaSistema + Membro.Impressao;
  m->Carregar();
  RelogioParado parado(Timer1);
  const DadosImpressaoTransferencia dados{p, sgIte, sgTot, sgTem, double(logicalDpiY()), &Membro};
  m->Proc = [this, m, dados, codigos] {
    if (codigos.size() == 1) {
      ImprimirDocumentoTransferencia(*m, dados, VisualizaRelatorio);
      m->finalizar(true);
      return;
    }
    for (std::size_t i = 0; i < codigos.size(); ++i) {
      PosicionarTransferencia(codigos[i]);
      ImprimirDocumentoTransferencia(*m, dados, VisualizaRelatorio, i == 0);
      if (i + 1 == codigos.size()) {
        m->QuaCop = 1;
        m->finalizar(true);
      } else if (m->SaidaTextual()) {
        // A text output stays open to the end of the run: the next transfer on a new page.
        m->texto.QuebrarPaginaTexto();
        m->LinImp = 0;
        ++m->PagImp;
      } else {
        if (m->QuaCop > 1) m->CopAtu = m->QuaCop;
        m->finalizar(false);
      }
    }
  };
  if (VisualizaRelatorio) {
    m->Proc();
    m->ShowModal();
  } else {
    m->bImpClick();
  }
}

// "Várias": the transfers of the current one's day, none ticked; OK prints
// the ticked ones, or the last of the list when none is.
void tcadTraPro::VariasClick() {
  if (!p->Active() || p->IsEmpty()) return;
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select transfer.cod, transfer.codpedpro, opepro.opepro from transfer "
                                                   "left join opepro on opepro.cod = transfer.codetades "
                                                   "where transfer.dat = $1 order by transfer.cod"),
                                    {p->FieldByName(QStringLiteral("Dat"))->AsDate()});
  tImpVar->setRowCount(r.Linhas());
  for (int l = 0; l < r.Linhas(); ++l) {
    DefinirCelula(tImpVar, l, 0, QString::number(InteiroEm(r, l, 0)).rightJustified(3, u'0'));
    DefinirCelula(tImpVar, l, 1, TextoEm(r, l, 1));
    DefinirCelula(tImpVar, l, 2, TextoEm(r, l, 2).trimmed());
    auto* sel = new QTableWidgetItem;
    sel->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    sel->setCheckState(Qt::Unchecked);
    tImpVar->setItem(l, kColunaSel, sel);
  }
  if (r.Linhas() == 0) return;
  const int atual = CodigoAtual();
  if (ExibirPainelModal(pImpVar, QStringLiteral("Imprimindo Transferências"), QStringLiteral("fImpVar")) != mrOk) return;
  std::vector<int> codigos;
  for (int l = 0; l < tImpVar->rowCount(); ++l)
    if (tImpVar->item(l, kColunaSel)->checkState() == Qt::Checked) codigos.push_back(Celula(tImpVar, l, 0).toInt());
  if (codigos.empty()) codigos.push_back(Celula(tImpVar, tImpVar->rowCount() - 1, 0).toInt());
  if (codigos.size() == 1) PosicionarTransferencia(codigos.front());
  ImprimirTransferencias(nullptr, codigos);
  // The form stays on the transfer it showed.
  if (codigos.size() > 1 || codigos.front() != atual) PosicionarTransferencia(atual);
  tImpVar->setRowCount(0);
}

bool tcadTraPro::PosicionarTransferencia(int codTra) {
  if (!p->Active() || !p->Locate(QStringLiteral("Cod"), codTra)) return false;
  Recarregar();
  return CodigoAtual() == codTra;
}

void tcadTraPro::ImprimirTransferencia(bool preview) {
  if (preview) OrcSofClick(ConfigurarImpressao1);
  else OrcSofClick(nullptr);
}
