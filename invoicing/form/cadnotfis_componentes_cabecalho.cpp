// The nota fiscal form's header details made in code: the value edits and
// the tax summary of "Outras Informações", the instalment panel
// "Condições Pgto", and the menu "Exibir" with the CFOP commands.
#include <QAction>
#include <QBoxLayout>
#include <QFrame>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <tuple>

#include "foundation/db/dataset.h"
#include "foundation/ui/colunas_grade.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/registro.h"
#include "invoicing/form/cadnotfis.h"
#include "business/condicoes_pagamento.h"

namespace {
// Widths that hold what the edits take (a value, a city's code), so the row
// of panels under the items fits the window.
constexpr int kLarguraValorNota = 100;
constexpr int kLarguraCidadeNota = 80;

TDBEdit* EditValorNota(QWidget* pai, QFormLayout* linhas, TDataSource* fonte, const char* nome, const char* campo,
                       const QString& legenda) {
  auto* e = new TDBEdit(pai);
  e->setObjectName(QLatin1String(nome));
  e->SetDataSource(fonte);
  e->SetDataField(QLatin1String(campo));
  e->setMaximumWidth(kLarguraValorNota);
  linhas->addRow(legenda, e);
  return e;
}

QAction* ItemMenuNota(QObject* dono, QMenu* menu, const char* nome, const QString& texto, int tag = 0) {
  auto* a = new QAction(texto, dono);
  a->setObjectName(QLatin1String(nome));
  a->setProperty("Tag", tag);
  menu->addAction(a);
  return a;
}

TDBGrid* GradeNota(QWidget* pai, const char* nome, TDataSource* fonte) {
  auto* g = new TDBGrid(pai);
  g->setObjectName(QLatin1String(nome));
  g->SetDataSource(fonte);
  g->SetReadOnly(true);
  return g;
}
}  // namespace

void FormNotaFiscal::CriarComponentesCabecalho() {
  pOutInf = new QFrame(this);
  pOutInf->setObjectName(QStringLiteral("pOutInf"));
  auto* linha = new QHBoxLayout(pOutInf);
  // The values in columns (the cities and the observation, the note's
  // values, their taxes), so the group stays low under the items.
  auto* valores = new QGroupBox(QStringLiteral("Outras Informações"), pOutInf);
  valores->setObjectName(QStringLiteral("pValNot"));
  auto* colunasValores = new QHBoxLayout(valores);
  auto* lugares = new QFormLayout;
  auto* campos = new QFormLayout;
  colunasValores->addLayout(lugares);
  colunasValores->addLayout(campos);
  eValFre = EditValorNota(valores, campos, dsp, "eValFre", "ValFre", QStringLiteral("Frete:"));
  eValSeg = EditValorNota(valores, campos, dsp, "eValSeg", "ValSeg", QStringLiteral("Seguro:"));
  eValOut = EditValorNota(valores, campos, dsp, "eValOut", "ValOut", QStringLiteral("Outras Despesas:"));
  eValCom = EditValorNota(valores, campos, dsp, "eValCom", "ValCom", QStringLiteral("Complemento:"));
  DefinirDica(eValCom, QStringLiteral("Valor dos acréscimos/debitos complementares"));
  eValDes = EditValorNota(valores, campos, dsp, "eValDes", "ValDes", QStringLiteral("Desconto:"));
  dsImp = new TDataSource(this);
  dsImp->setObjectName(QStringLiteral("dsImp"));
  dsImp->SetDataSet(qImp);
  DBGrid4 = GradeNota(valores, "DBGrid4", dsImp);
  DBGrid4->horizontalHeader()->setVisible(false);
  // Untitled on screen; the titles still name the columns to a screen reader.
  ExibirColunas(*qImp, {{QStringLiteral("imp"), QStringLiteral("Imp"), 5},
                        {QStringLiteral("BasCal"), QStringLiteral("Base"), 0, QStringLiteral("0.00")},
                        {QStringLiteral("ValImp"), QStringLiteral("Vlr"), 0, QStringLiteral("0.00")},
                        {QStringLiteral("CodSitTri"), QStringLiteral("CST")}});
  colunasValores->addWidget(DBGrid4);
  linha->addWidget(valores);
  pConPag = new QGroupBox(QStringLiteral("Condições Pgto"), pOutInf);
  pConPag->setObjectName(QStringLiteral("pConPag"));
  auto* plano = new QVBoxLayout(pConPag);
  dsParNotFis = new TDataSource(this);
  dsParNotFis->setObjectName(QStringLiteral("dsParNotFis"));
  dsParNotFis->SetDataSet(tParNotFis);
  ExibirColunas(*tParNotFis, {{QStringLiteral("Num"), QStringLiteral("Parcela")},
                              {QStringLiteral("Dat"), QStringLiteral("Data")},
                              {QStringLiteral("Val"), QStringLiteral("Valor"), 0, QStringLiteral("00.00")}});
  dbgImpVen = GradeNota(pConPag, "dbgImpVen", dsParNotFis);
  for (TDBGrid* g : {DBGrid4, dbgImpVen}) g->setMaximumWidth(LarguraGradeLateral);
  plano->addWidget(dbgImpVen);
  auto* botoes = new QHBoxLayout;
  for (auto [botao, nome, texto] : {std::tuple{&SpeedButton6, "SpeedButton6", "A"},
                                    std::tuple{&SpeedButton10, "SpeedButton10", "E"}}) {
    *botao = new QToolButton(pConPag);
    (*botao)->setObjectName(QLatin1String(nome));
    (*botao)->setText(QLatin1String(texto));
    botoes->addWidget(*botao);
  }
  plano->addLayout(botoes);
  linha->addWidget(pConPag);
  eCodCid = new QLineEdit(valores);
  eCodCid->setObjectName(QStringLiteral("eCodCid"));
  eCodCid->setMaximumWidth(kLarguraCidadeNota);
  lugares->addRow(QStringLiteral("Cód. Cidade:"), eCodCid);
  eCodCid_n1 = new QLineEdit(valores);
  eCodCid_n1->setObjectName(QStringLiteral("eCodCid_n1"));
  eCodCid_n1->setMaximumWidth(kLarguraCidadeNota);
  lugares->addRow(QStringLiteral("Origem:"), eCodCid_n1);
  eCodCid_n2 = new QLineEdit(valores);
  eCodCid_n2->setObjectName(QStringLiteral("eCodCid_n2"));
  eCodCid_n2->setMaximumWidth(kLarguraCidadeNota);
  lugares->addRow(QStringLiteral("Destino:"), eCodCid_n2);
  // The row under the items keeps the height its panels ask for; the items
  // take the rest of the window.
  pOutInf->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  if (auto* pilha = qobject_cast<QBoxLayout*>(grdIte->parentWidget()->layout()))
    pilha->insertWidget(pilha->indexOf(grdIte) + 1, pOutInf);
  CriarMenusCabecalho();
  CriarPaineisCabecalho();
  CriarPainelObservacao();
  CriarComandoVolumes();
  CriarPainelDeclaracaoImportacao();
  CriarPaineisReferencias();
  CriarLinksConsulta();
  CriarEditsImportacao();
  CriarBotoesItens();
  CriarPainelImpostosItem();
  CriarPainelDespesasImportacao();
  CriarComandosPrecos();
  CriarComandosItens();
  PrepararExibicaoItens();
  bAltObsNotFis = new QPushButton(QStringLiteral("A"), valores);
  bAltObsNotFis->setObjectName(QStringLiteral("bAltObsNotFis"));
  lugares->addRow(QStringLiteral("Observação:"), bAltObsNotFis);
  connect(bAltObsNotFis, &QPushButton::clicked, this, [this] { bAltObsNotFisClick(); });
}

