#include "masterdata/taxes/cadtriicm.h"

#include <QAction>
#include <QFrame>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/db/detalhe_pendente.h"
#include "foundation/geral/busca_codigo.h"
#include "foundation/geral/cadastro_lista.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/paineis.h"
#include "ui_cadtriicm.h"

tcadTriIcm::tcadTriIcm(QWidget* dono) : TForm(dono) {
  KeyPreview = true;
  p = new Tabela(this);
  p->setObjectName(QStringLiteral("p"));
  p->SetTableName(QStringLiteral("TriIcm"));
  dsp = new TDataSource(this);
  dsp->setObjectName(QStringLiteral("dsp"));
  dsp->SetDataSet(p);
  tTriIcmCF = new Tabela(this);
  tTriIcmCF->setObjectName(QStringLiteral("tTriIcmCF"));
  tTriIcmCF->SetTableName(QStringLiteral("TriIcmCF"));
  tTriIcmCF->SetIndexFieldNames(QStringLiteral("cod"));
  tTriIcmCF->setTag(1);   // opened on the situation shown
  dsTriIcmCF = new TDataSource(this);
  dsTriIcmCF->setObjectName(QStringLiteral("dsTriIcmCF"));
  dsTriIcmCF->SetDataSet(tTriIcmCF);

  Ui::tcadTriIcm ui;
  ui.setupUi(this);
  MainMenu1 = ui.MainMenu1, Lista1 = ui.Lista1, nav = ui.nav, pDad = ui.pDad, eCod = ui.eCod;
  eTriIcm = ui.eTriIcm, DBGrid2 = ui.DBGrid2, bIns = ui.bIns, bExc = ui.bExc, DBGrid1 = ui.DBGrid1;
  pIns = ui.pIns, eCodCfo = ui.eCodCfo, eCfo = ui.eCfo, eCodClaFis = ui.eCodClaFis, eClaFis = ui.eClaFis;
  bConIns = ui.bConIns, bCanIns = ui.bCanIns;
  Fechar1 = MainMenu1->addAction(QStringLiteral("&Fechar"));
  Fechar1->setObjectName(QStringLiteral("Fechar1"));
  AoClicar(Fechar1, [this] { Close(); });

  p->BeforePost = [this](TDataSet& ds) {
    if (ds.State() == TDataSetState::dsInsert) NumerarNova();
  };
  p->AfterScroll = [this](TDataSet&) { MostrarClassesCfop(); };
  p->AfterPost = [this](TDataSet&) { MostrarClassesCfop(); };
  // The list shows class and CFOP; its own code and the situation's are implied.
  tTriIcmCF->AfterOpen = [](TDataSet& ds) {
    for (const char* chave : {"cod", "CodTriIcm"})
      if (TField* f = ds.FindField(QString::fromLatin1(chave))) f->Visible = false;
  };
  tTriIcmCF->OnNewRecord = [this](TDataSet& ds) {
    ds.FieldByName(QStringLiteral("CodTriIcm"))->SetAsInteger(p->FieldByName(QStringLiteral("Cod"))->AsInteger());
  };
  connect(bIns, &QPushButton::clicked, this, [this] { bInsClick(); });
  connect(eCodCfo, &QLineEdit::textChanged, this, [this] {
    Descrever(QStringLiteral("CFO"), QStringLiteral("CFO"), eCodCfo, eCfo, QStringLiteral("DesNotFis"),
              QStringLiteral("Erro ao localizar CFO"));
  });
  connect(eCodClaFis, &QLineEdit::textChanged, this, [this] {
    Descrever(QStringLiteral("ClaFis"), QStringLiteral("Cod"), eCodClaFis, eClaFis, QStringLiteral("ClaFis"),
              QStringLiteral("Erro ao localizar Classif. Fiscal"));
  });
  connect(bConIns, &QPushButton::clicked, this, [this] { GravarClasseCfop(); });
  connect(bCanIns, &QPushButton::clicked, this, [this] {
    if (TForm* f = FormularioDe(bCanIns)) f->SetModalResult(mrCancel);
  });

  PrepararCadastroLista(*p, Lista1, DBGrid1, pDad, false);
  PrepararFormulario(*this);
  ConcluirCadastroLista(*this, *p, Lista1, DBGrid1, pDad);
  MostrarClassesCfop();
}

void tcadTriIcm::MostrarClassesCfop() {
  const TField* cod = p->Active() ? p->FindField(QStringLiteral("Cod")) : nullptr;
  SoltarDetalhe(*tTriIcmCF, QStringLiteral("CodTriIcm"));
  tTriIcmCF->SetFilter(QStringLiteral("CodTriIcm = ") + QString::number(!cod || cod->IsNull() ? -1 : cod->AsInteger()));
  tTriIcmCF->SetFiltered(true);
  if (!tTriIcmCF->Active()) tTriIcmCF->Open();
}

// The highest code of every situation plus 1 (1 for the first), gaps
// included.
void tcadTriIcm::NumerarNova() {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(max(cod), 0) + 1 from triicm"));
  p->FieldByName(QStringLiteral("Cod"))->SetAsInteger(InteiroEm(r, 0, 0));
}

void tcadTriIcm::Descrever(const QString& tabela, const QString& chave, QLineEdit* codigo, QLineEdit* descricao,
                           const QString& resposta, const QString& erro) {
  if (PreencherPorCodigo(tabela, {chave}, {descricao}, {resposta}, {codigo->text().trimmed()}) == -1) {
    // The lookup keeps the database's text; the message tells it.
    UltimaMensagemErro = UltimoErroBusca();
    ExibirMensagem(erro, UltimaMensagemErro, 1, 1);
  }
}

void tcadTriIcm::bInsClick() {
  if (p->State() == TDataSetState::dsInsert || p->State() == TDataSetState::dsEdit) p->Post();
  if (p->IsEmpty()) return;
  while (ExibirPainelModal(pIns, QStringLiteral("Inserir"), QStringLiteral("fInsTriIcmCF")) == mrOk) {
  }
}

// The class and CFOP typed go to the situation; a row the server refuses
// is dropped without a word and the panel stays for another try.
void tcadTriIcm::GravarClasseCfop() {
  try {
    tTriIcmCF->Append();
    tTriIcmCF->FieldByName(QStringLiteral("CodClaFis"))->SetAsString(eCodClaFis->text().trimmed());
    tTriIcmCF->FieldByName(QStringLiteral("CodCfo"))->SetAsString(eCodCfo->text().trimmed());
    tTriIcmCF->Post();
  } catch (const std::exception&) {
    tTriIcmCF->Cancel();
  }
  if (TForm* f = FormularioDe(bConIns)) f->SetModalResult(mrOk);
}
