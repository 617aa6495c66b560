#include "masterdata/prices/cadtabpre.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include "business/colunas_grade.h"
#include "foundation/db/dataset.h"
#include "foundation/db/detalhe_pendente.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/erros.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/estado_formulario.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbcheckbox.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/registro.h"
#include "masterdata/prices/movobstabpre.h"
#include "masterdata/prices/preco.h"
#include "foundation/ui/teclas_formulario.h"
#include "ui_cadtabpre.h"

namespace {
// The arrow and page keys typed in a locate edit move the grid; Enter
// gives it the focus.
class TeclasLocalizarTabPre : public QObject {
public:
  TeclasLocalizarTabPre(QWidget* grade, QObject* pai) : QObject(pai), grade_(grade) {}
  bool eventFilter(QObject* alvo, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return QObject::eventFilter(alvo, e);
    auto* k = static_cast<QKeyEvent*>(e);
    switch (k->key()) {
      case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_PageUp: case Qt::Key_PageDown: {
        QKeyEvent copia(QEvent::KeyPress, k->key(), k->modifiers());
        QCoreApplication::sendEvent(grade_, &copia);
        return true;
      }
      case Qt::Key_Return: case Qt::Key_Enter:
        grade_->setFocus();
        return true;
      default:
        return QObject::eventFilter(alvo, e);
    }
  }

private:
  QWidget* grade_;
};
}  // namespace

TcadTabPre::TcadTabPre(QWidget* dono) : TForm(dono) {
  KeyPreview = true;
  p = new Tabela(this);
  p->setObjectName(QStringLiteral("p"));
  p->SetTableName(QStringLiteral("TabPre"));
  p->SetFilter(QStringLiteral("cod = -1"));   // the set-up makes it the active rows
  p->SetFiltered(true);
  dsp = new TDataSource(this);
  dsp->setObjectName(QStringLiteral("dsp"));
  dsp->SetDataSet(p);
  tDes = new Tabela(this);
  tDes->setObjectName(QStringLiteral("tDes"));
  tDes->SetTableName(QStringLiteral("DesTabPr"));
  tDes->setTag(1);   // opened on the table shown
  dsDes = new TDataSource(this);
  dsDes->setObjectName(QStringLiteral("dsDes"));
  dsDes->SetDataSet(tDes);
  tEst = new TabelaMemoria(this);
  tEst->setObjectName(QStringLiteral("tEst"));
  dstEst = new TDataSource(this);
  dstEst->setObjectName(QStringLiteral("dstEst"));
  dstEst->SetDataSet(tEst);
  PrepararGrade();

  Ui::TcadTabPre ui;
  ui.setupUi(this);
  MainMenu1 = ui.MainMenu1;
  AdicionarProdutos1 = ui.AdicionarProdutos1;
  AlterarPreco1 = ui.AlterarPreco1;
  Exportar1 = ui.Exportar1;
  ImportarInternet1 = ui.ImportarInternet1;
  Observacao1 = ui.Observacao1;
  Referencia1 = ui.Referencia1;
  Mercadoria1 = ui.Mercadoria1;
  TabelaPreco1 = ui.TabelaPreco1;
  nav = ui.nav;
  DBGrid1 = ui.DBGrid1;
  DBGrid2 = ui.DBGrid2;
  cbAut = ui.cbAut;
  cbPro = ui.cbPro;
  bIns = ui.bIns;
  bExc = ui.bExc;
  eLocRef = ui.eLocRef;
  eLocDes = ui.eLocDes;
  ui.cbInsNovMer->ValueChecked = QStringLiteral("1");
  ui.cbInsNovMer->ValueUnchecked = QStringLiteral("0");

  vLucSobValVen = ModoLucroSobreVenda();
  p->AfterScroll = [this](TDataSet&) {
    const TField* cod = p->FindField(QStringLiteral("Cod"));
    SoltarDetalhe(*tDes, QStringLiteral("codtabpre"));
    tDes->SetFilter(QStringLiteral("codtabpre = ") + QString::number(cod && !cod->IsNull() ? cod->AsInteger() : -1));
    tDes->SetFiltered(true);
    if (!tDes->Active()) tDes->Open();
  };
  // The discounts grid shows the term and the discount: the keys stay hidden.
  tDes->AfterOpen = [](TDataSet& ds) {
    for (const char* chave : {"Cod", "CodTabPre"})
      if (TField* f = ds.FindField(QString::fromLatin1(chave))) f->Visible = false;
  };
  tDes->OnNewRecord = [this](TDataSet& ds) {
    ds.FieldByName(QStringLiteral("CodTabPre"))->SetAsInteger(p->FieldByName(QStringLiteral("Cod"))->AsInteger());
  };
  // The items are edited while the table row is.
  connect(dsp, &TDataSource::estadoMudou, this, [this] { dstEst->AutoEdit = p->Editando(); });
  dstEst->AutoEdit = false;
  connect(dsp, &TDataSource::registroMudou, this, [this] { dspDataChange(dsp); });

  AoClicar(AdicionarProdutos1, [this] { AdicionarProdutosClick(); });
  AoClicar(Exportar1, [this] { ExportarClick(); });
  AoClicar(Observacao1, [this] { ObservacaoClick(); });
  AlterarPreco1->setVisible(FormularioRegistrado(QStringLiteral("tmovValMer")));
  AoClicar(AlterarPreco1, [this] { AlterarPrecoClick(); });
  AoClicar(TabelaPreco1, [this] { ImprimirTabela(); });
  AoClicar(Referencia1, [this] { OrdenarGrade(true); });
  AoClicar(Mercadoria1, [this] { OrdenarGrade(false); });
  connect(bIns, &QPushButton::clicked, this, [this] { AdicionarProdutosClick(); });
  connect(bExc, &QPushButton::clicked, this, [this] { bExcClick(); });
  connect(cbPro, &QCheckBox::toggled, this, [this](bool so) {
    tEst->SetFilter(QStringLiteral("ValPro > 0"));
    tEst->SetFiltered(so);
  });
  connect(eLocRef, &QLineEdit::textEdited, this, [this] { Localizar(eLocRef, QStringLiteral("CodBar")); });
  connect(eLocDes, &QLineEdit::textEdited, this, [this] { Localizar(eLocDes, QStringLiteral("Mer")); });
  for (QWidget* localizar : {static_cast<QWidget*>(eLocRef), static_cast<QWidget*>(eLocDes)}) {
    localizar->installEventFilter(new TeclasLocalizarTabPre(DBGrid2, localizar));
    // The form's shared keys would take these first (Enter to the next box,
    // the arrows between fields).
    for (int tecla : {Qt::Key_Return, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown})
      DeixarTeclaAoControle(localizar, tecla);
  }

  OnShow = [this](TForm&) {
    recarregaLigada_ = true;
    tEst->FieldByName(QStringLiteral("TabPre"))->Visible = vUmaTab == 0;
    dspDataChange(nullptr);
  };
  OnClose = [this](TForm& f, TCloseAction& acao) {
    PostarGrade();
    SalvarEstadoFormulario(f, acao);
    GravarColunasGrade(this, DBGrid2);
  };

  PrepararFormulario(*this);
  AjustarColunas();
  // The user's column layout, put back whenever the grid's columns are made.
  connect(DBGrid2->model(), &QAbstractItemModel::modelReset, this, [this] { LerColunasGrade(this, DBGrid2); });
  LerColunasGrade(this, DBGrid2);
  OrdenarGrade(!Mercadoria1->isChecked());
  if (cbPro->isChecked()) {
    tEst->SetFilter(QStringLiteral("ValPro > 0"));
    tEst->SetFiltered(true);
  }
}