void FormNotaFiscal::CriarMenusCabecalho() {
  auto* barra = findChild<QMenuBar*>(QStringLiteral("MainMenu1"));
  Exibir1 = new QMenu(QStringLiteral("&Exibir"), this);
  Exibir1->setObjectName(QStringLiteral("Exibir1"));
  barra->insertMenu(Fechar1, Exibir1);   // the form's one "Exibir", before "Fechar"
  CondiesdePagamento1 = ItemMenuNota(this, Exibir1, "CondiesdePagamento1", QStringLiteral("Condições de Pagamento"));
  CondiesdePagamento1->setVisible(FormularioRegistrado(QLatin1String(ClasseCondicoesPagamento)));
  SpeedButton6->setVisible(CondiesdePagamento1->isVisible());
  auto* movimento = findChild<QMenu*>(QStringLiteral("Movimento1"));
  Notafiscalcomplementar1 = movimento->addMenu(QStringLiteral("Nota fiscal complementar"));
  Notafiscalcomplementar1->setObjectName(QStringLiteral("Notafiscalcomplementar1"));
  Icms1 = ItemMenuNota(this, Notafiscalcomplementar1, "Icms1", QStringLiteral("Icms"), 0);
  Valor1 = ItemMenuNota(this, Notafiscalcomplementar1, "Valor1", QStringLiteral("Valor"), 1);
  Quantidade1 = ItemMenuNota(this, Notafiscalcomplementar1, "Quantidade1", QStringLiteral("Quantidade"), 2);
  Valor1->setVisible(false);
  Quantidade1->setVisible(false);
  PreencherCFOp1 = ItemMenuNota(this, movimento, "PreencherCFOp1",
                            QStringLiteral("Aplicar as novas configurações de impostos nos itens sem cfo"));
  PreencherCFOp1->setVisible(false);
}

void FormNotaFiscal::LigarComponentesCabecalho() {
  AoClicar(CondiesdePagamento1, [this] { CondiesdePagamento1Click(); });
  connect(SpeedButton6, &QToolButton::clicked, this, [this] { SpeedButton6Click(); });
  connect(SpeedButton10, &QToolButton::clicked, this, [this] { SpeedButton10Click(); });
  LigarDestinatario();
  connect(eCodCid, &QLineEdit::textChanged, this, [this] { eCodCidChange(); });
  connect(eCodCid_n1, &QLineEdit::textChanged, this, [this] { CidadeTransporteChange(1); });
  connect(eCodCid_n2, &QLineEdit::textChanged, this, [this] { CidadeTransporteChange(2); });
  AoClicar(PreencherCFOp1, [this] { PreencherCFOp1Click(); });
  AoClicar(Icms1, [this] { Icms1Click(); });
}
