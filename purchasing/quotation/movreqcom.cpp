#include "purchasing/quotation/movreqcom.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/dica.h"
#include "purchasing/quotation/pedidos_compra.h"
#include "sales/order/itementry/movinspro.h"
#include "ui_movreqcom.h"

namespace {
QString CelulaPedidoCompra(const QTableWidget* g, int linha, int coluna) {
  const QTableWidgetItem* i = g->item(linha, coluna);
  return i ? i->text() : QString();
}
}  // namespace

TmovReqCom::TmovReqCom(QWidget* dono) : TForm(dono) {
  KeyPreview = true;
  qReq = new Consulta(this);
  qReq->setObjectName(QStringLiteral("qReq"));
  qReq->SetConnection(Conexao);
  dsReq = new TDataSource(this);
  dsReq->setObjectName(QStringLiteral("dsReq"));
  dsReq->SetDataSet(qReq);
  Ui::TmovReqCom ui;
  ui.setupUi(this);
  gReq = ui.gReq, cbSol = ui.cbSol, cbCom = ui.cbCom, cbEnt = ui.cbEnt;
  bIns = ui.bIns, bExc = ui.bExc, bSol = ui.bSol, bCom = ui.bCom, bEnt = ui.bEnt, lSta = ui.lSta;
  gReq->SetDataSource(dsReq);
  qReq->AfterOpen = [](TDataSet& d) {
    static const struct {
      const char* campo;
      const char* titulo;
    } titulos[] = {{"cod", "Código"},       {"dat", "Data"},          {"codmer", "Cód. Mercadoria"},
                   {"qua", "Quantidade"},   {"sta", "Situação"},      {"codcencus", "Centro de Custo"},
                   {"codbar", "Referência"}, {"mer", "Mercadoria"}};
    for (const auto& t : titulos)
      if (TField* f = d.FindField(QLatin1String(t.campo))) f->DisplayLabel = QString::fromUtf8(t.titulo);
  };
  for (QCheckBox* c : {cbSol, cbCom, cbEnt}) connect(c, &QCheckBox::clicked, this, [this] { MontarLista(); });
  connect(bIns, &QPushButton::clicked, this, [this] { Inserir(); });
  connect(bExc, &QPushButton::clicked, this, [this] { Excluir(); });
  connect(bSol, &QPushButton::clicked, this, [this] { MudarSituacao(0); });
  connect(bCom, &QPushButton::clicked, this, [this] { MudarSituacao(1); });
  connect(bEnt, &QPushButton::clicked, this, [this] { MudarSituacao(2); });
  relogio_ = new QTimer(this);
  relogio_->setInterval(100);
  connect(relogio_, &QTimer::timeout, this, [this] { AtualizarDica(); });
  relogio_->start();
  MontarLista();
}

TmovReqCom::~TmovReqCom() {
  if (dicaPropria_) DefinirTratadorDica(dicaAnterior_);
}

void TmovReqCom::closeEvent(QCloseEvent* e) {
  relogio_->stop();
  if (dicaPropria_) {
    DefinirTratadorDica(dicaAnterior_);
    dicaPropria_ = false;
  }
  TForm::closeEvent(e);
}

// While the form is the active window, the application's hints go to its
// own status line.
void TmovReqCom::AtualizarDica() {
  const bool ativa = isActiveWindow();
  if (ativa && !dicaPropria_) {
    QPointer<QLabel> linha(lSta);
    dicaAnterior_ = DefinirTratadorDica([linha](const QString& dica) {
      if (linha) linha->setText(dica);
    });
    dicaPropria_ = true;
  } else if (!ativa && dicaPropria_) {
    DefinirTratadorDica(dicaAnterior_);
    dicaPropria_ = false;
  }
}

int TmovReqCom::RequisicaoAtual() const {
  if (!qReq->Active() || qReq->IsEmpty()) return 0;
  return qReq->FieldByName(QStringLiteral("cod"))->AsInteger();
}

void TmovReqCom::MontarLista(int posicionar) {
  const int atual = posicionar > 0 ? posicionar : RequisicaoAtual();
  qReq->Close();
  qReq->SQL = QStringList{ConsultaPedidosCompra(cbSol->isChecked(), cbCom->isChecked(), cbEnt->isChecked())};
  qReq->Open();
  if (atual > 0) qReq->Locate(QStringLiteral("cod"), atual);
}

void TmovReqCom::Inserir() {
  QPointer<TmovInsPro> d;
  if (!CriarFormulario(d)) return;
  TmovInsPro::AtivarBanda(d->pValVen, false);
  TmovInsPro::AtivarBanda(d->pNumLot, false);
  d->ePorCom->setVisible(false);
  d->lPorCom->setVisible(false);
  d->eValCus->setVisible(false);
  d->lValCus->setVisible(false);
  d->TipMov = QStringLiteral("CadPedSai");
  // A failed pass wrote nothing (one transaction), so the next confirmation
  // writes its requests: the message tells the user to try again.
  for (;;) {
    d->eQua->setText(QStringLiteral("1"));
    d->mDesIte->clear();
    d->NumTab = QStringLiteral("0");
    d->PorRea = Decimal();
    if (d->ShowModal() != mrOk) break;
    QList<QuantidadePedidoCompra> colunas;
    for (int c = 0; c < d->sgQua->columnCount(); ++c)
      colunas.append({CelulaPedidoCompra(d->sgQua, 0, c).trimmed().toInt(), ConverterMoeda(CelulaPedidoCompra(d->sgQua, 2, c))});
    QString falha;
    const QList<int> feitos = InserirPedidosCompra(colunas, falha);
    if (!feitos.isEmpty()) MontarLista(feitos.last());
    if (!falha.isEmpty()) {
      ExibirMensagem(QStringLiteral("Erro desconhecido"), QStringLiteral("Não foi possível inserir.||Mensagem:|") + falha, 1, 1);
    }
  }
  delete d.data();
  MontarLista();
}

void TmovReqCom::Excluir() {
  const int cod = RequisicaoAtual();
  if (cod == 0) return;
  ExcluirPedidoCompra(cod);
  MontarLista();
}

void TmovReqCom::MudarSituacao(int sta) {
  const int cod = RequisicaoAtual();
  if (cod == 0) return;
  MudarSituacaoPedidoCompra(cod, sta);
  MontarLista(cod);
}