void TcadTabPre::OrdenarGrade(bool porReferencia) {
  Referencia1->setChecked(porReferencia);
  Mercadoria1->setChecked(!porReferencia);
  tEst->SetIndexFieldNames(porReferencia ? QStringLiteral("CodBar;CodPad;Ord") : QStringLiteral("Mer;CodPad;Ord"));
}

void TcadTabPre::ExportarClick() {
  ExibirMensagem(QStringLiteral("Esse recurso foi desabilitado"),
                 QStringLiteral("A partir de agora, por questões de performance e estabilidade do sistema, exporte "
                                "a tabela de preço a partir do cadastro de produto"),
                 4, 1);
}

void TcadTabPre::AlterarPrecoClick() {
  if (!VerificarPermissao(QStringLiteral("AltIte"), QStringLiteral("CadTabPre"),
                          QStringLiteral("Não tem permissão de alterar")) ||
      !VerificarPermissao(QStringLiteral("MovAltVal"), QStringLiteral("CadMer"), QStringLiteral("Sem permissão")))
    return;
  PostarGrade();
  if (TForm* f = CriarFormulario(QStringLiteral("tmovValMer"))) {
    f->ShowModal();
    delete f;
  }
  dspDataChange(nullptr);
}

void TcadTabPre::ObservacaoClick() {
  if (p->IsEmpty()) return;
  if (!p->Editando()) p->Edit();
  TmovObsTabPre dialogo(dsp, this);
  if (dialogo.ShowModal() == mrOk)
    p->Post();
  else
    p->Cancel();
}

int TcadTabPre::ReceberProdutos(const TDataSet& produtos, const QMap<QString, QString>& de) {
  cbPro->setChecked(false);
  tEst->SetFiltered(false);
  if (!tEst->Active()) tEst->Open();
  tEst->Esvaziar();
  return tEst->CopiarRegistros(produtos, de);
}
